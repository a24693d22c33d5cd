// The church year as an iCalendar file, for the desktop's calendars: every
// feast, fast and week that falls in a range of civil years, as all-day
// events on their true Gregorian days.
#pragma once

#include "engine/ChurchCalendar.h"
#include "engine/DayNumber.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

// iCalendar writes Gregorian years of four digits from year 1: so the years
// are 1..9999. One export holds at most IcsMaxYears of them.
inline constexpr int IcsFirstYear = 1;
inline constexpr int IcsLastYear = 9999;
inline constexpr int IcsMaxYears = 1000;

// Why the civil years fromYear..toYear cannot be exported, in Russian; empty
// when they can.
QString IcsRangeError(int fromYear, int toYear);

// A short ASCII key for a rule, made from its kind and the days it is fixed
// to, so that it stays the same from one version of the table to the next
// however the rules are ordered or renamed ("feast-j1225", "fast-em48-em1").
// Two rules of the same kind on the same days are told apart by their names.
std::string IcsRuleKey(const engine::FeastRule& rule);

// The DTSTART line libical writes for an all-day event on the Gregorian
// `date` ("DTSTART;VALUE=DATE:99991231\r\n"), made the way the export makes
// its dates; empty when the date is outside the years 1..9999 or libical
// does not take it as given, which fails the export instead of writing zeros.
std::string IcsStartProperty(const engine::CivilDate& date);

// The UID of one occurrence: the same in every export, so that a calendar
// that imports the file again updates the event instead of doubling it.
std::string IcsEventUid(const engine::FeastRule& rule, std::int32_t churchYear);

// Writes the feasts and fasts of the civil years fromYear..toYear to `path`:
// each occurrence once (a fast across New Year belongs to the year it starts
// in, or to the first year of the range). An occurrence with a day outside
// the Gregorian years 1..9999 (at the ends of that range) is left out:
// iCalendar cannot carry it. The file is written whole or not at all. `progress`
// is told the years done out of the total and returns false to cancel; on
// cancel or failure no file is left, `error` gets a Russian message and the
// result is false.
bool WriteIcs(const QString& path, int fromYear, int toYear, QString* error,
              const std::function<bool(int done, int total)>& progress = {});
