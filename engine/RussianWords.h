// The Russian words of a date, in one place: month names in the cases the
// program writes, weekday names and headings, «N года», the era, the forms of «день»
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
inline constexpr auto MonthNames = std::to_array<std::string_view>(
    {"", "Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь",
     "Декабрь"});

// Genitive names with one blank on each side, so that a day and a year can be
// written straight against them: "14" + " декабря " + "2024".
inline constexpr auto MonthNamesGenitive = std::to_array<std::string_view>(
    {"", " января ", " февраля ", " марта ", " апреля ", " мая ", " июня ", " июля ", " августа ", " сентября ",
     " октября ", " ноября ", " декабря "});

// The same names alone, for a text that sets its own blanks: "декабря".
inline constexpr auto MonthNamesGenitivePlain = std::to_array<std::string_view>(
    {"", "января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября", "ноября",
     "декабря"});

// Each name closes a sentence that ends in a comma: " года," + " суббота.".
inline constexpr auto WeekdayNames = std::to_array<std::string_view>(
    {"", " воскресенье.", " понедельник.", " вторник.", " среда.", " четверг.", " пятница.", " суббота."});

// The same names alone: "воскресенье".
inline constexpr auto WeekdayNamesPlain = std::to_array<std::string_view>(
    {"", "воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"});

// The headings of a month's columns, Monday first as a Russian calendar sets
// them: entry 1 is Monday, entry 7 Sunday.
inline constexpr auto WeekdayHeadings = std::to_array<std::string_view>({"", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"});

static_assert(MonthNames.size() == 13 && WeekdayNames.size() == 8 && WeekdayHeadings.size() == 8);
static_assert(MonthNamesGenitive.size() == MonthNamesGenitivePlain.size() &&
              WeekdayNames.size() == WeekdayNamesPlain.size());

// The padded and the plain tables must say the same words, or a date would
// read one way in a sentence and another in a list.
constexpr bool PaddedHolds(std::string_view padded, std::string_view plain, std::string_view before,
                           std::string_view after) {
    return padded.size() == before.size() + plain.size() + after.size() && padded.starts_with(before) &&
           padded.ends_with(after) && padded.substr(before.size(), plain.size()) == plain;
}
constexpr bool TablesAgree() {
    for (std::size_t m = 1; m < MonthNamesGenitive.size(); ++m)
        if (!PaddedHolds(MonthNamesGenitive[m], MonthNamesGenitivePlain[m], " ", " ")) return false;
    for (std::size_t w = 1; w < WeekdayNames.size(); ++w)
        if (!PaddedHolds(WeekdayNames[w], WeekdayNamesPlain[w], " ", ".")) return false;
    return true;
}
static_assert(TablesAgree());

// The genitive name alone: "декабря".
constexpr std::string_view MonthNameGenitive(std::int32_t month) {
    return MonthNamesGenitivePlain[static_cast<std::size_t>(month)];
}

// A weekday's name alone: "воскресенье".
constexpr std::string_view WeekdayName(std::int32_t weekday) {
    return WeekdayNamesPlain[static_cast<std::size_t>(weekday)];
}

// After a year counted back from the first year of the era.
inline constexpr std::string_view BeforeCommonEra = "до н. э.";

// The two styles of a date, as a date is told in either.
inline constexpr std::string_view OldStyle = "по старому стилю";
inline constexpr std::string_view NewStyle = "по новому стилю";

// "день", "дня" or "дней" after the number n.
std::string_view DaysWord(std::int32_t n);

// The same for the other counts of a span, as its total is said:
// «1 неделя», «3 недели», «5 недель»; «1 год», «2 года», «5 лет»;
// «1 месяц», «2 месяца», «5 месяцев».
std::string_view WeeksWord(std::int64_t n);
std::string_view YearsWord(std::int64_t n);
std::string_view MonthsWord(std::int64_t n);

// "1700 года".
std::string YearText(std::int32_t year);

// "12 апреля".
std::string DayMonthText(std::int32_t day, std::int32_t month);

// "12 апреля 1700 года".
std::string FullDateText(const CivilDate& date);

// A date of the program's calendar, whose years run from 0, as a reader
// writes it: a year from 0 on as FullDateText does, and the years before it
// counted back as the era counts them, year -1 being 2 BC: «30 декабря 2 года
// до н. э.».
std::string EraDateText(const CivilDate& date);

// A year of the era (no year 0: -5 is 5 BC) as a reader writes it, in the
// nominative: «2024 год», and a year before the era as «5 год до н. э.».
std::string EraYearText(std::int64_t yearOfEra);

// An ordinal in figures agreeing with a feminine noun, as «седмица» and
// «неделя» take it: «32-я».
std::string FeminineOrdinal(std::int32_t n);

} // namespace engine
