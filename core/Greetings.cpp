#include "Greetings.h"

#include "core/Text.h"
#include "engine/ChurchCalendar.h"
#include "engine/DayNumber.h"

#include <array>

namespace {

// Greetings, tested in this order; the first that holds is shown.
struct GreetingRow {
    bool (*holds)(int month, int day, int weekday);
    const char* text;
    const char* caption;
    GreetingTone tone;
};

const std::array<GreetingRow, 9> kGreetings{{
    {[](int m, int d, int) { return (m == 12 && d == 31) || (m == 1 && d < 3); }, "С Новым Годом!!!", " Праздники",
     GreetingTone::Festive},
    {[](int m, int d, int) { return m == 1 && d == 7; }, "Счастливого Рождества!", " Праздники", GreetingTone::Festive},
    {[](int m, int d, int) { return m == 3 && d == 8; }, "С Восьмым Марта!", " Праздники", GreetingTone::Festive},
    {[](int m, int d, int) { return m == 5 && d < 3; }, "Да здравствует 1 Мая!", " Праздники", GreetingTone::Festive},
    {[](int m, int d, int) { return m == 5 && d == 9; }, "С Днём Победы Вас!", " Праздники", GreetingTone::Festive},
    {[](int m, int d, int) { return m == 7 && d == 30; }, "С Днем Рождения Автора!", " Праздники",
     GreetingTone::Festive},
    {[](int, int d, int w) { return w == 6 && d == 13; }, "Пятница 13-е. Не самый хороший день.", " Праздники ???",
     GreetingTone::Ominous},
    {[](int m, int d, int) { return m == 6 && d == 28; }, "Сегодня День Конституции Украины!", " Праздники",
     GreetingTone::Festive},
    {[](int m, int d, int) { return m == 8 && d == 24; }, "Сегодня День Независимости Украины!", " Праздники",
     GreetingTone::Festive},
}};

} // namespace

std::optional<Greeting> FindGreeting(int month, int day, int weekday) {
    for (const GreetingRow& row : kGreetings)
        if (row.holds(month, day, weekday))
            return Greeting{QString::fromUtf8(row.text), QString::fromUtf8(row.caption), row.tone};
    return std::nullopt;
}

std::optional<Greeting> FindDayGreeting(int year, int month, int day, int weekday) {
    const std::int32_t dayNumber = engine::DayNumber(year, month, day);
    std::optional<Greeting> greeting = FindGreeting(month, day, weekday);
    // After 2100 7 January lies in the Nativity fast: the church's Christmas greets instead.
    if (greeting && month == 1 && day == 7 && !engine::ChristmasGreetedOnJanuarySeventh(year)) greeting.reset();
    const QString church = Q(engine::ChurchGreeting(dayNumber));
    if (church.isEmpty()) return greeting;
    // Both in the one box, the table's first.
    if (greeting) greeting->text += QLatin1Char('\r') + church;
    else greeting = Greeting{church, QStringLiteral(" Праздники"), GreetingTone::Festive};
    return greeting;
}
