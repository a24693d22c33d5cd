// The church year in words, as the Easter window lists it and the iCalendar
// export describes it: each feast's or fast's dates in the civil calendar and
// in the church's own, the style of a year's dates and what its dates cannot
// show. Both take their lines from here, so a date reads the same in either.
// Qt Core only: the export's module links it as the program does.
#pragma once

#include "engine/ChurchCalendar.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace core {

// The parts of a year's list, as a printed church calendar sets them apart:
// Пасха above all, the feasts by rank, the other named days, then the fasts,
// the weeks without fasting and the days of remembrance of the departed. The
// Easter window lists them all; the year page leaves out the other named days.
struct ChurchYearGroup {
    QString title;    // empty: the rows stand without a heading
    QString rowWords; // what a screen reader says after each row
    bool (*holds)(const engine::FeastRule& rule);
    bool onYearPage;  // whether the year page lists it under the months
};
const std::vector<ChurchYearGroup>& ChurchYearGroups();

// "7 января (25 декабря ст. ст.) — Рождество Христово": a line of a list
// printed on a page, without the weekdays, the church's own dates in brief
// in brackets where they are others.
QString OccurrencePageLine(const engine::FeastOccurrence& o, std::int32_t shownYear);

// A day past the calendar's end, said in words, never as a date of year 100000.
QString PastRangeText();

// "12 апреля", with the year when it is not `shownYear` or when `withYear`.
QString ChurchDateText(const engine::CivilDate& date, std::int32_t shownYear, bool withYear);

// "12 апреля, воскресенье – 18 апреля, суббота (30 марта – 5 апреля по старому
// стилю) — Name": the civil dates, the church's own where they differ, the name.
QString OccurrenceLine(const engine::FeastOccurrence& o, std::int32_t shownYear, bool withYear);

// In which style the dates of a year are given.
QString YearStyleLine(engine::YearStyle style);

// "Праздники и посты 2026 года".
QString ChurchYearTitle(std::int32_t year);

// What the dates cannot show: a feast or fast the year does not hold, and one
// it holds twice; one sentence each.
QStringList ChurchYearNotes(const engine::ChurchYearReport& report);

// The calendar's category of an event: «пост», «сплошная седмица»,
// «родительская суббота», or the feast's rank in words.
QString FeastCategory(const engine::FeastRule& rule);

// The event's description: "По церковному (юлианскому) календарю: с 15 ноября
// 2026 года по 24 декабря 2026 года."
QString ChurchDatesSentence(const engine::FeastOccurrence& o);

} // namespace core
