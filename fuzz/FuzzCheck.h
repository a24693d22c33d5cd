// Shared by the fuzz targets: the check that stops the run on a broken rule,
// the reference day numbers (the engine test's too) and the years worth
// trying often.
#pragma once

#include "engine/CalendarRules.h"
#include "tests/ReferenceDays.h"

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

// The reference day numbers, under the fuzz targets' own names.
using reference::JulianJdn;
using reference::ProlepticGregorianJdn;
using reference::ReferenceJdn;
using reference::ReferenceWeekday;

// Years where the rules change or the range ends; the fuzzers pick from here
// often, so the rare cases are not left to chance.
inline constexpr std::int32_t kEdgeYears[] = {0,    1,    3,    4,    99,   100,  400,  1582, 1600, 1700,
                                              1800, 1899, 1900, 1916, 1917, 1918, 1919, 1920, 2000, 2024,
                                              2100, 2400, 9999, 10000, 99996, 99998, 99999};

} // namespace fuzzref
