#include "IcsWriter.h"

#include "core/ChurchYearText.h"
#include "core/Text.h"
#include "TarvelIdentity.h"

#include "engine/CalendarRules.h"
#include "engine/DayNumber.h"
#include "platform/SafeFile.h"


#include <libical/ical.h>

#include <cstdio>
#include <memory>
#include <utility>

using engine::CivilDate;
using engine::FeastKind;
using engine::FeastOccurrence;
using engine::FeastRule;

namespace {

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
    icalcomponent_add_property(event.get(), icalproperty_new_categories(core::FeastCategory(*o.rule).toUtf8().constData()));
    icalcomponent_add_property(event.get(), icalproperty_new_description(core::ChurchDatesSentence(o).toUtf8().constData()));
    icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}

} // namespace

std::string IcsStartProperty(const CivilDate& date) {
    icalproperty* property = DateProperty(ICAL_DTSTART_PROPERTY, date);
    if (!property) return {};
    const std::unique_ptr<char, decltype(&icalmemory_free_buffer)> text(icalproperty_as_ical_string_r(property),
                                                                        &icalmemory_free_buffer);
    icalproperty_free(property);
    return text ? std::string(text.get()) : std::string();
}

bool WriteIcsCalendar(const QString& path, int fromYear, int toYear, const QDateTime& stamp, QString* error,
                      const std::function<bool(int done, int total)>& progress) {
    const auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    if (const platform::Status range = CheckIcsRange(fromYear, toYear); !range) return fail(range.error());
    const int total = toYear - fromYear + 1;
    const QString cancelled = QStringLiteral("Экспорт отменён: файл не записан.");
    if (progress && !progress(0, total)) return fail(cancelled);

    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(std::string(identity::IcsProductId).c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* name = icalproperty_new_x("Православный календарь");
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);

    const std::string stampText = IcsStampText(stamp);
    for (int year = fromYear; year <= toYear; ++year) {
        for (const FeastOccurrence& o : engine::FeastsOfCivilYear(year)) {
            // An occurrence across New Year is listed in both years: keep it once.
            if (year != fromYear && engine::DateFromDayNumber(o.first).year != year) continue;
            if (!Representable(o)) continue;
            std::string refused;
            Component event = Event(o, stampText, refused);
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

    // A device that takes less than all fails the write with the system's reason.
    const platform::Status written = platform::WriteFileSafely(path, [&bytes](QIODevice& device) -> platform::Status {
        device.write(bytes);
        return {};
    });
    if (!written) return fail(written.error());
    return true;
}
