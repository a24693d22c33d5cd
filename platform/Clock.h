// Today's date and weekday, as the program's calendar names them.
#pragma once

#include "Result.h"

#include <QDate>
#include <QDateTime>

#include <cstdint>

namespace platform {

struct Today {
    std::int32_t year;    // 0..99999
    std::int32_t month;   // 1..12
    std::int32_t day;     // 1..31
    std::int32_t weekday; // 1 = Sunday .. 7 = Saturday
};

// Reads the system clock (local time). A clock date before 14 February 1918
// is given as the Julian date of that day, the calendar the program follows
// for those days; the weekday is the true one. The clock's year 1 BC is the
// program's year 0. A clock outside the years 0..99999 gives no day but a
// Russian message naming the clock and the year it shows: nothing is
// computed from such a date.
Result<Today> ReadToday();

// ReadToday for a handler of the windows: a clock outside the calendar
// throws AppError with that message, which ends the handler with a box.
Today ReadClock();

// The clock's moment in UTC, whatever its year: what a file's time stamp is
// made of.
QDateTime ReadClockUtc();

// The moment the next day begins on the clock, as the local zone has it:
// midnight, or 01:00 where the zone skips from 23:59:59 to 01:00; and how
// far away it is, at least 1 ms.
struct NextDay {
    QDateTime start;
    qint64 msecsAway;
};
NextDay NextDayStart();

// Tests fix the clock: a date stands at noon; a moment may move on by
// stepPerRead milliseconds at each reading. An invalid date returns to the
// system clock.
void SetClockForTesting(QDate date);
void SetClockMomentForTesting(const QDateTime& now, qint64 stepPerRead = 0);

} // namespace platform
