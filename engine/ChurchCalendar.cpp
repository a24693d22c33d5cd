#include "ChurchCalendar.h"

#include "CalendarRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {

namespace {

constexpr std::int32_t Sunday = 1;

constexpr ChurchDay Easter(std::int32_t offset) { return {true, offset, 0, 0}; }
constexpr ChurchDay Julian(std::int32_t month, std::int32_t day) { return {false, 0, month, day}; }

constexpr FeastRule OneDay(std::string_view name, FeastRank rank, ChurchDay day) {
    return {name, FeastKind::Feast, rank, day, day};
}
constexpr FeastRank Twelve = FeastRank::Twelve;
constexpr FeastRank Great = FeastRank::Great;
constexpr FeastRank Ordinary = FeastRank::Ordinary;

// The movable feasts and periods first, then the fixed ones in the order of
// the year. Великий пост runs from the Monday after Прощёное воскресенье to
// the Saturday before Easter; Петров пост from the Monday after the Sunday
// of All Saints to the eve of Петра и Павла.
const std::array<FeastRule, 25> kFeastRules{{
    {"Масленица", FeastKind::Week, Ordinary, Easter(-55), Easter(-49)},
    OneDay("Прощёное воскресенье", Ordinary, Easter(-49)),
    {"Великий пост", FeastKind::Fast, Ordinary, Easter(-48), Easter(-1)},
    OneDay("Вход Господень в Иерусалим (Вербное воскресенье)", Twelve, Easter(-7)),
    OneDay("Пасха", FeastRank::Pascha, Easter(0)),
    OneDay("Радоница", Ordinary, Easter(9)),
    OneDay("Вознесение Господне", Twelve, Easter(39)),
    OneDay("Троица", Twelve, Easter(49)),
    {"Петров пост", FeastKind::Fast, Ordinary, Easter(57), Julian(6, 28)},
    OneDay("Обрезание Господне", Great, Julian(1, 1)),
    OneDay("Крещение Господне", Twelve, Julian(1, 6)),
    OneDay("Сретение Господне", Twelve, Julian(2, 2)),
    OneDay("Благовещение", Twelve, Julian(3, 25)),
    OneDay("Рождество Иоанна Предтечи", Great, Julian(6, 24)),
    OneDay("Петра и Павла", Great, Julian(6, 29)),
    {"Успенский пост", FeastKind::Fast, Ordinary, Julian(8, 1), Julian(8, 14)},
    OneDay("Преображение Господне", Twelve, Julian(8, 6)),
    OneDay("Успение Богородицы", Twelve, Julian(8, 15)),
    OneDay("Усекновение главы Иоанна Предтечи", Great, Julian(8, 29)),
    OneDay("Рождество Богородицы", Twelve, Julian(9, 8)),
    OneDay("Воздвижение Креста", Twelve, Julian(9, 14)),
    OneDay("Покров", Great, Julian(10, 1)),
    {"Рождественский пост", FeastKind::Fast, Ordinary, Julian(11, 15), Julian(12, 24)},
    OneDay("Введение во храм", Twelve, Julian(11, 21)),
    OneDay("Рождество Христово", Twelve, Julian(12, 25)),
}};

const std::vector<FeastRule> kFeastRuleList(kFeastRules.begin(), kFeastRules.end());

// The first Sunday strictly after a day.
std::int32_t SundayAfter(std::int32_t dayNumber) {
    return dayNumber + 7 - (WeekdayOfNumber(dayNumber) - Sunday); // [+1, +7]
}

// "A, B и C".
std::string JoinedNames(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " и " : ", ";
        text += names[i];
    }
    return text;
}

} // namespace

std::int32_t EasterDayNumber(std::int32_t year) {
    // The paschal full moon of the 19-year cycle: 19 April less the epact
    // shifted to that day, never earlier than 21 March (Julian).
    const std::int32_t shiftedEpact = (14 + 11 * (year % 19)) % 30; // [0, 29]
    return SundayAfter(JulianDayNumber(year, 4, 19) - shiftedEpact);
}

bool IsEaster(std::int32_t dayNumber) { return dayNumber == EasterDayNumber(JulianDateOf(dayNumber).year); }

const std::vector<FeastRule>& FeastRules() { return kFeastRuleList; }

std::int32_t ChurchDayNumber(const ChurchDay& day, std::int32_t churchYear) {
    if (day.fromEaster) return EasterDayNumber(churchYear) + day.offset;
    return JulianDayNumber(churchYear, day.month, day.day);
}

std::vector<FeastOccurrence> FeastsOfCivilYear(std::int32_t year) {
    const std::int32_t firstDay = DayNumber(year, 1, 1);
    const std::int32_t lastDay = DayNumber(year, 12, 31);
    // Every feast and fast of a church year lies inside its Julian year, so
    // only the Julian years the civil year touches can bring one.
    std::vector<FeastOccurrence> list;
    for (std::int32_t churchYear = JulianDateOf(firstDay).year; churchYear <= JulianDateOf(lastDay).year; ++churchYear)
        for (const FeastRule& rule : kFeastRuleList) {
            const std::int32_t first = ChurchDayNumber(rule.first, churchYear);
            const std::int32_t last = ChurchDayNumber(rule.last, churchYear);
            if (last >= firstDay && first <= lastDay) list.push_back({&rule, churchYear, first, last});
        }
    std::stable_sort(list.begin(), list.end(),
                     [](const FeastOccurrence& a, const FeastOccurrence& b) { return a.first < b.first; });
    return list;
}

std::vector<int> OccurrenceCounts(const std::vector<FeastOccurrence>& list) {
    std::vector<int> counts(kFeastRuleList.size(), 0);
    for (const FeastOccurrence& o : list) ++counts[static_cast<std::size_t>(o.rule - kFeastRuleList.data())];
    return counts;
}

std::string ChurchDayLine(std::int32_t dayNumber) {
    std::vector<std::string_view> feasts;
    std::string periods;
    for (const FeastOccurrence& o : FeastsOfCivilYear(DateFromDayNumber(dayNumber).year)) {
        if (dayNumber < o.first || dayNumber > o.last) continue;
        switch (o.rule->kind) {
        case FeastKind::Feast:
        case FeastKind::ParentalSaturday:
            feasts.push_back(o.rule->name);
            break;
        case FeastKind::Fast:
            periods += " Идёт " + std::string(o.rule->name) + ".";
            break;
        case FeastKind::Week:
            periods += " " + std::string(o.rule->name) + ".";
            break;
        }
    }
    std::string line = feasts.empty() ? std::string() : "Сегодня " + JoinedNames(feasts) + ".";
    line += periods;
    if (!line.empty() && line.front() == ' ') line.erase(0, 1);
    return line;
}

std::int32_t StyleLag(std::int32_t dayNumber) {
    // The day's old-style date read in the new style: how far back that is.
    // The counts end their year with February, so an old-style 29 February
    // that the new style lacks reads as the day after the 28th: the lag
    // changes on 1 March (Julian), as the tables of the two styles give it.
    const CivilDate j = JulianDateOf(dayNumber);
    return dayNumber - GregorianDayNumber(j.year, j.month, j.day);
}

bool IsValidJulianDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (year < MinYear || year > MaxYear || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return JulianDateOf(JulianDayNumber(year, month, day)) == CivilDate{year, month, day};
}

bool IsValidGregorianDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (year < MinYear || year > MaxYear || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return GregorianDateOf(GregorianDayNumber(year, month, day)) == CivilDate{year, month, day};
}

std::string_view DaysWord(std::int32_t n) {
    const std::int32_t a = std::abs(n);
    if (a % 100 >= 11 && a % 100 <= 14) return "дней";
    if (a % 10 == 1) return "день";
    if (a % 10 >= 2 && a % 10 <= 4) return "дня";
    return "дней";
}

std::string FullDateText(const CivilDate& date) {
    return std::to_string(date.day) + std::string(MonthNamesGenitive[static_cast<std::size_t>(date.month)]) +
           std::to_string(date.year) + " года";
}

std::string_view WeekdayName(std::int32_t weekday) {
    // The table's names stand between a blank and a full stop.
    const std::string_view name = WeekdayNames[static_cast<std::size_t>(weekday)];
    return name.substr(1, name.size() - 2);
}

} // namespace engine
