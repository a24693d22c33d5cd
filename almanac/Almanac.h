// The almanac: the name days and the events of every day of the year, filled
// once at start-up from the content kept in almanac/content/.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace almanac {

// 12 rows of 31 entries, [month - 1][day - 1], every row 31 long whatever the
// month's length. Texts are UTF-8.
using AlmanacTable = std::array<std::array<std::string, 31>, 12>;

extern AlmanacTable NameDays;
extern AlmanacTable DayEvents;

inline constexpr std::string_view NoNameDays = "нет.";

// Sets every entry to its default, then each content entry once.
void FillAlmanac();

const std::string& NameDayText(int month, int day);
const std::string& EventText(int month, int day);

// One entry of the content as it comes from the data files.
struct ContentEntry {
    int month;
    int day;
    std::string_view nameDays; // empty: the default
    std::string_view events;   // empty: no events
};

// The content compiled in from almanac/content/.
extern const ContentEntry AlmanacContent[];
extern const std::size_t AlmanacContentSize;

} // namespace almanac
