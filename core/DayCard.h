// What the year window tells of one day: the sentence a screen reader reads
// for it and the card shown beside the grid.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace core {

// «2 мая 2027 года, воскресенье, Пасха»: the date in the calendar in force,
// the weekday and every feast, fast and week of the day.
QString DaySentence(std::int32_t dayNumber);

// «через 3 дня», «5 дней назад», «сегодня», «завтра», «вчера».
QString DaysFromTodayText(std::int32_t dayNumber, std::int32_t today);

// The card, one line each: the date and weekday, the date in the other
// style, the distance from today, the feasts, the fast, the name days (those
// «О сегодняшнем дне» gives, headed by the church's old-style date) and the
// almanac's events of the calendar day.
QStringList DayCardLines(std::int32_t dayNumber, std::int32_t today);

} // namespace core
