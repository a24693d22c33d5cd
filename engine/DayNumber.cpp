#include "DayNumber.h"

#include "CalendarRules.h"

#include <limits>

namespace engine {

namespace {

// Both counts start from a year that begins in March, so February, with its
// leap day, is the last month and no month table is needed: the days before
// month m (March = 0) are (153 * m + 2) / 5.
constexpr std::int32_t DaysBeforeMonth(std::int32_t month) {
    const std::int32_t mp = (month + 9) % 12; // [0, 11], March = 0
    return (153 * mp + 2) / 5;                // [0, 337]
}

constexpr std::int32_t MarchYear(std::int32_t year, std::int32_t month) {
    return month <= 2 ? year - 1 : year; // [-1, 99999]
}

// Days of whole March-years from 1 March of year -4 up to 1 March of year y;
// the shift by one whole cycle keeps every operand non-negative.
constexpr std::int32_t JulianYearDays(std::int32_t y) {
    const std::int32_t s = y + 4;    // [3, 100003]
    return 365 * s + s / 4;          // [1095, 36526095]
}

constexpr std::int32_t GregorianYearDays(std::int32_t y) {
    const std::int32_t s = y + 400;  // from 1 March of year -400: one whole cycle
    return 365 * s + s / 4 - s / 100 + s / 400;
}

// The Gregorian count is offset so that 14 February 1918 (Gregorian) is the
// day after 31 January 1918 (Julian).
constexpr std::int32_t RawJulian(std::int32_t y, std::int32_t m, std::int32_t d) {
    return JulianYearDays(MarchYear(y, m)) + DaysBeforeMonth(m) + d - 1;
}
constexpr std::int32_t RawGregorian(std::int32_t y, std::int32_t m, std::int32_t d) {
    return GregorianYearDays(MarchYear(y, m)) + DaysBeforeMonth(m) + d - 1;
}
constexpr std::int32_t GregorianOffset =
    RawJulian(SwitchYear, 1, 31) + 1 - RawGregorian(SwitchYear, SwitchMonth, FirstGregorianDay);

constexpr std::int32_t FirstGregorianNumber = RawJulian(SwitchYear, 1, 31) + 1;

// The last day of the range, and the largest difference two day numbers make,
// fit the 32-bit count with room to spare.
static_assert(std::int64_t(RawGregorian(MaxYear, 12, 31)) + GregorianOffset <= std::numeric_limits<std::int32_t>::max(),
              "31 December of the last year needs a day number in 32 bits");

CivilDate FromMarchDays(std::int32_t yearOfMarch, std::int32_t dayOfYear) {
    const std::int32_t mp = (5 * dayOfYear + 2) / 153;           // [0, 11]
    const std::int32_t day = dayOfYear - (153 * mp + 2) / 5 + 1; // [1, 31]
    const std::int32_t month = mp < 10 ? mp + 3 : mp - 9;        // [1, 12]
    return {month <= 2 ? yearOfMarch + 1 : yearOfMarch, month, day};
}

CivilDate JulianFromNumber(std::int32_t n) {
    // March-years of 365 days with a 366th every fourth, counted from year -4.
    const std::int32_t cycle = n / 1461;                // 4-year cycles
    std::int32_t rest = n % 1461;                       // [0, 1460]
    std::int32_t yearInCycle = rest / 365;              // [0, 4]
    if (yearInCycle == 4) yearInCycle = 3;              // the leap day ends the cycle
    rest -= 365 * yearInCycle;                          // [0, 365]
    return FromMarchDays(4 * cycle + yearInCycle - 4, rest);
}

CivilDate GregorianFromNumber(std::int32_t n) {
    const std::int32_t era = n / 146097;                              // 400-year cycles
    const std::int32_t doe = n % 146097;                              // [0, 146096]
    const std::int32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const std::int32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100); // [0, 365]
    return FromMarchDays(400 * era + yoe - 400, doy);
}

} // namespace

std::int32_t JulianDayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    return RawJulian(year, month, day);
}

std::int32_t GregorianDayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    return RawGregorian(year, month, day) + GregorianOffset;
}

std::int32_t DayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    return IsJulianDate(year, month) ? JulianDayNumber(year, month, day) : GregorianDayNumber(year, month, day);
}

CivilDate DateFromDayNumber(std::int32_t dayNumber) {
    if (dayNumber < FirstGregorianNumber) return JulianFromNumber(dayNumber);
    return GregorianFromNumber(dayNumber - GregorianOffset);
}

std::int32_t WeekdayOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    return WeekdayOfNumber(DayNumber(year, month, day));
}

std::int32_t WeekdayOfNumber(std::int32_t dayNumber) {
    // 14 February 1918 was a Thursday (5).
    constexpr std::int32_t anchor = FirstGregorianNumber;
    const std::int32_t diff = dayNumber - anchor;
    const std::int32_t r = ((diff % 7) + 7) % 7; // [0, 6]
    return (5 - 1 + r) % 7 + 1;
}

CivilDate JulianDateOf(std::int32_t dayNumber) { return JulianFromNumber(dayNumber); }

CivilDate GregorianDateOf(std::int32_t dayNumber) { return GregorianFromNumber(dayNumber - GregorianOffset); }

CivilDate FromProlepticGregorian(std::int32_t year, std::int32_t month, std::int32_t day) {
    return DateFromDayNumber(GregorianDayNumber(year, month, day));
}

} // namespace engine
