// Julian day numbers from the classic textbook formulas, independent of the
// engine's own day count and of its calendar rules: the reference that the
// engine test and the fuzz targets check the engine against.
#pragma once

#include <cstdint>

namespace reference {

// The Julian day number of a date read in the Julian calendar.
constexpr std::int64_t JulianJdn(std::int64_t y, std::int64_t m, std::int64_t d) {
    const std::int64_t a = (14 - m) / 12;
    const std::int64_t yy = y + 4800 - a;
    const std::int64_t mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}

// The same for a date read in the proleptic Gregorian calendar, whatever its year.
constexpr std::int64_t ProlepticGregorianJdn(std::int64_t y, std::int64_t m, std::int64_t d) {
    const std::int64_t a = (14 - m) / 12;
    const std::int64_t yy = y + 4800 - a;
    const std::int64_t mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// The switch between the calendars, as one fact: the day after 31 January
// 1918 (Julian) is 14 February 1918 (Gregorian).
inline constexpr std::int64_t kLastJulianJdn = 2421638;
static_assert(JulianJdn(1918, 1, 31) == kLastJulianJdn);
static_assert(ProlepticGregorianJdn(1918, 2, 14) == kLastJulianJdn + 1);

// The Julian day number of a date of the program's calendar: a date is
// Julian when, read as Julian, it falls on or before the last Julian day.
constexpr std::int64_t ReferenceJdn(std::int64_t y, std::int64_t m, std::int64_t d) {
    const std::int64_t julian = JulianJdn(y, m, d);
    return julian <= kLastJulianJdn ? julian : ProlepticGregorianJdn(y, m, d);
}

// Weekday 1 = Sunday .. 7 = Saturday of a Julian day number.
inline int ReferenceWeekday(std::int64_t jdn) { return static_cast<int>((jdn + 1) % 7) + 1; }

} // namespace reference
