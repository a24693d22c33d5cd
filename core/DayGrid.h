// Which day of a month stands in which cell of a week grid (Monday first).
// The month sheet and the year page both lay their days out here, and the
// year takes its days from the engine's day numbers, so February 1918 starts
// with the 14th and every weekday is the engine's.
#pragma once

#include <cstdint>
#include <vector>

namespace core {

// One day in the grid: column 1 = Monday .. 7 = Sunday, row 0..5.
struct GridCell {
    std::int32_t day;
    int column;
    int row;
};

// Days firstDay..lastDay, the first in column firstColumn (1..7) of row 0,
// the rest following week by week.
std::vector<GridCell> LayOutMonth(std::int32_t firstDay, std::int32_t lastDay, int firstColumn);

// A month of the program's calendar (year 0..99999) with the day number of
// each day shown.
struct MonthGrid {
    std::int32_t year;
    std::int32_t month;
    std::int32_t firstDay;       // the first day shown: 1, or 14 in February 1918
    std::int32_t firstDayNumber; // its day number
    std::vector<GridCell> cells;
    std::int32_t DayNumberOf(const GridCell& cell) const { return firstDayNumber + (cell.day - firstDay); }
};
MonthGrid MonthGridOf(std::int32_t year, std::int32_t month);

// The column (1 = Monday .. 7 = Sunday) of a weekday 1 = Sunday .. 7 = Saturday.
constexpr int ColumnOfWeekday(std::int32_t weekday) { return weekday == 1 ? 7 : weekday - 1; }

} // namespace core
