#include "IcsEvents.h"

#include "TarvelIdentity.h"
#include "core/Text.h"

#include <array>
#include <cstdio>
#include <utility>

using engine::FeastKind;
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

} // namespace

platform::Status CheckIcsRange(int fromYear, int toYear) {
    if (fromYear < IcsFirstYear || fromYear > IcsLastYear || toYear < IcsFirstYear || toYear > IcsLastYear)
        return platform::Fail(QStringLiteral("Годы — от %1 до %2: даты iCalendar записываются по григорианскому "
                                             "календарю, где нет года 0, а год пишется четырьмя цифрами.")
                                  .arg(IcsFirstYear)
                                  .arg(IcsLastYear));
    if (fromYear > toYear)
        return platform::Fail(QStringLiteral("Начальный год (%1) позже конечного (%2).").arg(fromYear).arg(toYear));
    if (toYear - fromYear + 1 > IcsMaxYears)
        return platform::Fail(QStringLiteral("За один раз можно выгрузить не больше %1 лет, а выбрано %2.")
                                  .arg(IcsMaxYears)
                                  .arg(toYear - fromYear + 1));
    return {};
}

std::string IcsStampText(const QDateTime& moment) {
    const QDateTime utc = moment.toUTC();
    const int year = utc.date().year();
    // An invalid moment has no year (0) and is stamped as the first second.
    if (year > IcsLastYear) return "99991231T235959Z";
    if (year < IcsFirstYear) return "00010101T000000Z";
    const QDate date = utc.date();
    const QTime time = utc.time();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", year, date.month(), date.day(), time.hour(),
                  time.minute(), time.second());
    return text;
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

std::string IcsEventUid(const FeastRule& rule, std::int32_t churchYear) {
    return IcsEventUid(IcsRuleKey(rule), churchYear);
}

std::string IcsEventUid(std::string_view ruleKey, std::int32_t churchYear) {
    return std::string(ruleKey) + "-" + std::to_string(churchYear) + "@" + std::string(identity::UidDomain);
}
