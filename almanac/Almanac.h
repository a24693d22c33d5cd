// The almanac: the name days and the events of every day of the year, filled
// once at start-up from the content kept in almanac/content/.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// The name days of any day of the program (a day number of
// engine/DayNumber.h), the one lookup every window makes. The table is kept
// by new-style day for the years the old style is 13 days behind: from
// 13 March 1900 to 13 March 2100 (new style) a day takes the entry of its
// new-style month and day (29 February: «нет.»). Any other day takes the
// entry that its old-style month and day have in a common year of that span,
// so its names stay those of its church date; an old-style 29 February takes
// 13 March's, where it falls in 1900 and 2000.
std::string_view NameDaysOfDay(std::int32_t dayNumber);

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
