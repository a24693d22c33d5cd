// Shared by the fuzz targets: the check that stops the run on a broken rule,
// and Julian day numbers from the textbook formulas, independent of the
// engine's own day count.
#pragma once

#include "engine/CalendarRules.h"

#include <cstdint>
#include <cstdio>

// Prints the rule and where it is written, then traps, so libFuzzer saves the
// input that broke it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "broken rule: %s\n  at %s:%d\n", #condition, __FILE__, __LINE__); \
            std::fflush(stderr);                                                                   \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (false)

namespace fuzzref {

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

// Years where the rules change or the range ends; the fuzzers pick from here
// often, so the rare cases are not left to chance.
inline constexpr std::int32_t kEdgeYears[] = {0,    1,    3,    4,    99,   100,  400,  1582, 1600, 1700,
                                              1800, 1899, 1900, 1916, 1917, 1918, 1919, 1920, 2000, 2024,
                                              2100, 2400, 9999, 10000, 99996, 99998, 99999};

} // namespace fuzzref
