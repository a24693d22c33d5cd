// The church calendar: Easter by the Julian Paschalion, the feasts that move
// with it, the feasts and fasts of fixed Julian dates, and a civil year's list
// of them. Every date here is a day number of DayNumber.h, so a civil date is
// that number read in the program's calendar and the lag between the two
// calendars never appears as a figure. Standard C++ only.
#pragma once

#include "engine/DayNumber.h"
#include "engine/RussianWords.h" // DaysWord, FullDateText, WeekdayName

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The day number of Easter of the Julian year `year` (0..99999): the Sunday
// after the paschal full moon of the 19-year cycle, always between 22 March
// and 25 April of the Julian calendar.
std::int32_t EasterDayNumber(std::int32_t year);

// Whether the day is Easter of its Julian year.
bool IsEaster(std::int32_t dayNumber);

// How a day of the church calendar is fixed: a number of days from Easter of
// the church year, or a date of the Julian calendar in that year (or in a year
// after it, for a period that runs over the new year, as the Святки do), or the
// Saturday before such a date.
struct ChurchDay {
    bool fromEaster;
    std::int32_t offset; // days from Easter, when fromEaster
    std::int32_t month;  // the Julian date otherwise
    std::int32_t day;
    std::int32_t yearsAfter = 0;  // the Julian date is this many years after the church year
    bool saturdayBefore = false;  // the last Saturday strictly before the Julian date
};

// How a church calendar ranks a feast: Пасха above all, then the twelve
// great feasts (двунадесятые), then the great ones (великие), then the rest.
enum class FeastRank { Pascha, Twelve /* двунадесятый */, Great /* великий */, Ordinary };

// A feast of the rank in words, as a listener or a calendar's category takes
// it: «праздник праздников», «двунадесятый праздник», «великий праздник», and
// «праздник» for the rest.
constexpr std::string_view RankWords(FeastRank rank) {
    switch (rank) {
    case FeastRank::Pascha: return "праздник праздников";
    case FeastRank::Twelve: return "двунадесятый праздник";
    case FeastRank::Great: return "великий праздник";
    case FeastRank::Ordinary: break;
    }
    return "праздник";
}

// The rank's word before «праздники», for the feasts of a rank together:
// «двунадесятые», «великие»; empty for Пасха, a feast alone, and the rest.
constexpr std::string_view RankPluralWord(FeastRank rank) {
    switch (rank) {
    case FeastRank::Twelve: return "двунадесятые";
    case FeastRank::Great: return "великие";
    case FeastRank::Pascha:
    case FeastRank::Ordinary: break;
    }
    return "";
}
inline constexpr std::string_view FeastsWord = "праздники";

enum class FeastKind {
    Feast,            // a day named for itself (a feast, a day of Holy Week)
    Fast,             // a period of fasting; a one-day fast has first == last
    Week,             // a сплошная седмица: a week without the Wednesday and Friday fast
    ParentalSaturday, // a day of remembrance of the departed (Радоница is a Tuesday)
};

struct FeastRule {
    std::string_view name;
    FeastKind kind;
    FeastRank rank;
    ChurchDay first;
    ChurchDay last; // the same as first for a day
    // The name a month's cell has room for: «Рождество», «Вербное», «Покров».
    std::string_view shortName = {};
};

// Every day and period the program knows, in the order of the church year:
// the movable ones from the week of the publican and the Pharisee to Петров
// пост, then the fixed ones from 1 January (Julian).
const std::vector<FeastRule>& FeastRules();

// Whether a rule names one day (a feast, a one-day fast) rather than a period.
bool IsOneDay(const FeastRule& rule);

// The day number of a church day in the church year (a Julian year).
std::int32_t ChurchDayNumber(const ChurchDay& day, std::int32_t churchYear);

// One feast or fast as it falls: its rule, its church year and its first and
// last day numbers.
struct FeastOccurrence {
    const FeastRule* rule;
    std::int32_t churchYear;
    std::int32_t first;
    std::int32_t last;
};

// The feasts and fasts of which some day falls in the civil year `year`
// (0..99999), in order of their first day. Across the lag between the two
// calendars a civil year may hold a feast twice, or not at all. A period
// may begin before 1 January of year 0 or end after 31 December 99999: its
// day numbers then lie outside the program's range (see IsPastRange).
std::vector<FeastOccurrence> FeastsOfCivilYear(std::int32_t year);

// How many times each rule of FeastRules() occurs in the list, by rule index.
std::vector<int> OccurrenceCounts(const std::vector<FeastOccurrence>& list);

// What the church calendar makes of one day: its ranks, whether it is a fast
// day, a parental day or a day of a сплошная седмица, and every rule whose
// occurrence covers it, in the order of FeastRules().
struct DayMarks {
    bool pascha = false, twelve = false, great = false, fast = false, parentalSaturday = false,
         continuousWeek = false;
    std::vector<const FeastRule*> rules; // every rule whose occurrence covers the day
};
DayMarks MarksOfDay(std::int32_t dayNumber);

// The church year as a day stands in it, named as the printed church calendars
// name it: the week counted from Easter (E) and Pentecost (E + 49), the tone
// of the Octoechos, the day's feasts and days of remembrance, its fast.
// The weeks after Pentecost run on across 1 January: the Easter of the year
// before governs a day until the Sunday of the publican and the Pharisee
// (E − 70) of its own Julian year. The Sundays of the fixed-date cycle
// (праотец, отец, перед и по Богоявлении) are not named here.
struct ChurchDayFacts {
    // On a Sunday the Sunday's name («Неделя 3-я по Пасхе, святых жен-мироносиц»),
    // on a weekday its week's («Седмица 32-я по Пятидесятнице»).
    std::string week;
    // 1..8; none from Вход Господень в Иерусалим through Bright Week.
    std::optional<int> tone;
    // The table's feasts and days of remembrance that fall on the day, in the
    // order of FeastRules(); the fasts and сплошные седмицы are not among them.
    std::vector<const FeastRule*> feasts;
    // The one name of the day's fast: a one-day fast, else the shortest of the
    // table's periods of fasting that covers the day (Страстная седмица within
    // Великий пост), else the Wednesday or Friday fast; none on a day without.
    std::optional<std::string_view> fast;
    // A day of remembrance of the departed: a родительская суббота or Радоница.
    bool remembrance = false;
};
ChurchDayFacts ChurchDayOf(std::int32_t dayNumber);

// The parts of ChurchDayOf, for a caller that needs one of them for many days
// (the year page marks every fast day).
std::string ChurchWeekName(std::int32_t dayNumber);
std::optional<int> ChurchTone(std::int32_t dayNumber);

// The fast of Wednesday and Friday: every Wednesday and Friday of the year but
// those of the сплошные седмицы (the Святки among them) and Рождество Христово
// and Богоявление when either falls on one.
bool IsWednesdayFridayFast(std::int32_t dayNumber);

// Whether the day is a fast day at all: in a fast of the table, or a Wednesday
// or Friday fast.
bool IsFastDay(std::int32_t dayNumber);

// The names of the Wednesday and Friday fasts.
inline constexpr std::string_view WednesdayFastName = "Постный день (среда)";
inline constexpr std::string_view FridayFastName = "Постный день (пятница)";

// In which style the civil dates of a year are written: the old style up to
// 1917, the new one from 1919, and 1918 the old style to 31 January and the
// new one from 14 February.
enum class YearStyle { Old, New, Both };
YearStyle StyleOfCivilYear(std::int32_t year);

// Whether a day lies after 31 December 99999, where the program's calendar
// ends: such a day is named in words, never as a date of year 100000.
bool IsPastRange(std::int32_t dayNumber);

// Something the dates of a civil year cannot show by themselves.
struct YearNote {
    enum class What {
        Missing, // the rule has no day in the civil year
        Twice,   // the rule occurs twice in it
    };
    What what;
    const FeastRule* rule;
    // Missing: the occurrence of the church year of the same number, which the
    // lag has carried out of the civil year. Twice: both occurrences, in order.
    std::vector<FeastOccurrence> occurrences;
};

// Everything the church calendar's window shows for a civil year: the style
// of its dates, every occurrence in order of date, and the notes in the order
// of FeastRules().
struct ChurchYearReport {
    std::int32_t year;
    YearStyle style;
    std::vector<FeastOccurrence> occurrences;
    std::vector<YearNote> notes;
};
ChurchYearReport ChurchYearReportOf(std::int32_t year);

// The sentences of «О сегодняшнем дне» for a day's feasts, then for the fast
// or week it falls in: "Сегодня Благовещение Пресвятой Богородицы. Идёт
// Великий пост." Empty on a day with none.
std::string ChurchDayLine(std::int32_t dayNumber);

// The church calendar's greeting for a day, empty when it has none:
// "Христос воскресе!" at Easter, and after 2100 "Счастливого Рождества!" on
// the church's Christmas, which then falls on 8 January or later, while
// 7 January lies in the fast. Up to 2100 the greetings' table keeps its own
// Christmas greeting on 7 January (see ChristmasGreetedOnJanuarySeventh).
std::string_view ChurchGreeting(std::int32_t dayNumber);

// Whether the greetings' table still greets Christmas on 7 January in the
// civil year: up to 2100, while 7 January is the church's Christmas or lies
// before the switch to the new style.
inline constexpr std::int32_t LastYearOfJanuarySeventhChristmas = 2100;
bool ChristmasGreetedOnJanuarySeventh(std::int32_t year);

// Days by which a day's Gregorian date is ahead of its Julian date (negative
// while the Gregorian date is the earlier one): the day less the new-style
// day of its old-style date; for an old-style 29 February the new style
// lacks, the old-style day of its new-style date less the day (29 February
// 1900, old style, is 13 days: 13 March 1900). Every window's lag is this one.
std::int32_t StyleLag(std::int32_t dayNumber);

// Validity of a date in each calendar alone, over the program's years; the
// 1918 switch does not apply here.
bool IsValidJulianDate(std::int32_t year, std::int32_t month, std::int32_t day);
bool IsValidGregorianDate(std::int32_t year, std::int32_t month, std::int32_t day);

} // namespace engine
