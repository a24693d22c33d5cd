// The process-wide record through which the main window, the date entry
// dialog and the day count pass dates to one another, and the three steps of
// every date query: OrderDates, CountDays, FindWeekday.
#pragma once

#include <cstdint>

namespace engine {

struct TDateState {
    // Today as the clock reported it last; from OrderDates until the clock is
    // read again at the end of a query, the later of the two dates.
    std::int32_t TodayYear = 0;
    std::uint16_t TodayMonth = 0;
    std::uint16_t TodayDay = 0;
    std::uint16_t TodayWeekday = 0; // 1 = Sunday .. 7 = Saturday; OrderDates never moves it

    // Today's year and month at start-up: the dialog's first year and month.
    std::int32_t DefaultYear = 0;
    std::int32_t DefaultMonth = 0;

    // The entered date; after OrderDates the earlier of the two dates.
    std::int32_t EntryYear = 0;
    std::int32_t EntryMonth = 0;
    std::int32_t EntryDay = 0;

    std::uint16_t EntryIsLater = 0; // 1 when OrderDates exchanged the dates
    std::int32_t DayCount = 0;
    std::uint16_t ResultWeekday = 0; // 1 = Sunday .. 7 = Saturday
};

extern TDateState DateState;

// Puts the earlier of the entered date and today into the entry fields and the
// later into the today fields; sets EntryIsLater. Equal dates stay in place.
void OrderDates();

// Days from the earlier date to the later one, into DateState.DayCount. Both
// dates must be valid dates of the program's calendar; the later one first.
void CountDays(std::int32_t laterYear, std::int32_t laterMonth, std::int32_t laterDay,
               std::int32_t earlierYear, std::int32_t earlierMonth, std::int32_t earlierDay);

// Moves today's weekday forward (direction 1) or backward (any other
// direction) by count days, into DateState.ResultWeekday.
void FindWeekday(std::uint16_t direction, std::int32_t count, std::uint16_t todayWeekday);

} // namespace engine
