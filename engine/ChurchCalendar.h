// The church calendar: Easter by the Julian Paschalion, the feasts that move
// with it, the feasts and fasts of fixed Julian dates, and a civil year's list
// of them. Every date here is a day number of DayNumber.h, so a civil date is
// that number read in the program's calendar and the lag between the two
// calendars never appears as a figure. Standard C++ only.
#pragma once

#include "engine/DayNumber.h"

#include <cstdint>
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
// the church year, or a date of the Julian calendar in that year.
struct ChurchDay {
    bool fromEaster;
    std::int32_t offset; // days from Easter, when fromEaster
    std::int32_t month;  // the Julian date otherwise
    std::int32_t day;
};

enum class FeastKind {
    Feast, // one day
    Fast,  // a period of fasting
    Week,  // a festive week (Масленица)
    ParentalSaturday,
};

// Where a feast stands among the feasts of the year.
enum class FeastRank { Pascha, Twelve /* двунадесятый */, Great /* великий */, Ordinary };

struct FeastRule {
    std::string_view name;
    FeastKind kind;
    FeastRank rank;
    ChurchDay first;
    ChurchDay last; // the same as first for a feast of one day
};

// Every feast and fast the program knows, in the order of the church year.
const std::vector<FeastRule>& FeastRules();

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
// calendars a civil year may hold a feast twice, or not at all.
std::vector<FeastOccurrence> FeastsOfCivilYear(std::int32_t year);

// How many times each rule of FeastRules() occurs in the list, by rule index.
std::vector<int> OccurrenceCounts(const std::vector<FeastOccurrence>& list);

// The line of today's feasts, and of the fast or festive week today falls in:
// "Сегодня Благовещение. Идёт Великий пост." Empty on a day with none.
std::string ChurchDayLine(std::int32_t dayNumber);

// Days by which a day's Gregorian date is ahead of its Julian date (negative
// while the Gregorian date is the earlier one); it changes on 1 March of the
// old style.
std::int32_t StyleLag(std::int32_t dayNumber);

// Validity of a date in each calendar alone, over the program's years; the
// 1918 switch does not apply here.
bool IsValidJulianDate(std::int32_t year, std::int32_t month, std::int32_t day);
bool IsValidGregorianDate(std::int32_t year, std::int32_t month, std::int32_t day);

// "день", "дня" or "дней" after the number n.
std::string_view DaysWord(std::int32_t n);

// "12 апреля 1700 года".
std::string FullDateText(const CivilDate& date);

// A weekday's name alone: "воскресенье".
std::string_view WeekdayName(std::int32_t weekday);

} // namespace engine
