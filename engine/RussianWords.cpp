#include "RussianWords.h"

#include <cstdlib>

namespace engine {

std::string_view DaysWord(std::int32_t n) {
    const std::int32_t a = std::abs(n);
    if (a % 100 >= 11 && a % 100 <= 14) return "дней";
    if (a % 10 == 1) return "день";
    if (a % 10 >= 2 && a % 10 <= 4) return "дня";
    return "дней";
}

namespace {
// Which of the three forms a count takes: 1 «один», 2 «два», 5 «пять».
int CountForm(std::int64_t n) {
    const std::int64_t a = n < 0 ? -n : n;
    if (a % 100 >= 11 && a % 100 <= 14) return 5;
    if (a % 10 == 1) return 1;
    if (a % 10 >= 2 && a % 10 <= 4) return 2;
    return 5;
}
std::string_view FormOf(std::int64_t n, std::string_view one, std::string_view two, std::string_view five) {
    const int form = CountForm(n);
    return form == 1 ? one : form == 2 ? two : five;
}
} // namespace

std::string_view WeeksWord(std::int64_t n) { return FormOf(n, "неделя", "недели", "недель"); }
std::string_view YearsWord(std::int64_t n) { return FormOf(n, "год", "года", "лет"); }
std::string_view MonthsWord(std::int64_t n) { return FormOf(n, "месяц", "месяца", "месяцев"); }

std::string YearText(std::int32_t year) { return std::to_string(year) + " года"; }

std::string DayMonthText(std::int32_t day, std::int32_t month) {
    return std::to_string(day) + ' ' + std::string(MonthNameGenitive(month));
}

std::string FullDateText(const CivilDate& date) {
    return std::to_string(date.day) + std::string(MonthNamesGenitive[static_cast<std::size_t>(date.month)]) +
           YearText(date.year);
}

std::string EraDateText(const CivilDate& date) {
    if (date.year >= 0) return FullDateText(date);
    return FullDateText({1 - date.year, date.month, date.day}) + ' ' + std::string(BeforeCommonEra);
}

std::string EraYearText(std::int64_t yearOfEra) {
    if (yearOfEra < 0) return std::to_string(-yearOfEra) + " год " + std::string(BeforeCommonEra);
    return std::to_string(yearOfEra) + " год";
}

std::string FeminineOrdinal(std::int32_t n) { return std::to_string(n) + "-я"; }

} // namespace engine
