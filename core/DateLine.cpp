#include "DateLine.h"

#include "core/Text.h"
#include "engine/RussianWords.h"

#include <algorithm>

QString DateLineText(int year, int month, int day, int weekday) {
    return QStringLiteral("Сегодня ") + QString::number(day) + Q(engine::MonthNamesGenitive[month]) +
           QString::number(year) + QStringLiteral(" года,") + Q(engine::WeekdayNames[weekday]);
}

DateLineWait NextDateLineWait(const QDateTime& nextStart, qint64 msecsAway, const QDateTime& awaited) {
    constexpr qint64 kLongestWait = 60 * 1000;
    constexpr qint64 kRetryWait = 5 * 1000;
    qint64 wait = std::min(msecsAway, kLongestWait);
    if (nextStart == awaited) wait = std::max(wait, kRetryWait);
    return {wait, msecsAway <= kLongestWait ? nextStart : QDateTime()};
}
