// The fixed facts of the calendar: month lengths, the leap-year rule and the
// switch from the Julian to the Gregorian calendar in February 1918. Standard
// C++ only: no toolkit here.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Months run 1..12; entry 0 of each table is unused so that a month number
// indexes it directly. The names of months and weekdays are in RussianWords.h.
inline constexpr std::array<std::int32_t, 13> MonthDays{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr std::array<std::int32_t, 13> LeapMonthDays{0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Russia went from the Julian to the Gregorian calendar in February 1918:
// 31 January 1918 was followed by 14 February 1918.
inline constexpr std::int32_t SwitchYear = 1918;
inline constexpr std::int32_t SwitchMonth = 2;
inline constexpr std::int32_t FirstGregorianDay = 14;
inline constexpr std::int32_t JulianLagDays = 13;

// Years the program accepts.
inline constexpr std::int32_t MinYear = 0;
inline constexpr std::int32_t MaxYear = 99999;

// Julian years (before 1918) are leap when divisible by 4, 1700, 1800 and 1900
// included; from 1918 on the Gregorian rule drops the centuries not divisible
// by 400 (2100, 2200, 2300 are common years).
constexpr bool IsLeapYear(std::int32_t year) {
    if (year < SwitchYear) return year % 4 == 0;
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Length of month 1..12 of the given year.
constexpr std::int32_t MonthLength(std::int32_t year, std::int32_t month) {
    return IsLeapYear(year) ? LeapMonthDays[month] : MonthDays[month];
}

// True for dates of the Julian part: before 1918, or January 1918.
constexpr bool IsJulianDate(std::int32_t year, std::int32_t month) {
    return year < SwitchYear || (year == SwitchYear && month == 1);
}

// True for the thirteen dates that never existed, 1..13 February 1918 (the test
// is only on day < 14, so day 0 or below in that month counts as well).
constexpr bool IsInSwitchGap(std::int32_t year, std::int32_t month, std::int32_t day) {
    return year == SwitchYear && month == SwitchMonth && day < FirstGregorianDay;
}

// The first day a month sheet shows: the 14th for February 1918, whose first
// thirteen days never existed, else the 1st.
constexpr std::int32_t FirstShownDay(std::int32_t year, std::int32_t month) {
    return year == SwitchYear && month == SwitchMonth ? FirstGregorianDay : 1;
}

// A real date of the program's calendar: year in range, month 1..12, day within
// its month, and not inside the 1918 gap.
constexpr bool IsValidDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    return year >= MinYear && year <= MaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= MonthLength(year, month) && !IsInSwitchGap(year, month, day);
}

} // namespace engine
