// The church year as an iCalendar file, for the desktop's calendars: every
// feast, fast and week that falls in a range of civil years, as all-day
// events on their true Gregorian days. The file is made with libical, in a
// module of the program's own (tarvel-ics) that is loaded at the first
// export, so that start-up does not load libical.
#pragma once

#include "IcsEvents.h"

#include "platform/Result.h"

#include <QString>

#include <functional>

// Writes the feasts and fasts of the civil years fromYear..toYear to `path`:
// each occurrence once (a fast across New Year belongs to the year it starts
// in, or to the first year of the range). An occurrence with a day outside
// the Gregorian years 1..9999 (at the ends of that range) is left out:
// iCalendar cannot carry it. The file is written whole or not at all. `progress`
// is told the years done out of the total and returns false to cancel; on
// cancel or failure (the export's module missing or broken included) no file is
// left, and the failure's message says why in Russian. The events are stamped
// with the clock's moment (platform::ReadClockUtc). Gives the number of events
// written, for the user to be told.
platform::Result<int> WriteIcs(const QString& path, int fromYear, int toYear,
                               const std::function<bool(int done, int total)>& progress = {});
