#include "Clock.h"

#include "AppError.h"
#include "engine/CalendarRules.h"
#include "engine/DayNumber.h"
#include "engine/RussianWords.h"

#include <algorithm>

namespace platform {

namespace {

struct FixedClock {
    QDateTime now;
    qint64 stepPerRead = 0;
};

FixedClock& Fixed() {
    static FixedClock clock;
    return clock;
}

QDateTime Now() {
    FixedClock& fixed = Fixed();
    if (!fixed.now.isValid()) return QDateTime::currentDateTime();
    const QDateTime now = fixed.now;
    fixed.now = fixed.now.addMSecs(fixed.stepPerRead);
    return now;
}

// The clock counts 1 BC, 2 BC, ... as the years -1, -2, ...; the program
// counts them 0, -1, ...
std::int32_t ProgramYear(int clockYear) { return clockYear < 0 ? clockYear + 1 : clockYear; }


} // namespace

void SetClockForTesting(QDate date) {
    SetClockMomentForTesting(date.isValid() ? QDateTime(date, QTime(12, 0)) : QDateTime());
}

void SetClockMomentForTesting(const QDateTime& now, qint64 stepPerRead) { Fixed() = {now, stepPerRead}; }

Result<Today> ReadToday() {
    const QDate now = Now().date();
    const std::int32_t clockYear = ProgramYear(now.year());
    // Only a year in range reaches the engine, whose day numbers are made
    // for these years alone.
    if (clockYear < engine::MinYear || clockYear > engine::MaxYear)
        return Fail(QStringLiteral("Системные часы показывают %1, а календарь знает только годы с %2 по %3")
                        .arg(QString::fromStdString(engine::EraYearText(now.year())))
                        .arg(engine::MinYear)
                        .arg(engine::MaxYear));
    const engine::CivilDate date = engine::FromProlepticGregorian(clockYear, now.month(), now.day());
    // Qt counts Monday = 1 .. Sunday = 7; the program counts Sunday = 1.
    const std::int32_t weekday = now.dayOfWeek() % 7 + 1;
    return Today{date.year, date.month, date.day, weekday};
}

Today ReadClock() {
    Result<Today> today = ReadToday();
    if (!today) throw AppError(today.error());
    return *today;
}

QDateTime ReadClockUtc() { return Now().toUTC(); }

NextDay NextDayStart() {
    const QDateTime now = Fixed().now.isValid() ? Fixed().now : QDateTime::currentDateTime();
    // Not QDateTime(tomorrow, 00:00): where midnight is skipped that moment
    // does not exist, and the distance to it would be nothing. A day that the
    // zone leaves out whole (a zone moved across the date line) has no start
    // at all: the next day that has one is the one to wait for.
    QDate day = now.date().addDays(1);
    QDateTime start = day.startOfDay();
    for (int skipped = 0; !start.isValid() && skipped < 7; ++skipped) {
        day = day.addDays(1);
        start = day.startOfDay();
    }
    return {start, std::max<qint64>(1, now.msecsTo(start))};
}

} // namespace platform
