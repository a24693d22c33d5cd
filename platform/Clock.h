// Today's date and weekday, as the program's calendar names them.
#pragma once

#include <QDate>

#include <cstdint>

namespace platform {

struct Today {
    std::int32_t year;
    std::int32_t month;   // 1..12
    std::int32_t day;     // 1..31
    std::int32_t weekday; // 1 = Sunday .. 7 = Saturday
};

// Reads the system clock (local time). A clock date before 14 February 1918
// is given as the Julian date of that day, the calendar the program follows
// for those days; the weekday is the true one.
Today ReadClock();

// Tests fix the clock to a Gregorian date; an invalid date returns to the
// system clock.
void SetClockForTesting(QDate date);

} // namespace platform
