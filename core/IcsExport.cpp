#include "IcsExport.h"

#include "core/Text.h"

#include "engine/CalendarRules.h"
#include "engine/DayNumber.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>

#include <libical/ical.h>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

using engine::CivilDate;
using engine::FeastKind;
using engine::FeastOccurrence;
using engine::FeastRank;
using engine::FeastRule;

namespace {

std::string DayKey(const engine::ChurchDay& day) {
    if (day.fromEaster)
        return (day.offset < 0 ? "em" : "ep") + std::to_string(day.offset < 0 ? -day.offset : day.offset);
    const auto two = [](std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return "j" + two(day.month) + two(day.day);
}

std::string_view KindKey(FeastKind kind) {
    switch (kind) {
    case FeastKind::Feast: return "feast";
    case FeastKind::Fast: return "fast";
    case FeastKind::Week: return "week";
    case FeastKind::ParentalSaturday: return "parental";
    }
    return "rule";
}

// Russian letters in Latin ones, for a key that has to stay ASCII.
std::string Transliterated(std::string_view name) {
    static const std::array<std::pair<char32_t, const char*>, 33> letters{{
        {U'а', "a"}, {U'б', "b"}, {U'в', "v"}, {U'г', "g"}, {U'д', "d"}, {U'е', "e"}, {U'ё', "e"},
        {U'ж', "zh"}, {U'з', "z"}, {U'и', "i"}, {U'й', "j"}, {U'к', "k"}, {U'л', "l"}, {U'м', "m"},
        {U'н', "n"}, {U'о', "o"}, {U'п', "p"}, {U'р', "r"}, {U'с', "s"}, {U'т', "t"}, {U'у', "u"},
        {U'ф', "f"}, {U'х', "h"}, {U'ц', "c"}, {U'ч', "ch"}, {U'ш', "sh"}, {U'щ', "shch"}, {U'ъ', ""},
        {U'ы', "y"}, {U'ь', ""}, {U'э', "e"}, {U'ю', "yu"}, {U'я', "ya"},
    }};
    std::string key;
    for (const char32_t c : Q(name).toLower().toStdU32String()) {
        if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) {
            key += static_cast<char>(c);
            continue;
        }
        bool found = false;
        for (const auto& [letter, latin] : letters)
            if (letter == c) {
                key += latin;
                found = true;
            }
        if (!found && !key.empty() && key.back() != '-') key += '-';
    }
    while (!key.empty() && key.back() == '-') key.pop_back();
    return key;
}

std::string_view Category(const FeastRule& rule) {
    switch (rule.kind) {
    case FeastKind::Fast: return "пост";
    case FeastKind::Week: return "сплошная седмица";
    case FeastKind::ParentalSaturday: return "родительская суббота";
    case FeastKind::Feast: break;
    }
    switch (rule.rank) {
    case FeastRank::Pascha: return "праздник праздников";
    case FeastRank::Twelve: return "двунадесятый праздник";
    case FeastRank::Great: return "великий праздник";
    case FeastRank::Ordinary: break;
    }
    return "праздник";
}

// "По церковному (юлианскому) календарю: с 15 ноября 2026 года по 24 декабря 2026 года."
std::string ChurchDates(const FeastOccurrence& o) {
    const std::string first = engine::FullDateText(engine::JulianDateOf(o.first));
    std::string text = "По церковному (юлианскому) календарю: ";
    if (o.last == o.first) return text + first + ".";
    return text + "с " + first + " по " + engine::FullDateText(engine::JulianDateOf(o.last)) + ".";
}

// libical's own date type takes no year after 3000 (it writes such a date as
// zeros), while its text form takes every year iCalendar has: so each date is
// handed to libical as the text it is to write, and what libical made of it is
// read back. A value libical writes otherwise than given is refused, never
// written.
icalvalue* ValueOfText(icalvalue_kind kind, const std::string& text) {
    icalvalue* value = icalvalue_new_from_string(kind, text.c_str());
    if (!value) return nullptr;
    const std::unique_ptr<char, decltype(&icalmemory_free_buffer)> written(icalvalue_as_ical_string_r(value),
                                                                           &icalmemory_free_buffer);
    if (written && text == written.get()) return value;
    icalvalue_free(value);
    return nullptr;
}

std::string DateText(const CivilDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(date.year), static_cast<int>(date.month),
                  static_cast<int>(date.day));
    return text;
}

// An all-day date: null for a year iCalendar has not (libical would take year
// 0 and write it) and for a date libical reads as another day.
icalvalue* DateValue(const CivilDate& date) {
    if (date.year < IcsFirstYear || date.year > IcsLastYear) return nullptr;
    icalvalue* value = ValueOfText(ICAL_DATE_VALUE, DateText(date));
    if (!value) return nullptr;
    const icaltimetype read = icalvalue_get_date(value);
    if (read.is_date && read.year == date.year && read.month == date.month && read.day == date.day) return value;
    icalvalue_free(value);
    return nullptr;
}

icalproperty* PropertyOf(icalproperty_kind kind, icalvalue* value) {
    if (!value) return nullptr;
    icalproperty* property = icalproperty_new(kind);
    icalproperty_set_value(property, value);
    return property;
}

icalproperty* DateProperty(icalproperty_kind kind, const CivilDate& date) {
    icalproperty* property = PropertyOf(kind, DateValue(date));
    if (property) icalproperty_add_parameter(property, icalparameter_new_value(ICAL_VALUE_DATE));
    return property;
}

// Only the years matter here: any day of 1..9999 is taken by libical, and a
// day libical would not take fails the export in Event instead.
bool Representable(const FeastOccurrence& o) {
    return engine::GregorianDateOf(o.first).year >= IcsFirstYear &&
           engine::GregorianDateOf(o.last + 1).year <= IcsLastYear;
}

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The event, or null with the first date libical did not take in `refused`.
Component Event(const FeastOccurrence& o, const std::string& stamp, std::string& refused) {
    Component event(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    icalcomponent_add_property(event.get(), icalproperty_new_uid(IcsEventUid(*o.rule, o.churchYear).c_str()));
    // Dates of the day numbers read in the Gregorian calendar, whatever the
    // civil calendar of the year; the end is exclusive: the day after the last.
    const CivilDate start = engine::GregorianDateOf(o.first);
    const CivilDate end = engine::GregorianDateOf(o.last + 1);
    const std::pair<icalproperty*, std::string> dates[] = {
        {PropertyOf(ICAL_DTSTAMP_PROPERTY, ValueOfText(ICAL_DATETIME_VALUE, stamp)), stamp},
        {DateProperty(ICAL_DTSTART_PROPERTY, start), DateText(start)},
        {DateProperty(ICAL_DTEND_PROPERTY, end), DateText(end)},
    };
    refused.clear();
    for (const auto& [property, text] : dates) {
        if (property) icalcomponent_add_property(event.get(), property);
        else if (refused.empty()) refused = text;
    }
    if (!refused.empty()) return nullptr;
    icalcomponent_add_property(event.get(), icalproperty_new_summary(std::string(o.rule->name).c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_categories(std::string(Category(*o.rule)).c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_description(ChurchDates(o).c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}

// The system's own words are English in most sessions: say the common
// reasons in Russian and keep the system's words for the rest.
QString WhyNotCreated(const QString& path, const QSaveFile& file) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir()) return QStringLiteral("это папка");
    if (!folder.exists()) return QStringLiteral("папки «%1» нет").arg(folder.filePath());
    if (!folder.isDir()) return QStringLiteral("«%1» — не папка").arg(folder.filePath());
    if (!folder.isWritable()) return QStringLiteral("нет права записи в папку «%1»").arg(folder.filePath());
    return file.errorString();
}

} // namespace

QString IcsRangeError(int fromYear, int toYear) {
    if (fromYear < IcsFirstYear || fromYear > IcsLastYear || toYear < IcsFirstYear || toYear > IcsLastYear)
        return QStringLiteral("Годы — от %1 до %2: даты iCalendar записываются по григорианскому календарю, "
                              "где нет года 0, а год пишется четырьмя цифрами.")
            .arg(IcsFirstYear)
            .arg(IcsLastYear);
    if (fromYear > toYear)
        return QStringLiteral("Начальный год (%1) позже конечного (%2).").arg(fromYear).arg(toYear);
    if (toYear - fromYear + 1 > IcsMaxYears)
        return QStringLiteral("За один раз можно выгрузить не больше %1 лет, а выбрано %2.")
            .arg(IcsMaxYears)
            .arg(toYear - fromYear + 1);
    return {};
}

std::string IcsRuleKey(const FeastRule& rule) {
    const auto plainKey = [](const FeastRule& r) {
        std::string key = std::string(KindKey(r.kind)) + "-" + DayKey(r.first);
        if (r.last.fromEaster != r.first.fromEaster || r.last.offset != r.first.offset ||
            r.last.month != r.first.month || r.last.day != r.first.day)
            key += "-" + DayKey(r.last);
        return key;
    };
    std::string key = plainKey(rule);
    for (const FeastRule& other : engine::FeastRules())
        if (&other != &rule && plainKey(other) == key) return key + "-" + Transliterated(rule.name);
    return key;
}

std::string IcsStartProperty(const CivilDate& date) {
    icalproperty* property = DateProperty(ICAL_DTSTART_PROPERTY, date);
    if (!property) return {};
    const std::unique_ptr<char, decltype(&icalmemory_free_buffer)> text(icalproperty_as_ical_string_r(property),
                                                                        &icalmemory_free_buffer);
    icalproperty_free(property);
    return text ? std::string(text.get()) : std::string();
}

std::string IcsEventUid(const FeastRule& rule, std::int32_t churchYear) {
    return IcsRuleKey(rule) + "-" + std::to_string(churchYear) + "@tarvel-calendar";
}

bool WriteIcs(const QString& path, int fromYear, int toYear, QString* error,
              const std::function<bool(int done, int total)>& progress) {
    const auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    if (const QString why = IcsRangeError(fromYear, toYear); !why.isEmpty()) return fail(why);
    const int total = toYear - fromYear + 1;
    const QString cancelled = QStringLiteral("Экспорт отменён: файл не записан.");
    if (progress && !progress(0, total)) return fail(cancelled);

    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Tarvel//Tarvel Calendar//RU"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* name = icalproperty_new_x("Православный календарь");
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);

    const std::string stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toStdString();
    for (int year = fromYear; year <= toYear; ++year) {
        for (const FeastOccurrence& o : engine::FeastsOfCivilYear(year)) {
            // An occurrence across New Year is listed in both years: keep it once.
            if (year != fromYear && engine::DateFromDayNumber(o.first).year != year) continue;
            if (!Representable(o)) continue;
            std::string refused;
            Component event = Event(o, stamp, refused);
            // A date left out would lose the event, a date written as zeros
            // would put it nowhere: either way the file is not what was asked.
            if (!event)
                return fail(QStringLiteral("Не удалось составить календарь iCalendar: библиотека libical не приняла "
                                           "дату «%1» («%2»). Файл не записан.")
                                .arg(QString::fromStdString(refused), Q(o.rule->name)));
            icalcomponent_add_component(calendar.get(), event.release());
        }
        if (progress && !progress(year - fromYear + 1, total)) return fail(cancelled);
    }

    const std::unique_ptr<char, decltype(&icalmemory_free_buffer)> text(
        icalcomponent_as_ical_string_r(calendar.get()), &icalmemory_free_buffer);
    if (!text) return fail(QStringLiteral("Не удалось составить календарь iCalendar."));
    const QByteArray bytes(text.get());

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Не удалось создать файл «%1»: %2.").arg(path, WhyNotCreated(path, file)));
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("Не удалось записать файл «%1»: запись прервалась, возможно, на диске нет места (%2).")
                        .arg(path, file.errorString()));
    return true;
}
