// The main window's line of today's date.
#pragma once

#include <QDateTime>
#include <QString>

// "Сегодня 14 декабря 2024 года, суббота." for the date and its weekday
// (1 = Sunday .. 7 = Saturday).
QString DateLineText(int year, int month, int day, int weekday);

// When the date line looks at the clock again: at the start of the next day
// (`nextStart`, `msecsAway` from now), but never more than a minute from now,
// so that a machine that slept through midnight, or a clock set by hand, is
// seen within a minute of it. A wake that finds the awaited day not begun yet
// (a clock set back, or one that stands still) waits a few seconds at least,
// so that the timer never spins, whatever the clock does. `awaited` is the day
// start the last wait was for; the answer's is the one this wait is for
// (none when the wait ends before the day starts).
struct DateLineWait {
    qint64 msecs;
    QDateTime awaited;
};
DateLineWait NextDateLineWait(const QDateTime& nextStart, qint64 msecsAway, const QDateTime& awaited);
