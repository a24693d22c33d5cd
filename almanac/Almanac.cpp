#include "Almanac.h"

#include "engine/DayNumber.h"

namespace almanac {

AlmanacTable NameDays;
AlmanacTable DayEvents;

void FillAlmanac() {
    for (auto& row : NameDays) row.fill(NoNameDays);
    for (auto& row : DayEvents) row.fill(std::string_view());
    for (std::size_t i = 0; i < AlmanacContentSize; ++i) {
        const ContentEntry& entry = AlmanacContent[i];
        if (!entry.nameDays.empty()) NameDays[entry.month - 1][entry.day - 1] = entry.nameDays;
        if (!entry.events.empty()) DayEvents[entry.month - 1][entry.day - 1] = entry.events;
    }
}

std::string_view NameDayText(int month, int day) { return NameDays[month - 1][day - 1]; }
std::string_view EventText(int month, int day) { return DayEvents[month - 1][day - 1]; }

std::string_view NameDaysOfDay(std::int32_t dayNumber) {
    // The span in which the old style is exactly 13 days behind, the lag the
    // table was drawn up with.
    static const std::int32_t firstOfSpan = engine::GregorianDayNumber(1900, 3, 13);
    static const std::int32_t lastOfSpan = engine::GregorianDayNumber(2100, 3, 13);
    if (dayNumber >= firstOfSpan && dayNumber <= lastOfSpan) {
        const engine::CivilDate g = engine::GregorianDateOf(dayNumber);
        return NameDayText(g.month, g.day);
    }
    // Elsewhere the old-style month and day are read in a common year of the
    // span (its last days fall in January of the next year, still inside).
    // Such a year has no old-style 29 February: that day goes with the 28th,
    // to 13 March.
    constexpr std::int32_t commonYearOfSpan = 2001;
    const engine::CivilDate j = engine::JulianDateOf(dayNumber);
    const std::int32_t day = j.month == 2 && j.day == 29 ? 28 : j.day;
    const engine::CivilDate g = engine::GregorianDateOf(engine::JulianDayNumber(commonYearOfSpan, j.month, day));
    return NameDayText(g.month, g.day);
}

} // namespace almanac
