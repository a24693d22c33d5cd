// The dates of one date command, and the three steps every date query takes:
// OrderDates, CountDays, FindWeekday. A command owns its TDateState: today as
// the clock gave it when the date was given, the entered date, and the
// results. Nothing here is shared between commands.
#pragma once

#include <cstdint>

namespace engine {

struct TDateState {
    // Today as the clock gave it; after OrderDates the later of the two dates.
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

// The state with the earlier of the entered date and today in the entry
// fields and the later in the today fields, and EntryIsLater set. Equal dates
// stay in place.
[[nodiscard]] TDateState OrderDates(TDateState state);

// Days from the earlier date to the later one. Both dates must be valid dates
// of the program's calendar; the later one first.
[[nodiscard]] std::int32_t CountDays(std::int32_t laterYear, std::int32_t laterMonth, std::int32_t laterDay,
                                     std::int32_t earlierYear, std::int32_t earlierMonth, std::int32_t earlierDay);

// Today's weekday moved forward (direction 1) or backward (any other
// direction) by count days.
[[nodiscard]] std::uint16_t FindWeekday(std::uint16_t direction, std::int32_t count, std::uint16_t todayWeekday);

// A whole query on a state whose today and entry fields are set: the dates
// ordered, the days counted and the entered date's weekday found.
[[nodiscard]] TDateState RunQuery(TDateState state);

} // namespace engine
