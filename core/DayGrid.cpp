#include "DayGrid.h"

#include "engine/CalendarRules.h"
#include "engine/DayNumber.h"

namespace core {

std::vector<GridCell> LayOutMonth(std::int32_t firstDay, std::int32_t lastDay, int firstColumn) {
    std::vector<GridCell> cells;
    int column = firstColumn;
    int row = 0;
    for (std::int32_t day = firstDay; day <= lastDay; ++day) {
        cells.push_back({day, column, row});
        if (++column > 7) {
            column = 1;
            ++row;
        }
    }
    return cells;
}

MonthGrid MonthGridOf(std::int32_t year, std::int32_t month) {
    const std::int32_t firstDay = engine::FirstShownDay(year, month);
    const std::int32_t firstNumber = engine::DayNumber(year, month, firstDay);
    return {year, month, firstDay, firstNumber,
            LayOutMonth(firstDay, engine::MonthLength(year, month), ColumnOfWeekday(engine::WeekdayOfNumber(firstNumber)))};
}

} // namespace core
