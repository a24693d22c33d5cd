// The almanac: the name days and the events of every day of the year, filled
// once at start-up from the content kept in almanac/content/.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace almanac {

// 12 rows of 31 entries, [month - 1][day - 1], every row 31 long whatever the
// month's length. Texts are UTF-8. An entry refers to its text in the content
// compiled into the program, which lives as long as the program does, so
// filling the tables copies no text.
using AlmanacTable = std::array<std::array<std::string_view, 31>, 12>;

extern AlmanacTable NameDays;
extern AlmanacTable DayEvents;

inline constexpr std::string_view NoNameDays = "нет.";

// Sets every entry to its default, then each content entry once.
void FillAlmanac();

std::string_view NameDayText(int month, int day);
std::string_view EventText(int month, int day);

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
