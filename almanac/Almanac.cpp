#include "Almanac.h"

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

} // namespace almanac
