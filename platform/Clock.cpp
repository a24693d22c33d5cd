#include "Clock.h"

#include "engine/DayNumber.h"

namespace platform {

namespace {

QDate& FixedDate() {
    static QDate date;
    return date;
}

} // namespace

void SetClockForTesting(QDate date) { FixedDate() = date; }

Today ReadClock() {
    const QDate now = FixedDate().isValid() ? FixedDate() : QDate::currentDate();
    const engine::CivilDate d = engine::FromProlepticGregorian(now.year(), now.month(), now.day());
    // Qt counts Monday = 1 .. Sunday = 7; the program counts Sunday = 1.
    const std::int32_t weekday = now.dayOfWeek() % 7 + 1;
    return {d.year, d.month, d.day, weekday};
}

} // namespace platform
