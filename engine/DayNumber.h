// One serial day number for the program's calendar: Julian days up to
// 31 January 1918, Gregorian days from 14 February 1918 on. Counting days and
// finding weekdays both reduce to a subtraction of two such numbers.
#pragma once

#include <cstdint>

namespace engine {

struct CivilDate {
    std::int32_t year;
    std::int32_t month; // 1..12
    std::int32_t day;   // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Day numbers in the proleptic calendar named. The Julian count is days since
// 1 March of year -4 (Julian), so every date from year 0 on has a positive
// number (1 January of year 0 is 1401); the Gregorian count is shifted so that
// 14 February 1918 (Gregorian) is the day after 31 January 1918 (Julian).
std::int32_t JulianDayNumber(std::int32_t year, std::int32_t month, std::int32_t day);
std::int32_t GregorianDayNumber(std::int32_t year, std::int32_t month, std::int32_t day);

// The day number of a date of the program's calendar (Julian before the
// switch, Gregorian after it). The date must be valid.
std::int32_t DayNumber(std::int32_t year, std::int32_t month, std::int32_t day);

// The inverse of DayNumber.
CivilDate DateFromDayNumber(std::int32_t dayNumber);

// Weekday 1 = Sunday .. 7 = Saturday of a valid date, and of a day number.
std::int32_t WeekdayOf(std::int32_t year, std::int32_t month, std::int32_t day);
std::int32_t WeekdayOfNumber(std::int32_t dayNumber);

// A day number read in one calendar alone, whatever the year: the old style
// (Julian) and the new style (Gregorian) date of the same day.
CivilDate JulianDateOf(std::int32_t dayNumber);
CivilDate GregorianDateOf(std::int32_t dayNumber);

// A date as a modern clock gives it (proleptic Gregorian) in the program's
// calendar: before 14 February 1918 it becomes the Julian date of that day.
CivilDate FromProlepticGregorian(std::int32_t year, std::int32_t month, std::int32_t day);

} // namespace engine
