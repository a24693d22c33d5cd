#include "IcsWriter.h"

#include "core/ChurchYearText.h"
#include "core/Text.h"
#include "TarvelIdentity.h"

#include "engine/CalendarRules.h"
#include "engine/DayNumber.h"
#include "platform/SafeFile.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using engine::CivilDate;
using engine::FeastKind;
using engine::FeastOccurrence;
using engine::FeastRule;

namespace {

// A text libical made, freed with its own allocator.
using IcalText = std::unique_ptr<char, decltype(&icalmemory_free_buffer)>;

// libical's own date type takes no year after 3000 (it writes such a date as
// zeros), while its text form takes every year iCalendar has: so each date is
// handed to libical as the text it is to write, and what libical made of it is
// read back. A value libical writes otherwise than given is refused, never
// written.
icalvalue* ValueOfText(icalvalue_kind kind, const std::string& text) {
    icalvalue* value = icalvalue_new_from_string(kind, text.c_str());
    if (!value) return nullptr;
    const IcalText written(icalvalue_as_ical_string_r(value), &icalmemory_free_buffer);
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

// What an event takes from its rule alone, made at the rule's first
// occurrence: the key compares the rule with every rule of the table, and a
// thousand years repeat each rule a thousand times.
struct RuleTexts {
    std::string uidKey;
    std::string summary;
    std::string category;
};

class RuleTextCache {
public:
    const RuleTexts& of(const FeastRule& rule) {
        const std::size_t index = static_cast<std::size_t>(&rule - engine::FeastRules().data());
        if (texts_.size() <= index) texts_.resize(engine::FeastRules().size());
        std::optional<RuleTexts>& texts = texts_.at(index);
        if (!texts)
            texts = RuleTexts{IcsRuleKey(rule), std::string(rule.name), core::FeastCategory(rule).toUtf8().toStdString()};
        return *texts;
    }

private:
    std::vector<std::optional<RuleTexts>> texts_;
};

QString RefusedDateText(const std::string& date, const FeastRule& rule) {
    return QStringLiteral("Не удалось составить календарь iCalendar: библиотека libical не приняла "
                          "дату «%1» («%2»). Файл не записан.")
        .arg(QString::fromStdString(date), Q(rule.name));
}

// The event, or why libical would not have it. `stamp` is the export's
// DTSTAMP, made once and copied into each event.
platform::Result<Component> Event(const FeastOccurrence& o, const RuleTexts& rule, icalproperty* stamp) {
    Component event(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    icalcomponent_add_property(event.get(), icalproperty_new_uid(IcsEventUid(rule.uidKey, o.churchYear).c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_clone(stamp));
    // Dates of the day numbers read in the Gregorian calendar, whatever the
    // civil calendar of the year; the end is exclusive: the day after the last.
    const CivilDate start = engine::GregorianDateOf(o.first);
    const CivilDate end = engine::GregorianDateOf(o.last + 1);
    for (const auto& [kind, date] : {std::pair{ICAL_DTSTART_PROPERTY, start}, std::pair{ICAL_DTEND_PROPERTY, end}}) {
        icalproperty* property = DateProperty(kind, date);
        if (!property) return platform::Fail(RefusedDateText(DateText(date), *o.rule));
        icalcomponent_add_property(event.get(), property);
    }
    icalcomponent_add_property(event.get(), icalproperty_new_summary(rule.summary.c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_categories(rule.category.c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_description(core::ChurchDatesSentence(o).toUtf8().constData()));
    icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}

// The calendar's own lines, before its events and after them, as libical
// writes a calendar that holds none: the events are written one by one
// between the two, so that the whole calendar is never held at once.
struct CalendarFrame {
    std::string head;
    std::string tail;
};

std::optional<CalendarFrame> Frame() {
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(std::string(identity::IcsProductId).c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* name = icalproperty_new_x("Православный календарь");
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);
    const IcalText text(icalcomponent_as_ical_string_r(calendar.get()), &icalmemory_free_buffer);
    if (!text) return std::nullopt;
    const std::string whole(text.get());
    const std::size_t end = whole.rfind("END:VCALENDAR");
    if (end == std::string::npos) return std::nullopt;
    return CalendarFrame{whole.substr(0, end), whole.substr(end)};
}

} // namespace

std::string IcsStartProperty(const CivilDate& date) {
    icalproperty* property = DateProperty(ICAL_DTSTART_PROPERTY, date);
    if (!property) return {};
    const IcalText text(icalproperty_as_ical_string_r(property), &icalmemory_free_buffer);
    icalproperty_free(property);
    return text ? std::string(text.get()) : std::string();
}

platform::Result<int> WriteIcsCalendar(const QString& path, int fromYear, int toYear, const QDateTime& stamp,
                                       const std::function<bool(int done, int total)>& progress) {
    if (const platform::Status range = CheckIcsRange(fromYear, toYear); !range) return platform::Fail(range.error());
    const int total = toYear - fromYear + 1;
    const QString cancelled = QStringLiteral("Экспорт отменён: файл не записан.");
    if (progress && !progress(0, total)) return platform::Fail(cancelled);

    const QString unmade = QStringLiteral("Не удалось составить календарь iCalendar.");
    const std::optional<CalendarFrame> frame = Frame();
    if (!frame) return platform::Fail(unmade);
    const std::string stampText = IcsStampText(stamp);
    const std::unique_ptr<icalproperty, decltype(&icalproperty_free)> stampProperty(
        PropertyOf(ICAL_DTSTAMP_PROPERTY, ValueOfText(ICAL_DATETIME_VALUE, stampText)), &icalproperty_free);
    if (!stampProperty)
        return platform::Fail(QStringLiteral("Не удалось составить календарь iCalendar: библиотека libical не "
                                             "приняла время выгрузки «%1». Файл не записан.")
                                  .arg(QString::fromStdString(stampText)));

    // Each event goes to the file as soon as it is made, and is gone before
    // the next: a thousand years hold one event in memory, not 46 000. A
    // failure half way (a date libical refuses, a cancel, a full disk) leaves
    // no file, as the safe writer promises.
    int events = 0;
    const platform::Status written = platform::WriteFileSafely(path, [&](QIODevice& device) -> platform::Status {
        // A device that takes less than all has kept the system's reason,
        // which the safe writer gives in place of these words.
        const auto put = [&device](const char* text, qint64 size) { return device.write(text, size) == size; };
        const platform::Status stopped = platform::Fail(QStringLiteral("Не удалось записать календарь iCalendar."));
        if (!put(frame->head.data(), qint64(frame->head.size()))) return stopped;
        RuleTextCache rules;
        for (int year = fromYear; year <= toYear; ++year) {
            for (const FeastOccurrence& o : engine::FeastsOfCivilYear(year)) {
                // An occurrence across New Year is listed in both years: keep it once.
                if (year != fromYear && engine::DateFromDayNumber(o.first).year != year) continue;
                if (!Representable(o)) continue;
                // A date left out would lose the event, a date written as zeros
                // would put it nowhere: either way the file is not what was asked.
                const platform::Result<Component> event = Event(o, rules.of(*o.rule), stampProperty.get());
                if (!event) return platform::Fail(event.error());
                const IcalText text(icalcomponent_as_ical_string_r(event->get()), &icalmemory_free_buffer);
                if (!text) return platform::Fail(unmade);
                if (!put(text.get(), qint64(std::strlen(text.get())))) return stopped;
                ++events;
            }
            if (progress && !progress(year - fromYear + 1, total)) return platform::Fail(cancelled);
        }
        if (!put(frame->tail.data(), qint64(frame->tail.size()))) return stopped;
        return {};
    });
    if (!written) return platform::Fail(written.error());
    return events;
}
