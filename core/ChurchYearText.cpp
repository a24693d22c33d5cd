#include "ChurchYearText.h"

#include "core/Text.h"
#include "engine/CalendarRules.h"
#include "engine/RussianWords.h"

using engine::CivilDate;
using engine::FeastKind;
using engine::FeastOccurrence;

namespace core {

namespace {

QString DateOf(const CivilDate& date) { return Q(engine::EraDateText(date)); }

// "12 апреля, воскресенье"; a day past the calendar's end in words.
QString ShownDate(std::int32_t dayNumber, std::int32_t shownYear, bool withYear) {
    if (engine::IsPastRange(dayNumber)) return PastRangeText();
    return ChurchDateText(engine::DateFromDayNumber(dayNumber), shownYear, withYear) + QStringLiteral(", ") +
           Q(engine::WeekdayName(engine::WeekdayOfNumber(dayNumber)));
}

// The church's own date of a fixed feast or fast, where the civil date is
// another: "25 декабря 2025 года по старому стилю".
QString JulianDates(const FeastOccurrence& o, bool withYear) {
    if (o.rule->first.fromEaster) return {};
    const CivilDate first = engine::JulianDateOf(o.first);
    const CivilDate last = engine::JulianDateOf(o.last);
    if (first == engine::DateFromDayNumber(o.first) && (engine::IsPastRange(o.last) || last == engine::DateFromDayNumber(o.last)))
        return {};
    const std::int32_t civilYear = engine::IsPastRange(o.first) ? engine::MaxYear : engine::DateFromDayNumber(o.first).year;
    QString text = ChurchDateText(first, civilYear, withYear);
    if (o.last != o.first) text += QStringLiteral(" – ") + ChurchDateText(last, civilYear, withYear);
    return text + QLatin1Char(' ') + Q(engine::OldStyle);
}

// The date, or the first and the last day, then the church date in brackets.
QString OccurrenceDates(const FeastOccurrence& o, std::int32_t shownYear, bool withYear) {
    QString dates = ShownDate(o.first, shownYear, withYear);
    if (o.last != o.first) dates += QStringLiteral(" – ") + ShownDate(o.last, shownYear, withYear);
    const QString julian = JulianDates(o, withYear);
    if (!julian.isEmpty()) dates += QStringLiteral(" (") + julian + QLatin1Char(')');
    return dates;
}

// The date, or the first and the last day, without weekdays.
QString PageDates(const FeastOccurrence& o, std::int32_t shownYear) {
    auto one = [shownYear](std::int32_t day) {
        return engine::IsPastRange(day) ? PastRangeText() : ChurchDateText(engine::DateFromDayNumber(day), shownYear, false);
    };
    QString dates = one(o.first);
    if (o.last != o.first) dates += QStringLiteral(" – ") + one(o.last);
    // The church's own dates in brief, as wall calendars print them: «(25 декабря ст. ст.)».
    if (!o.rule->first.fromEaster && !JulianDates(o, false).isEmpty()) {
        auto julian = [](std::int32_t day) {
            const CivilDate date = engine::JulianDateOf(day);
            return Q(engine::DayMonthText(date.day, date.month));
        };
        dates += QStringLiteral(" (") + julian(o.first);
        if (o.last != o.first && !engine::IsPastRange(o.last)) dates += QStringLiteral(" – ") + julian(o.last);
        dates += QStringLiteral(" ст. ст.)");
    }
    return dates;
}

// "28 ноября 2025 года – 6 января", or the one day.
QString NoteDates(const FeastOccurrence& o, std::int32_t year) {
    auto one = [year](std::int32_t day) {
        return engine::IsPastRange(day) ? PastRangeText() : ChurchDateText(engine::DateFromDayNumber(day), year, false);
    };
    return o.last == o.first ? one(o.first) : one(o.first) + QStringLiteral(" – ") + one(o.last);
}

} // namespace

QString PastRangeText() { return QStringLiteral("после 31 декабря 99999 года, за пределами календаря"); }

QString ChurchDateText(const CivilDate& date, std::int32_t shownYear, bool withYear) {
    return withYear || date.year != shownYear ? DateOf(date) : Q(engine::DayMonthText(date.day, date.month));
}

QString OccurrenceLine(const FeastOccurrence& o, std::int32_t shownYear, bool withYear) {
    return OccurrenceDates(o, shownYear, withYear) + QStringLiteral(" — ") + Q(o.rule->name);
}

QString OccurrencePageLine(const FeastOccurrence& o, std::int32_t shownYear) {
    return PageDates(o, shownYear) + QStringLiteral(" — ") + Q(o.rule->name);
}

const std::vector<ChurchYearGroup>& ChurchYearGroups() {
    using engine::FeastRank;
    using engine::FeastRule;
    // The feasts of a rank together: «Двунадесятые праздники».
    auto rankTitle = [](FeastRank rank) {
        return Capitalised(Q(engine::RankPluralWord(rank))) + QLatin1Char(' ') + Q(engine::FeastsWord);
    };
    static const std::vector<ChurchYearGroup> groups{
        {{}, QStringLiteral("Пасха, ") + Q(engine::RankWords(FeastRank::Pascha)),
         [](const FeastRule& r) { return r.kind == FeastKind::Feast && r.rank == FeastRank::Pascha; }, true},
        {rankTitle(FeastRank::Twelve), Q(engine::RankWords(FeastRank::Twelve)),
         [](const FeastRule& r) { return r.kind == FeastKind::Feast && r.rank == FeastRank::Twelve; }, true},
        {rankTitle(FeastRank::Great), Q(engine::RankWords(FeastRank::Great)),
         [](const FeastRule& r) { return r.kind == FeastKind::Feast && r.rank == FeastRank::Great; }, true},
        {QStringLiteral("Дни Великого поста, Страстной седмицы и Пятидесятницы"), {},
         [](const FeastRule& r) { return r.kind == FeastKind::Feast && r.rank == FeastRank::Ordinary; }, false},
        {QStringLiteral("Многодневные посты"), QStringLiteral("многодневный пост"),
         [](const FeastRule& r) { return r.kind == FeastKind::Fast && !engine::IsOneDay(r); }, true},
        {QStringLiteral("Однодневные посты"), QStringLiteral("однодневный пост, строгий"),
         [](const FeastRule& r) { return r.kind == FeastKind::Fast && engine::IsOneDay(r); }, true},
        {QStringLiteral("Сплошные седмицы"), QStringLiteral("сплошная седмица, без поста в среду и пятницу"),
         [](const FeastRule& r) { return r.kind == FeastKind::Week; }, true},
        {QStringLiteral("Дни особого поминовения усопших"), QStringLiteral("день поминовения усопших"),
         [](const FeastRule& r) { return r.kind == FeastKind::ParentalSaturday; }, true},
    };
    return groups;
}

QString YearStyleLine(engine::YearStyle style) {
    switch (style) {
    case engine::YearStyle::Old: return QStringLiteral("Даты — по старому стилю (юлианскому календарю)");
    case engine::YearStyle::Both:
        return QStringLiteral("Даты до 31 января — по старому стилю (юлианскому календарю), с 14 февраля — "
                              "по новому стилю (григорианскому календарю)");
    case engine::YearStyle::New: break;
    }
    return QStringLiteral("Даты — по новому стилю (григорианскому календарю)");
}

QString ChurchYearTitle(std::int32_t year) { return QStringLiteral("Праздники и посты %1 года").arg(year); }

QStringList ChurchYearNotes(const engine::ChurchYearReport& report) {
    QStringList notes;
    for (const engine::YearNote& note : report.notes) {
        const QString name = QStringLiteral("«") + Q(note.rule->name) + QStringLiteral("»");
        if (note.what == engine::YearNote::What::Missing) {
            const std::int32_t day = note.occurrences.front().first;
            const QString civil = engine::IsPastRange(day) ? QStringLiteral("день ") + PastRangeText()
                                                           : DateOf(engine::DateFromDayNumber(day));
            notes << QStringLiteral("В %1 году нет: %2 — %3 %4 приходится на %5.")
                         .arg(report.year)
                         .arg(name, DateOf(engine::JulianDateOf(day)), Q(engine::OldStyle), civil);
        } else {
            QStringList dates;
            for (const FeastOccurrence& o : note.occurrences) dates << NoteDates(o, report.year);
            notes << QStringLiteral("В %1 году дважды: %2 — %3.").arg(report.year).arg(name, dates.join(QStringLiteral(" и ")));
        }
    }
    return notes;
}

QString FeastCategory(const engine::FeastRule& rule) {
    switch (rule.kind) {
    case FeastKind::Fast: return QStringLiteral("пост");
    case FeastKind::Week: return QStringLiteral("сплошная седмица");
    case FeastKind::ParentalSaturday: return QStringLiteral("родительская суббота");
    case FeastKind::Feast: break;
    }
    return Q(engine::RankWords(rule.rank));
}

QString ChurchDatesSentence(const FeastOccurrence& o) {
    const QString first = DateOf(engine::JulianDateOf(o.first));
    const QString text = QStringLiteral("По церковному (юлианскому) календарю: ");
    if (o.last == o.first) return text + first + QLatin1Char('.');
    return text + QStringLiteral("с ") + first + QStringLiteral(" по ") + DateOf(engine::JulianDateOf(o.last)) + QLatin1Char('.');
}

} // namespace core
