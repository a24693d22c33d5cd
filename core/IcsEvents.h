// What an iCalendar export of the church year holds, before any file is
// written: which civil years it can carry and how its events are named, so
// that the same occurrence has the same UID in every export.
#pragma once

#include "engine/ChurchCalendar.h"
#include "platform/Result.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// iCalendar writes Gregorian years of four digits from year 1: so the years
// are 1..9999. One export holds at most IcsMaxYears of them.
inline constexpr int IcsFirstYear = 1;
inline constexpr int IcsLastYear = 9999;
inline constexpr int IcsMaxYears = 1000;

// Whether the civil years fromYear..toYear can be exported; if not, why, in
// Russian.
platform::Status CheckIcsRange(int fromYear, int toYear);

// The DTSTAMP of an export made at `moment` ("20261216T102030Z", in UTC).
// iCalendar's years have four digits: a clock past 9999 stamps the last
// second it can write, a clock before year 1 the first, so that the export
// is made all the same (the stamp only orders versions of an event).
std::string IcsStampText(const QDateTime& moment);

// A short ASCII key for a rule, made from its kind and the days it is fixed
// to, so that it stays the same from one version of the table to the next
// however the rules are ordered or renamed ("feast-j1225", "fast-em48-em1").
// Two rules of the same kind on the same days are told apart by their names.
std::string IcsRuleKey(const engine::FeastRule& rule);

// The UID of one occurrence: the same in every export, so that a calendar
// that imports the file again updates the event instead of doubling it.
std::string IcsEventUid(const engine::FeastRule& rule, std::int32_t churchYear);
// The same from the rule's IcsRuleKey, for a writer that makes each rule's key
// once and not for every occurrence.
std::string IcsEventUid(std::string_view ruleKey, std::int32_t churchYear);
