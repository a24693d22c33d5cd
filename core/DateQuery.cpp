#include "DateQuery.h"

#include "core/Text.h"
#include "almanac/Almanac.h"
#include "engine/ChurchCalendar.h"
#include "engine/DayNumber.h"
#include "engine/RussianWords.h"

void PutToday(engine::TDateState& state, const platform::Today& today) {
    state.TodayYear = today.year;
    state.TodayMonth = static_cast<std::uint16_t>(today.month);
    state.TodayDay = static_cast<std::uint16_t>(today.day);
    state.TodayWeekday = static_cast<std::uint16_t>(today.weekday);
}

engine::TDateState QueryDates(const platform::Today& today, const GivenDate& given) {
    engine::TDateState state;
    PutToday(state, today);
    state.EntryYear = given.year;
    state.EntryMonth = given.month;
    state.EntryDay = given.day;
    return engine::RunQuery(state);
}

QString WeekdayAnswerText(const QString& dayField, int month, const QString& yearField, int weekday) {
    return dayField + Q(engine::MonthNamesGenitive[month]) + yearField + QStringLiteral(" года, день недели -") +
           Q(engine::WeekdayNames[weekday]);
}

QString TodayBoxText(const platform::Today& today) {
    const int month = today.month;
    const int day = today.day;
    const std::int32_t dayNumber = engine::DayNumber(today.year, month, day);
    QString text = QStringLiteral("Именинники: ") + Q(almanac::NameDaysOfDay(dayNumber)) + QLatin1Char('\r') +
                   Q(almanac::EventText(month, day));
    const std::string church = engine::ChurchDayLine(dayNumber);
    if (!church.empty()) text += QLatin1Char('\r') + Q(church);
    return text;
}

QString SwitchGapText() {
    return QStringLiteral(" В связи с переходом на григорианский календарь,\r"
                          "дни с 1 по 13 февраля 1918 года не употребляются.\r"
                          "Введите новую дату.");
}

QString SwitchGapLine() {
    // The first two lines joined; the third asks the dialog's user again.
    QString line = SwitchGapText().section(QLatin1Char('\r'), 0, 1).replace(QLatin1Char('\r'), QLatin1Char(' '));
    line = line.trimmed();
    if (line.endsWith(QLatin1Char('.'))) line.chop(1);
    line[0] = line[0].toLower();
    return line;
}

QString DaysAnswerText(const engine::TDateState& state) {
    const QString count = QString::number(state.DayCount);
    return state.EntryIsLater == 1
               ? QStringLiteral("До указанной даты ") + count + QStringLiteral(" дней (дня).")
               : QStringLiteral("С указанного момента прошло ") + count + QStringLiteral(" дней (дня).");
}
