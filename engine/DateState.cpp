#include "DateState.h"

#include "DayNumber.h"


namespace engine {

TDateState OrderDates(TDateState s) {
    const bool entryIsLater =
        s.TodayYear < s.EntryYear ||
        (s.TodayYear == s.EntryYear && s.TodayMonth < s.EntryMonth) ||
        (s.TodayYear == s.EntryYear && s.TodayMonth == s.EntryMonth && s.TodayDay < s.EntryDay);
    if (entryIsLater) {
        const std::int32_t year = s.EntryYear;
        const std::int32_t month = s.EntryMonth;
        const std::int32_t day = s.EntryDay;
        s.EntryYear = s.TodayYear;
        s.EntryMonth = s.TodayMonth;
        s.EntryDay = s.TodayDay;
        s.TodayYear = year;
        s.TodayMonth = static_cast<std::uint16_t>(month);
        s.TodayDay = static_cast<std::uint16_t>(day);
    }
    s.EntryIsLater = entryIsLater ? 1 : 0;
    return s;
}

std::int32_t CountDays(std::int32_t laterYear, std::int32_t laterMonth, std::int32_t laterDay,
                       std::int32_t earlierYear, std::int32_t earlierMonth, std::int32_t earlierDay) {
    // One day number for both calendars, so the thirteen days of the switch
    // are already left out and the cost is the same for any distance.
    return DayNumber(laterYear, laterMonth, laterDay) - DayNumber(earlierYear, earlierMonth, earlierDay);
}

std::uint16_t FindWeekday(std::uint16_t direction, std::int32_t count, std::uint16_t todayWeekday) {
    const std::int32_t r = count - 7 * (count / 7); // count % 7, truncated
    std::int32_t w = 0;
    if (direction == 1) {
        w = todayWeekday + r;
        if (w > 7) w -= 7;
    } else {
        w = todayWeekday - r;
        if (w < 1) w += 7;
    }
    return static_cast<std::uint16_t>(w);
}

TDateState RunQuery(TDateState state) {
    state = OrderDates(state);
    state.DayCount = CountDays(state.TodayYear, state.TodayMonth, state.TodayDay, state.EntryYear, state.EntryMonth,
                               state.EntryDay);
    state.ResultWeekday = FindWeekday(state.EntryIsLater, state.DayCount, state.TodayWeekday);
    return state;
}

} // namespace engine
