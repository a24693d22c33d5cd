#include "DaySheet.h"

#include "core/Text.h"
#include "almanac/Almanac.h"
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "engine/DayNumber.h"
#include "engine/RussianWords.h"
#include "platform/Module.h"
#include "platform/Settings.h"
#include "sky/SkyModule.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <cstdlib>

namespace core {

namespace {

QString TwoDigits(std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

// «07:30» of a length of time, rounded to the minute.
QString HoursMinutesOf(std::int64_t seconds) {
    const std::int64_t minutes = (seconds + 30) / 60;
    return TwoDigits(minutes / 60) + u':' + TwoDigits(minutes % 60);
}

// The same in words for a listener: «7 ч 30 мин».
QString SpokenLength(std::int64_t seconds) {
    const std::int64_t minutes = (seconds + 30) / 60;
    return QStringLiteral("%1 ч %2 мин").arg(minutes / 60).arg(minutes % 60);
}

// The clock's offset as ISO 8601 writes it: «+03:00», and the seconds of a
// local mean time too («+02:30:17»).
QString OffsetText(int offsetSeconds) {
    const int magnitude = std::abs(offsetSeconds);
    QString text = (offsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+")) + TwoDigits(magnitude / 3600) +
                   u':' + TwoDigits(magnitude / 60 % 60);
    if (magnitude % 60) text += u':' + TwoDigits(magnitude % 60);
    return text;
}

// The local date and minute of a moment, rounded to the nearest minute as
// the sheet shows every time.
struct LocalMinute {
    engine::CivilDate date; // proleptic Gregorian, as the zone's clocks show it
    QString time;           // «HH:MM»
};

LocalMinute MinuteOf(const sky::LocalMoment& moment) {
    const QDateTime at = moment.Local().addSecs(30);
    const QDate date = at.date();
    const QTime time = at.time();
    // QDate has no year 0: its year -1 is the astronomers' year 0.
    return {{date.year() < 0 ? date.year() + 1 : date.year(), date.month(), date.day()},
            TwoDigits(time.hour()) + u':' + TwoDigits(time.minute())};
}

// «2027-01-07T23:24+03:00».
QString IsoMomentText(const sky::LocalMoment& moment) {
    const LocalMinute minute = MinuteOf(moment);
    return IsoDateText(minute.date.year, minute.date.month, minute.date.day) + u'T' + minute.time +
           OffsetText(moment.offsetSeconds);
}

// «20 мая 2027 года в 13:59», in the calendar in force on that day.
QString MomentWords(const sky::LocalMoment& moment) {
    const LocalMinute minute = MinuteOf(moment);
    const engine::CivilDate inForce =
        engine::FromProlepticGregorian(minute.date.year, minute.date.month, minute.date.day);
    return Q(engine::EraDateText(inForce)) + QStringLiteral(" в ") + minute.time;
}

QStringList NameDayList(std::string_view text) {
    QString names = Q(text).trimmed();
    if (names.endsWith(u'.')) names.chop(1);
    if (names.isEmpty() || names == QStringLiteral("нет")) return {};
    return names.split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// The almanac writes a day's events as one text of sentences. A sentence ends
// at a full stop and a blank, but not after an initial or a one-letter
// abbreviation («М.А.Балакирев», «г. Москва»).
QStringList EventSentences(std::string_view text) {
    static const QRegularExpression end(QStringLiteral("(?<=[^\\s.]{2}\\.)\\s+(?=[\"«0-9A-ZА-ЯЁ])"));
    QStringList sentences;
    for (const QString& part : Q(text).trimmed().split(end, Qt::SkipEmptyParts)) sentences << part.trimmed();
    return sentences;
}

// «4-й».
QString MasculineOrdinal(std::int32_t n) { return QString::number(n) + QStringLiteral("-й"); }

QString DayOfYearText(const DaySheet& sheet) {
    const QString ordinal = MasculineOrdinal(sheet.dayOfYear) + QStringLiteral(" день года");
    if (sheet.daysLeft == 0) return ordinal + QStringLiteral(", последний");
    return ordinal + QStringLiteral(", до конца года %1 %2").arg(sheet.daysLeft).arg(Q(engine::DaysWord(sheet.daysLeft)));
}

QString DateLine(const DaySheet& sheet) {
    return Q(engine::EraDateText({sheet.year, sheet.month, sheet.day})) + QStringLiteral(", ") +
           Q(engine::WeekdayName(sheet.weekday));
}

QString OtherStyleLine(const DaySheet& sheet) {
    if (sheet.julian)
        return QStringLiteral("По новому стилю: ") +
               Q(engine::EraDateText(engine::GregorianDateOf(sheet.dayNumber)));
    return QStringLiteral("По старому стилю: ") + Q(engine::EraDateText(engine::JulianDateOf(sheet.dayNumber)));
}

QString ClockLine(const DaySheet& sheet) {
    QString line = QStringLiteral("Город: %1").arg(sheet.city.name);
    if (!sheet.sky) return line;
    if (sheet.sky->meanTime)
        return line + QStringLiteral(", время местное среднее (поясного времени тогда ещё не было)");
    return line + QStringLiteral(", время местное, UTC%1").arg(OffsetText(sheet.sky->midnight.offsetSeconds));
}

QString SunLine(const sky::SunDay& sun) {
    if (sun.polar == sky::Polar::Day) return QStringLiteral("Солнце не заходит");
    if (sun.polar == sky::Polar::Night) return QStringLiteral("Солнце не восходит");
    QString line = sun.rise ? QStringLiteral("Восход ") + sun.rise->HoursMinutes() : QStringLiteral("Восхода нет");
    line += sun.set ? QStringLiteral(", заход ") + sun.set->HoursMinutes() : QStringLiteral(", захода нет");
    if (sun.dayLengthSeconds) line += QStringLiteral(", долгота дня ") + HoursMinutesOf(*sun.dayLengthSeconds);
    return line;
}

QString TwilightLine(const sky::SunDay& sun) {
    return (sun.dawn ? QStringLiteral("Рассвет ") + sun.dawn->HoursMinutes() : QStringLiteral("Рассвета нет")) +
           (sun.dusk ? QStringLiteral(", сумерки ") + sun.dusk->HoursMinutes() : QStringLiteral(", сумерек нет"));
}

QString MoonLine(const sky::MoonDay& moon) {
    return QStringLiteral("Луна: %1, освещено %2%").arg(sky::PhaseName(moon.phase)).arg(moon.illumination);
}

QString MoonRiseLine(const sky::MoonDay& moon) {
    return (moon.rise ? QStringLiteral("Восход луны ") + moon.rise->HoursMinutes()
                      : QStringLiteral("Восхода луны нет")) +
           (moon.set ? QStringLiteral(", заход луны ") + moon.set->HoursMinutes()
                     : QStringLiteral(", захода луны нет"));
}

QString NextPhaseLine(const sky::MoonDay& moon) {
    return QStringLiteral("Ближайшая фаза: %1, %2").arg(sky::PhaseName(moon.nextPhase), MomentWords(moon.nextPhaseAt));
}

QJsonValue TimeValue(const std::optional<sky::LocalMoment>& moment) {
    return moment ? QJsonValue(moment->HoursMinutes()) : QJsonValue(QJsonValue::Null);
}

QJsonValue SunJson(const std::optional<sky::SkyDay>& sky) {
    if (!sky) return QJsonValue::Null;
    const sky::SunDay& sun = sky->sun;
    QJsonObject object{
        {QStringLiteral("dawn"), TimeValue(sun.dawn)},
        {QStringLiteral("rise"), TimeValue(sun.rise)},
        {QStringLiteral("set"), TimeValue(sun.set)},
        {QStringLiteral("dusk"), TimeValue(sun.dusk)},
        {QStringLiteral("day_length"), sun.dayLengthSeconds ? QJsonValue(HoursMinutesOf(*sun.dayLengthSeconds))
                                                            : QJsonValue(QJsonValue::Null)},
    };
    switch (sun.polar) {
    case sky::Polar::Day: object.insert(QStringLiteral("polar"), QStringLiteral("day")); break;
    case sky::Polar::Night: object.insert(QStringLiteral("polar"), QStringLiteral("night")); break;
    case sky::Polar::None: object.insert(QStringLiteral("polar"), QJsonValue::Null); break;
    }
    return object;
}

QJsonValue MoonJson(const std::optional<sky::SkyDay>& sky) {
    if (!sky) return QJsonValue::Null;
    const sky::MoonDay& moon = sky->moon;
    return QJsonObject{
        {QStringLiteral("phase"), sky::PhaseName(moon.phase)},
        {QStringLiteral("illumination"), moon.illumination},
        {QStringLiteral("rise"), TimeValue(moon.rise)},
        {QStringLiteral("set"), TimeValue(moon.set)},
        {QStringLiteral("next_phase"),
         QJsonObject{{QStringLiteral("name"), sky::PhaseName(moon.nextPhase)},
                     {QStringLiteral("at"), IsoMomentText(moon.nextPhaseAt)}}},
    };
}

} // namespace

platform::Result<sky::SkyDay> SkyThroughModule(const sky::City& city, std::int32_t dayNumber) {
    const platform::Result<SkyModuleInterface*> module = platform::LoadModule<SkyModuleInterface>(SkyModuleName);
    if (!module)
        return platform::Fail(QStringLiteral("Солнце и луна не рассчитаны: не удалось загрузить модуль %1.")
                                  .arg(module.error()));
    return module.value()->Day(city, dayNumber);
}

QString IsoDateText(std::int32_t year, std::int32_t month, std::int32_t day) {
    QString text = QStringLiteral("%1").arg(std::abs(year), 4, 10, QChar(u'0'));
    if (year < 0) text.prepend(u'-');
    return text + u'-' + TwoDigits(month) + u'-' + TwoDigits(day);
}

DaySheet MakeDaySheet(std::int32_t dayNumber, const sky::City& city, SkySource source) {
    DaySheet sheet;
    sheet.dayNumber = dayNumber;
    const engine::CivilDate date = engine::DateFromDayNumber(dayNumber);
    sheet.year = date.year;
    sheet.month = date.month;
    sheet.day = date.day;
    sheet.julian = engine::IsJulianDate(date.year, date.month);
    const engine::CivilDate gregorian = engine::GregorianDateOf(dayNumber);
    sheet.gregorianYear = gregorian.year;
    sheet.gregorianMonth = gregorian.month;
    sheet.gregorianDay = gregorian.day;
    sheet.weekday = engine::WeekdayOfNumber(dayNumber);
    sheet.dayOfYear = dayNumber - engine::DayNumber(date.year, 1, 1) + 1;
    sheet.daysLeft = engine::DayNumber(date.year, 12, 31) - dayNumber;
    if (!sheet.julian) sheet.isoWeek = QDate(gregorian.year, gregorian.month, gregorian.day).weekNumber();
    sheet.city = city;
    if (platform::Result<sky::SkyDay> sky = source(city, dayNumber)) sheet.sky = std::move(sky).value();
    else sheet.skyMissing = sky.error();

    const engine::ChurchDayFacts church = engine::ChurchDayOf(dayNumber);
    sheet.churchWeek = Q(church.week);
    sheet.tone = church.tone;
    for (const engine::FeastRule* rule : church.feasts) sheet.feasts << Q(rule->name);
    if (church.fast) sheet.fast = Q(*church.fast);
    sheet.remembrance = church.remembrance;
    sheet.nameDays = NameDayList(almanac::NameDaysOfDay(dayNumber));
    sheet.events = EventSentences(almanac::EventText(date.month, date.day));
    return sheet;
}

QStringList DaySheetLines(const DaySheet& sheet) {
    QStringList lines{DateLine(sheet), OtherStyleLine(sheet), DayOfYearText(sheet)};
    if (sheet.isoWeek) lines << QStringLiteral("Неделя по ISO: %1").arg(*sheet.isoWeek);
    lines << ClockLine(sheet);
    if (sheet.sky) {
        lines << SunLine(sheet.sky->sun) << TwilightLine(sheet.sky->sun) << MoonLine(sheet.sky->moon)
              << MoonRiseLine(sheet.sky->moon) << NextPhaseLine(sheet.sky->moon);
    } else {
        lines << sheet.skyMissing;
    }
    // On a feast that names its own day (Пасха) the week's name is the feast's: said once.
    if (!sheet.churchWeek.isEmpty() && !sheet.feasts.contains(sheet.churchWeek)) lines << sheet.churchWeek;
    if (sheet.tone) lines << QStringLiteral("Глас %1").arg(*sheet.tone);
    if (!sheet.feasts.isEmpty()) lines << QStringLiteral("Праздник: ") + sheet.feasts.join(QStringLiteral(", "));
    if (!sheet.fast.isEmpty()) lines << QStringLiteral("Пост: ") + sheet.fast;
    if (sheet.remembrance) lines << QStringLiteral("День поминовения усопших");
    lines << QStringLiteral("Именины: ") +
                 (sheet.nameDays.isEmpty() ? QStringLiteral("нет") : sheet.nameDays.join(QStringLiteral(", ")));
    if (!sheet.events.isEmpty()) lines << QStringLiteral("События: ") + sheet.events.join(u' ');
    return lines;
}

QByteArray DaySheetJson(const DaySheet& sheet) {
    QJsonArray feasts, nameDays, events;
    for (const QString& name : sheet.feasts) feasts << name;
    for (const QString& name : sheet.nameDays) nameDays << name;
    for (const QString& sentence : sheet.events) events << sentence;
    const QJsonObject object{
        {QStringLiteral("date"), IsoDateText(sheet.year, sheet.month, sheet.day)},
        {QStringLiteral("calendar"), sheet.julian ? QStringLiteral("julian") : QStringLiteral("gregorian")},
        {QStringLiteral("gregorian"), IsoDateText(sheet.gregorianYear, sheet.gregorianMonth, sheet.gregorianDay)},
        {QStringLiteral("weekday"), Q(engine::WeekdayName(sheet.weekday))},
        {QStringLiteral("day_of_year"), sheet.dayOfYear},
        {QStringLiteral("days_left"), sheet.daysLeft},
        {QStringLiteral("iso_week"), sheet.isoWeek ? QJsonValue(*sheet.isoWeek) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("city"),
         QJsonObject{{QStringLiteral("name"), sheet.city.name},
                     {QStringLiteral("latitude"), sheet.city.latitude},
                     {QStringLiteral("longitude"), sheet.city.longitude},
                     {QStringLiteral("zone"), QString::fromLatin1(sheet.city.zone)}}},
        {QStringLiteral("sun"), SunJson(sheet.sky)},
        {QStringLiteral("moon"), MoonJson(sheet.sky)},
        {QStringLiteral("church"),
         QJsonObject{{QStringLiteral("week"), sheet.churchWeek},
                     {QStringLiteral("tone"), sheet.tone ? QJsonValue(*sheet.tone) : QJsonValue(QJsonValue::Null)},
                     {QStringLiteral("feasts"), feasts},
                     {QStringLiteral("fast"), sheet.fast.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(sheet.fast)},
                     {QStringLiteral("remembrance"), sheet.remembrance}}},
        {QStringLiteral("name_days"), nameDays},
        {QStringLiteral("events"), events},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QStringList DaySheetSentences(const DaySheet& sheet) {
    QStringList sentences{DateLine(sheet) + u'.', OtherStyleLine(sheet).replace(QStringLiteral(": "), QStringLiteral(" ")) + u'.',
                          DayOfYearText(sheet) + u'.'};
    if (sheet.isoWeek) sentences << QStringLiteral("Неделя номер %1 по ISO.").arg(*sheet.isoWeek);
    sentences << ClockLine(sheet).replace(QStringLiteral("Город: "), QStringLiteral("Город ")) + u'.';
    if (sheet.sky) {
        const sky::SunDay& sun = sheet.sky->sun;
        QString sunSentence = SunLine(sun);
        // A listener hears a length as hours and minutes, not as a time of day.
        if (sun.dayLengthSeconds)
            sunSentence.replace(HoursMinutesOf(*sun.dayLengthSeconds), SpokenLength(*sun.dayLengthSeconds));
        sentences << sunSentence + u'.' << TwilightLine(sun) + u'.' << MoonLine(sheet.sky->moon) + u'.'
                  << MoonRiseLine(sheet.sky->moon) + u'.'
                  << NextPhaseLine(sheet.sky->moon).replace(QStringLiteral(": "), QStringLiteral(" — ")) + u'.';
    } else {
        sentences << sheet.skyMissing;
    }
    if (!sheet.churchWeek.isEmpty() && !sheet.feasts.contains(sheet.churchWeek)) sentences << sheet.churchWeek + u'.';
    if (sheet.tone) sentences << QStringLiteral("Глас %1.").arg(*sheet.tone);
    if (!sheet.feasts.isEmpty()) sentences << QStringLiteral("Праздник: ") + sheet.feasts.join(QStringLiteral(", ")) + u'.';
    if (!sheet.fast.isEmpty()) sentences << QStringLiteral("Пост: ") + sheet.fast + u'.';
    if (sheet.remembrance) sentences << QStringLiteral("День поминовения усопших.");
    sentences << (sheet.nameDays.isEmpty() ? QStringLiteral("Именин нет.")
                                           : QStringLiteral("Именины: ") + sheet.nameDays.join(QStringLiteral(", ")) + u'.');
    sentences << sheet.events;
    return sentences;
}

platform::Result<std::int32_t> ParseSheetDate(const QString& text) {
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,5})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{1,5})-(\\d{1,2})-(\\d{1,2})$"));
    int year = 0, month = 0, day = 0;
    if (const QRegularExpressionMatch match = dotted.match(text); match.hasMatch()) {
        day = match.captured(1).toInt();
        month = match.captured(2).toInt();
        year = match.captured(3).toInt();
    } else if (const QRegularExpressionMatch match = iso.match(text); match.hasMatch()) {
        year = match.captured(1).toInt();
        month = match.captured(2).toInt();
        day = match.captured(3).toInt();
    } else {
        return platform::Fail(QStringLiteral("неверная дата «%1»: нужно ДД.ММ.ГГГГ или ГГГГ-ММ-ДД").arg(text));
    }
    if (engine::IsInSwitchGap(year, month, day) && day >= 1)
        return platform::Fail(QStringLiteral("даты «%1» не было: за 31 января 1918 года сразу последовало 14 февраля")
                                  .arg(text));
    if (!engine::IsValidDate(year, month, day))
        return platform::Fail(QStringLiteral("даты «%1» нет в календаре").arg(text));
    return engine::DayNumber(year, month, day);
}

const sky::City& SheetCity() {
    if (const sky::City* remembered = sky::CityNamed(platform::RememberedCity())) return *remembered;
    return sky::DefaultCity();
}

platform::Status ChooseSheetCity(const sky::City& city) { return platform::RememberCity(city.name); }

QString UnknownCityText(const QString& typed) {
    QStringList names;
    for (const sky::City* city : sky::NearestCities(typed, 3)) names << city->name;
    return QStringLiteral("города «%1» нет в списке; ближе всего: %2").arg(typed, names.join(QStringLiteral(", ")));
}

} // namespace core
