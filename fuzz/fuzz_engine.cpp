// The three steps of a date query, OrderDates, CountDays and FindWeekday, on
// two valid dates made from the input, against Julian day numbers; and the
// engine's day number, its inverse and the clock's date conversion.
#include "FuzzCheck.h"

#include "engine/CalendarRules.h"
#include "engine/DateState.h"
#include "engine/DayNumber.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <iterator>
#include <tuple>

using namespace engine;
using fuzzref::ReferenceJdn;
using fuzzref::ReferenceWeekday;

namespace {

struct Date {
    std::int32_t y, m, d;
};

bool Before(const Date& a, const Date& b) { return std::tie(a.y, a.m, a.d) < std::tie(b.y, b.m, b.d); }
bool Same(const Date& a, const Date& b) { return a.y == b.y && a.m == b.m && a.d == b.d; }

std::int32_t PickYear(FuzzedDataProvider& input) {
    const std::uint8_t how = input.ConsumeIntegral<std::uint8_t>();
    if (how < 96) {
        // An edge year, or one a little off it.
        const std::int32_t edge = fuzzref::kEdgeYears[how % std::size(fuzzref::kEdgeYears)];
        const std::int32_t shift = input.ConsumeIntegralInRange<std::int32_t>(-2, 2);
        const std::int32_t year = edge + shift;
        return year < MinYear ? MinYear : year > MaxYear ? MaxYear : year;
    }
    return input.ConsumeIntegralInRange<std::int32_t>(MinYear, MaxYear);
}

// A valid date of the program's calendar; a day inside the 1918 gap is moved
// 13 days on, past the switch.
Date PickDate(FuzzedDataProvider& input) {
    const std::int32_t y = PickYear(input);
    const std::int32_t m = input.ConsumeIntegralInRange<std::int32_t>(1, 12);
    std::int32_t d = 1 + static_cast<std::int32_t>(input.ConsumeIntegral<std::uint32_t>() % MonthLength(y, m));
    if (IsInSwitchGap(y, m, d)) d += JulianLagDays;
    return {y, m, d};
}

// A date of the proleptic Gregorian calendar, as a clock reports it.
Date PickClockDate(FuzzedDataProvider& input) {
    const std::int32_t y = PickYear(input);
    const std::int32_t m = input.ConsumeIntegralInRange<std::int32_t>(1, 12);
    const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    const std::int32_t length = leap ? LeapMonthDays[m] : MonthDays[m];
    return {y, m, 1 + static_cast<std::int32_t>(input.ConsumeIntegral<std::uint32_t>() % length)};
}

void CheckDayNumber(const Date& a) {
    FUZZ_CHECK(IsValidDate(a.y, a.m, a.d));
    // The engine counts from its own epoch; only differences matter, so its
    // numbers must stay a fixed distance from the Julian day numbers.
    static const std::int64_t offset = std::int64_t(DayNumber(MinYear, 1, 1)) - ReferenceJdn(MinYear, 1, 1);
    const std::int32_t n = DayNumber(a.y, a.m, a.d);
    FUZZ_CHECK(std::int64_t(n) - ReferenceJdn(a.y, a.m, a.d) == offset);
    const CivilDate back = DateFromDayNumber(n);
    FUZZ_CHECK(back.year == a.y && back.month == a.m && back.day == a.d);
    FUZZ_CHECK(WeekdayOf(a.y, a.m, a.d) == ReferenceWeekday(ReferenceJdn(a.y, a.m, a.d)));
}

void CheckQuery(const Date& today, const Date& entry) {
    const int todayWeekday = ReferenceWeekday(ReferenceJdn(today.y, today.m, today.d));

    TDateState DateState;
    DateState.TodayYear = today.y;
    DateState.TodayMonth = static_cast<std::uint16_t>(today.m);
    DateState.TodayDay = static_cast<std::uint16_t>(today.d);
    DateState.TodayWeekday = static_cast<std::uint16_t>(todayWeekday);
    DateState.EntryYear = entry.y;
    DateState.EntryMonth = entry.m;
    DateState.EntryDay = entry.d;

    DateState = OrderDates(DateState);
    const bool entryIsLater = Before(today, entry);
    const Date earlier = entryIsLater ? today : entry;
    const Date later = entryIsLater ? entry : today;
    FUZZ_CHECK(DateState.EntryIsLater == (entryIsLater ? 1 : 0));
    FUZZ_CHECK(Same({DateState.EntryYear, DateState.EntryMonth, DateState.EntryDay}, earlier));
    FUZZ_CHECK(Same({DateState.TodayYear, DateState.TodayMonth, DateState.TodayDay}, later));
    FUZZ_CHECK(!Before({DateState.TodayYear, DateState.TodayMonth, DateState.TodayDay},
                       {DateState.EntryYear, DateState.EntryMonth, DateState.EntryDay}));
    FUZZ_CHECK(DateState.TodayWeekday == todayWeekday);

    DateState.DayCount = CountDays(DateState.TodayYear, DateState.TodayMonth, DateState.TodayDay,
                                   DateState.EntryYear, DateState.EntryMonth, DateState.EntryDay);
    const std::int64_t expected = ReferenceJdn(later.y, later.m, later.d) - ReferenceJdn(earlier.y, earlier.m, earlier.d);
    FUZZ_CHECK(DateState.DayCount >= 0);
    FUZZ_CHECK(DateState.DayCount == expected);
    FUZZ_CHECK((DateState.DayCount == 0) == Same(today, entry));

    DateState.ResultWeekday = FindWeekday(DateState.EntryIsLater, DateState.DayCount, DateState.TodayWeekday);
    FUZZ_CHECK(DateState.ResultWeekday == ReferenceWeekday(ReferenceJdn(entry.y, entry.m, entry.d)));
}

void CheckFindWeekday(FuzzedDataProvider& input) {
    // Any day count a query can give, forward and backward, from any weekday.
    const auto count = input.ConsumeIntegralInRange<std::int32_t>(0, INT32_MAX);
    const auto weekday = input.ConsumeIntegralInRange<std::uint16_t>(1, 7);
    const std::uint16_t direction = input.ConsumeBool() ? 1 : 0;
    const std::uint16_t moved = FindWeekday(direction, count, weekday);
    const std::int64_t step = direction == 1 ? count : -std::int64_t(count);
    const std::int64_t expected = (((weekday - 1 + step) % 7) + 7) % 7 + 1;
    FUZZ_CHECK(moved == expected);
}

void CheckClockDate(const Date& g) {
    // The clock's date names the same day in the program's calendar.
    const CivilDate c = FromProlepticGregorian(g.y, g.m, g.d);
    FUZZ_CHECK(IsValidDate(c.year, c.month, c.day));
    FUZZ_CHECK(ReferenceJdn(c.year, c.month, c.day) == fuzzref::ProlepticGregorianJdn(g.y, g.m, g.d));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Date today = PickDate(input);
    const Date entry = PickDate(input);
    CheckDayNumber(today);
    CheckDayNumber(entry);
    CheckQuery(today, entry);
    CheckQuery(entry, today);
    CheckQuery(today, today);
    CheckFindWeekday(input);
    CheckClockDate(PickClockDate(input));
    return 0;
}
