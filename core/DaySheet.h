// One day as a tear-off calendar prints it: the date large with its weekday
// and year, the other style's date, the day of the year, the ISO week, the
// sun and the moon of the chosen city in its local time, the church's week,
// tone, feasts and fast, the name days and the day's events. The sheet is a
// value made once; its text lines (the command line and the copy keys), its
// JSON (scripts) and its sentences (a screen reader) are all read from it.
#pragma once

#include "platform/Result.h"
#include "sky/Cities.h"
#include "sky/Sky.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace core {

struct DaySheet {
    std::int32_t dayNumber = 0;
    // The date in the calendar in force (the old style before 14 February 1918).
    std::int32_t year = 0, month = 0, day = 0;
    bool julian = false;
    // The proleptic Gregorian date of the same day.
    std::int32_t gregorianYear = 0, gregorianMonth = 0, gregorianDay = 0;
    std::int32_t weekday = 0; // 1 = Sunday .. 7 = Saturday
    std::int32_t dayOfYear = 0, daysLeft = 0;
    // The ISO week of a new-style date; none for an old-style one.
    std::optional<int> isoWeek;
    sky::City city;
    // The sun and moon; none beyond the years the ΔT model covers, and then
    // `skyMissing` says why in words.
    std::optional<sky::SkyDay> sky;
    QString skyMissing;
    // The church day.
    QString churchWeek;
    std::optional<int> tone;
    QStringList feasts;
    QString fast; // empty: no fast that day
    bool remembrance = false;
    QStringList nameDays;
    QStringList events;
};

// Where the sun and moon come from: the sky module, loaded at the first call
// (or, for a test or a tool that links the sky itself, sky::SkyOfDay).
using SkySource = platform::Result<sky::SkyDay> (*)(const sky::City&, std::int32_t);
platform::Result<sky::SkyDay> SkyThroughModule(const sky::City& city, std::int32_t dayNumber);

// The sheet of a day number of the program's calendar (years 0..99999) for a city.
DaySheet MakeDaySheet(std::int32_t dayNumber, const sky::City& city, SkySource source = SkyThroughModule);

// The sheet as lines for people, as `--day` prints it and Ctrl+C copies it.
QStringList DaySheetLines(const DaySheet& sheet);

// The sheet as one JSON object (UTF-8, compact, with a line end), whose keys
// are a contract for scripts.
QByteArray DaySheetJson(const DaySheet& sheet);

// The sheet as sentences, each a whole one, for a screen reader.
QStringList DaySheetSentences(const DaySheet& sheet);

// A date of the command line, in the calendar in force: ДД.ММ.ГГГГ or
// ГГГГ-ММ-ДД, with a year of 1 to 5 digits. A date of the 1918 gap, a date
// that does not exist, or another form is refused in words.
platform::Result<std::int32_t> ParseSheetDate(const QString& text);

// A date as the JSON writes it: at least four digits of year, more above
// 9999, "-" before year 1 ("-0001-12-30").
QString IsoDateText(std::int32_t year, std::int32_t month, std::int32_t day);

// The city the sheet is for: the one remembered, while the list still has
// it, else the city of the system's time zone.
const sky::City& SheetCity();

// Remembers the user's choice of city for the next run.
platform::Status ChooseSheetCity(const sky::City& city);

// The reply to a name the list does not have: up to three names nearest to it.
QString UnknownCityText(const QString& typed);

} // namespace core
