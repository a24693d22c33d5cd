// The iCalendar file itself, made with libical: built into the export's
// module (and into the tests that check what libical is given), never into
// the program, which reaches it through WriteIcs.
#pragma once

#include "IcsEvents.h"

#include "engine/DayNumber.h"
#include "platform/Result.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <string>

// The DTSTART line libical writes for an all-day event on the Gregorian
// `date` ("DTSTART;VALUE=DATE:99991231\r\n"), made the way the export makes
// its dates; empty when the date is outside the years 1..9999 or libical
// does not take it as given, which fails the export instead of writing zeros.
std::string IcsStartProperty(const engine::CivilDate& date);

// What WriteIcs does, in the module: the calendar of the civil years
// fromYear..toYear made with libical and written to `path`, event by event as
// each is made, whole or not at all; the number of events written, or no file
// and a Russian message. Every event is stamped with `stamp`, the moment of
// the export: the module reads no clock of its own.
platform::Result<int> WriteIcsCalendar(const QString& path, int fromYear, int toYear, const QDateTime& stamp,
                                       const std::function<bool(int done, int total)>& progress = {});
