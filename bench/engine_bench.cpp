// The engine's date query as the weekday command runs it: OrderDates,
// CountDays and FindWeekday on a query's own DateState, from two dates a day
// apart up to 1 January 0 against 31 December 99999. The day count is a
// subtraction of two serial day numbers, so the time should be the same for
// every distance; each case runs with the entered date before today and after
// it, since OrderDates exchanges the dates in the second case.
//
// Every iteration checks its answer against engine::WeekdayOf of the entered
// date, and its label shows the number of days the case really covers.
#include "engine/DateState.h"
#include "engine/DayNumber.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {


struct Date {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};

struct Case {
    const char* name;
    Date earlier;
    Date later;
};

// Distances from one day to the whole range; the long ones cross the switch
// of February 1918.
constexpr Case kCases[] = {
    {"1_day", {2026, 12, 14}, {2026, 12, 15}},
    {"10_years", {2016, 12, 15}, {2026, 12, 15}},
    {"100_years", {1926, 12, 15}, {2026, 12, 15}},
    {"1000_years", {1026, 12, 15}, {2026, 12, 15}},
    {"10000_years", {2026, 12, 15}, {12026, 12, 15}},
    {"100000_years", {0, 1, 1}, {99999, 12, 31}},
};

void RunQuery(benchmark::State& state, Date entry, Date today) {
    const auto todayWeekday = static_cast<std::uint16_t>(engine::WeekdayOf(today.year, today.month, today.day));
    const std::int32_t expectedWeekday = engine::WeekdayOf(entry.year, entry.month, entry.day);
    engine::TDateState DateState;
    for (auto _ : state) {
        // Every query starts from the same dates, as a query after a fresh
        // clock reading does.
        DateState = {};
        DateState.TodayYear = today.year;
        DateState.TodayMonth = static_cast<std::uint16_t>(today.month);
        DateState.TodayDay = static_cast<std::uint16_t>(today.day);
        DateState.TodayWeekday = todayWeekday;
        DateState.EntryYear = entry.year;
        DateState.EntryMonth = entry.month;
        DateState.EntryDay = entry.day;
        benchmark::ClobberMemory();

        DateState = engine::OrderDates(DateState);
        DateState.DayCount = engine::CountDays(DateState.TodayYear, DateState.TodayMonth, DateState.TodayDay,
                                               DateState.EntryYear, DateState.EntryMonth, DateState.EntryDay);
        DateState.ResultWeekday =
            engine::FindWeekday(DateState.EntryIsLater, DateState.DayCount, DateState.TodayWeekday);
        benchmark::DoNotOptimize(DateState.ResultWeekday);
    }
    if (DateState.ResultWeekday != expectedWeekday) {
        state.SkipWithError("the query gave a wrong weekday");
        return;
    }
    state.SetLabel("days=" + std::to_string(DateState.DayCount));
}

// One benchmark per case and direction, named like "query/1000_years/entry_later".
const bool kRegistered = [] {
    for (const Case& c : kCases) {
        const std::string name = std::string("query/") + c.name;
        benchmark::RegisterBenchmark((name + "/entry_earlier").c_str(), RunQuery, c.earlier, c.later);
        benchmark::RegisterBenchmark((name + "/entry_later").c_str(), RunQuery, c.later, c.earlier);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
