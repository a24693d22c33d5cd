// The Russian words of a date, in one place: month names in the cases the
// program writes, weekday names, «N года», «до н. э.», the forms of «день»
// after a number and the old- and new-style phrases. Every window, the
// church calendar's texts and the tests take their words from here, so a
// word is spelt once. Standard C++, UTF-8.
#pragma once

#include "engine/DayNumber.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Months run 1..12 and weekdays 1 = Sunday .. 7 = Saturday; entry 0 of each
// table is unused so that a month or weekday number indexes it directly.

// Nominative names, the title of a month sheet and the items of month lists.
inline constexpr std::array<std::string_view, 13> MonthNames{
    "", "Январь", "Февраль", "Март", "Апрель", "Май", "Июнь",
    "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// Genitive names with one blank on each side, so that a day and a year can be
// written straight against them: "14" + " декабря " + "2024".
inline constexpr std::array<std::string_view, 13> MonthNamesGenitive{
    "", " января ", " февраля ", " марта ", " апреля ", " мая ", " июня ",
    " июля ", " августа ", " сентября ", " октября ", " ноября ", " декабря "};

// Each name closes a sentence that ends in a comma: " года," + " суббота.".
inline constexpr std::array<std::string_view, 8> WeekdayNames{
    "", " воскресенье.", " понедельник.", " вторник.", " среда.", " четверг.", " пятница.", " суббота."};

// The genitive name alone: "декабря".
constexpr std::string_view MonthNameGenitive(std::int32_t month) {
    const std::string_view padded = MonthNamesGenitive[static_cast<std::size_t>(month)];
    return padded.substr(1, padded.size() - 2);
}

// A weekday's name alone: "воскресенье".
constexpr std::string_view WeekdayName(std::int32_t weekday) {
    const std::string_view padded = WeekdayNames[static_cast<std::size_t>(weekday)];
    return padded.substr(1, padded.size() - 2);
}

// «до н. э.», after a year counted back from the first year of the era.
inline constexpr std::string_view BeforeCommonEra = "до н. э.";

// The two styles of a date, as a date is told in either.
inline constexpr std::string_view OldStyle = "по старому стилю";
inline constexpr std::string_view NewStyle = "по новому стилю";

// "день", "дня" or "дней" after the number n.
std::string_view DaysWord(std::int32_t n);

// "3 дня", "11 дней".
std::string DaysText(std::int32_t n);

// "1700 года".
std::string YearText(std::int32_t year);

// "12 апреля".
std::string DayMonthText(std::int32_t day, std::int32_t month);

// "12 апреля 1700 года".
std::string FullDateText(const CivilDate& date);

// A year of the era as a reader writes it, in the nominative: «2024 год», and
// a year before the era, counted back from 1, as «5 год до н. э.».
std::string EraYearText(std::int64_t yearOfEra);

// An ordinal in figures agreeing with a feminine noun, as «седмица» and
// «неделя» take it: «32-я».
std::string FeminineOrdinal(std::int32_t n);

} // namespace engine
