#include "Answers.h"
#include "DateQuery.h"

#include "ChurchYearText.h"
#include "DayGrid.h"
#include "Parsers.h"
#include "core/Text.h"

#include "almanac/Almanac.h"
#include "almanac/NameForms.h"
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "engine/DayNumber.h"
#include "engine/RussianWords.h"
#include "platform/Clock.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace core {

using platform::Fail;
using platform::Result;

const QStringList QuestionOptionNames{
    QStringLiteral("weekday"), QStringLiteral("days"),   QStringLiteral("between"),     QStringLiteral("add"),
    QStringLiteral("month"),   QStringLiteral("calendar"), QStringLiteral("easter"), QStringLiteral("church-year"),
    QStringLiteral("names"),   QStringLiteral("name")};
const QStringList QuestionModifierNames{QStringLiteral("json"), QStringLiteral("color"), QStringLiteral("inclusive"),
                                        QStringLiteral("old-style"), QStringLiteral("new-style")};

namespace {

// The program's calendar ends here; a sum of days past it has no date.
constexpr std::int64_t MaxAddedDays = 40'000'000;

// The width of a month's sheet: seven columns of two, a blank between.
constexpr int SheetWidth = 7 * 2 + 6;
constexpr int SheetsAcross = 3;
constexpr int SheetGap = 2;

const QString Red = QStringLiteral("\x1b[31m");
const QString Plain = QStringLiteral("\x1b[0m");

// An operand as a usage error quotes it: a control character (a line end, an
// escape that a terminal would obey) is shown as its code, so the error stays
// one line and says what was given.
QString Shown(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else shown += c;
    }
    return shown;
}

bool InProgramYears(std::int32_t dayNumber) {
    const engine::CivilDate date = engine::DateFromDayNumber(dayNumber);
    return date.year >= engine::MinYear && date.year <= engine::MaxYear;
}

std::int32_t FirstDayNumber() { return engine::DayNumber(engine::MinYear, 1, 1); }
std::int32_t LastDayNumber() { return engine::DayNumber(engine::MaxYear, 12, 31); }

QString DateWords(std::int32_t dayNumber) { return Q(engine::EraDateText(engine::DateFromDayNumber(dayNumber))); }

QString WeekdayWords(std::int32_t dayNumber) { return Q(engine::WeekdayName(engine::WeekdayOfNumber(dayNumber))); }

bool IsJulianDay(std::int32_t dayNumber) {
    const engine::CivilDate date = engine::DateFromDayNumber(dayNumber);
    return engine::IsJulianDate(date.year, date.month);
}

// The same day in the style not in force: the Gregorian date before 1918, the Julian one after.
engine::CivilDate OtherStyleDate(std::int32_t dayNumber) {
    return IsJulianDay(dayNumber) ? engine::GregorianDateOf(dayNumber) : engine::JulianDateOf(dayNumber);
}

QString IsoOf(const engine::CivilDate& date) {
    const QString year = QStringLiteral("%1").arg(std::abs(date.year), 4, 10, QLatin1Char('0'));
    return QStringLiteral("%1%2-%3-%4")
        .arg(date.year < 0 ? QStringLiteral("-") : QString(), year)
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

QString Json(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
}

QString Count(std::int64_t n, std::string_view word) { return QStringLiteral("%1 %2").arg(n).arg(Q(word)); }

Result<platform::Today> Today() {
    Result<platform::Today> today = platform::ReadToday();
    if (!today) return Fail(today.error());
    return today;
}

Result<int> YearOrToday(const std::optional<int>& year) {
    if (year) return *year;
    const Result<platform::Today> today = Today();
    if (!today) return Fail(today.error());
    return today->year;
}

Result<std::int32_t> DayOrToday(const std::vector<std::int32_t>& days) {
    if (!days.empty()) return days.front();
    const Result<platform::Today> today = Today();
    if (!today) return Fail(today.error());
    return engine::DayNumber(today->year, today->month, today->day);
}

// The names of a name-day text: "Агния, Евгений, Максим." as a list; «нет.» none.
QStringList NamesOfText(std::string_view text) {
    if (text == almanac::NoNameDays) return {};
    QString list = Q(text);
    if (list.endsWith(QLatin1Char('.'))) list.chop(1);
    return list.split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// The days shown in red on a sheet besides the Sundays: Пасха and the feasts
// of the two ranks below it, as the church calendars print them.
std::set<std::int32_t> RedDaysOf(int year) {
    std::set<std::int32_t> red;
    for (const engine::FeastOccurrence& o : engine::FeastsOfCivilYear(year)) {
        if (o.rule->kind != engine::FeastKind::Feast || o.rule->rank == engine::FeastRank::Ordinary) continue;
        for (std::int32_t day = o.first; day <= o.last; ++day) red.insert(day);
    }
    return red;
}

// A text centred in `width` columns, padded on both sides.
QString Centred(const QString& text, int width) {
    const int left = std::max(0, (width - static_cast<int>(text.size())) / 2);
    QString line = QString(left, QLatin1Char(' ')) + text;
    if (line.size() < width) line += QString(width - line.size(), QLatin1Char(' '));
    return line;
}

QString WithoutTrailingBlanks(QString line) {
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    return line;
}

QString WeekdayHeader() {
    QStringList headings;
    for (int column = 1; column <= 7; ++column) headings << Q(engine::WeekdayHeadings[static_cast<std::size_t>(column)]);
    return headings.join(QLatin1Char(' '));
}

QStringList SheetLines(int year, int month, bool withYear, const std::set<std::int32_t>* red) {
    const MonthGrid grid = MonthGridOf(year, month);
    int rows = 0;
    for (const GridCell& cell : grid.cells) rows = std::max(rows, cell.row + 1);
    std::vector<std::vector<QString>> cells(static_cast<std::size_t>(rows), std::vector<QString>(7, QStringLiteral("  ")));
    for (const GridCell& cell : grid.cells) {
        QString text = QStringLiteral("%1").arg(cell.day, 2);
        if (red && (cell.column == 7 || red->count(grid.DayNumberOf(cell)))) text = Red + text + Plain;
        cells[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column - 1)] = text;
    }
    const QString name = Q(engine::MonthNames[static_cast<std::size_t>(month)]);
    QStringList lines{Centred(withYear ? QStringLiteral("%1 %2").arg(name).arg(year) : name, SheetWidth),
                      WeekdayHeader()};
    for (const std::vector<QString>& week : cells) {
        QStringList row(week.begin(), week.end());
        lines << row.join(QLatin1Char(' '));
    }
    return lines;
}

QJsonArray WeeksJson(int year, int month) {
    const MonthGrid grid = MonthGridOf(year, month);
    int rows = 0;
    for (const GridCell& cell : grid.cells) rows = std::max(rows, cell.row + 1);
    std::vector<QJsonArray> weeks(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 1; column <= 7; ++column) weeks[static_cast<std::size_t>(row)].append(QJsonValue());
    for (const GridCell& cell : grid.cells)
        weeks[static_cast<std::size_t>(cell.row)][cell.column - 1] = cell.day;
    QJsonArray all;
    for (const QJsonArray& week : weeks) all.append(week);
    return all;
}

bool UseColor(ColorChoice choice, bool terminal) {
    if (choice == ColorChoice::Always) return true;
    if (choice == ColorChoice::Never || !terminal) return false;
    // https://no-color.org: any value but an empty one turns colour off.
    return qEnvironmentVariable("NO_COLOR").isEmpty();
}

// Years, months and days from one date to a later one, on the dates as they
// are written: whole months from the first date's day (a day the month lacks
// taken as its last, a day in the 1918 gap as the 14th), then the days left.
struct Span {
    std::int64_t years, months, days;
};
Span SpanBetween(std::int32_t earlier, std::int32_t later) {
    const engine::CivilDate a = engine::DateFromDayNumber(earlier);
    const engine::CivilDate b = engine::DateFromDayNumber(later);
    std::int64_t months = (static_cast<std::int64_t>(b.year) - a.year) * 12 + (b.month - a.month);
    const auto anchor = [&a](std::int64_t whole) {
        const std::int64_t index = a.month - 1 + whole;
        const auto year = static_cast<std::int32_t>(a.year + index / 12);
        const auto month = static_cast<std::int32_t>(index % 12 + 1);
        std::int32_t day = std::min(a.day, engine::MonthLength(year, month));
        if (engine::IsInSwitchGap(year, month, day)) day = engine::FirstGregorianDay;
        return engine::DayNumber(year, month, day);
    };
    if (months > 0 && anchor(months) > later) --months;
    const std::int64_t days = later - anchor(months);
    return Span{months / 12, months % 12, days};
}

// --- the answers, one each ---

Result<QString> WeekdayAnswer(const QuestionRequest& r) {
    const std::int32_t day = r.days.front();
    const bool julian = IsJulianDay(day);
    const engine::CivilDate other = OtherStyleDate(day);
    if (r.json)
        return Json(QJsonObject{{QStringLiteral("date"), IsoDate(day)},
                                {QStringLiteral("calendar"), julian ? QStringLiteral("julian") : QStringLiteral("gregorian")},
                                {QStringLiteral("weekday"), WeekdayWords(day)},
                                {QStringLiteral("other_style"), IsoOf(other)}});
    return QStringLiteral("%1 — %2.\n%3 %4.\n")
        .arg(DateWords(day), WeekdayWords(day), Q(engine::EraDateText(other)), Q(julian ? engine::NewStyle : engine::OldStyle));
}

Result<QString> DaysAnswer(const QuestionRequest& r) {
    const Result<std::int32_t> today = DayOrToday({});
    if (!today) return Fail(today.error());
    const std::int32_t day = r.days.front();
    const std::int64_t days = static_cast<std::int64_t>(day) - *today;
    if (r.json)
        return Json(QJsonObject{{QStringLiteral("date"), IsoDate(day)},
                                {QStringLiteral("today"), IsoDate(*today)},
                                {QStringLiteral("days"), static_cast<qint64>(days)}});
    if (days == 0) return QStringLiteral("%1 — сегодня.\n").arg(DateWords(day));
    if (days > 0)
        return QStringLiteral("До %1 — %2.\n").arg(DateWords(day), Count(days, engine::DaysWord(static_cast<std::int32_t>(days))));
    return QStringLiteral("С %1 прошло %2.\n").arg(DateWords(day), Count(-days, engine::DaysWord(static_cast<std::int32_t>(-days))));
}

Result<QString> BetweenAnswer(const QuestionRequest& r) {
    const std::int32_t from = r.days[0];
    const std::int32_t to = r.days[1];
    const int sign = to < from ? -1 : 1;
    // Both ends counted: the span runs one day past the second date.
    const std::int32_t end = r.inclusive ? to + sign : to;
    const std::int64_t days = static_cast<std::int64_t>(end) - from;
    const std::int64_t length = days < 0 ? -days : days;
    const Span span = sign > 0 ? SpanBetween(from, end) : SpanBetween(end, from);
    const std::int64_t weeks = length / 7 * sign;
    const std::int64_t rest = length % 7 * sign;
    if (r.json)
        return Json(QJsonObject{{QStringLiteral("from"), IsoDate(from)},
                                {QStringLiteral("to"), IsoDate(to)},
                                {QStringLiteral("days"), static_cast<qint64>(days)},
                                {QStringLiteral("inclusive"), r.inclusive},
                                {QStringLiteral("weeks"), static_cast<qint64>(weeks)},
                                {QStringLiteral("rest_days"), static_cast<qint64>(rest)},
                                {QStringLiteral("years"), static_cast<qint64>(span.years * sign)},
                                {QStringLiteral("months"), static_cast<qint64>(span.months * sign)},
                                {QStringLiteral("month_days"), static_cast<qint64>(span.days * sign)}});
    const auto daysWord = [](std::int64_t n) { return engine::DaysWord(static_cast<std::int32_t>(n % 1000)); };
    QString text = QStringLiteral("%1 %2 %3 %4%5 — %6.\n")
                       .arg(r.inclusive ? QStringLiteral("С") : QStringLiteral("От"), DateWords(from),
                            r.inclusive ? QStringLiteral("по") : QStringLiteral("до"), DateWords(to),
                            r.inclusive ? QStringLiteral(" включительно") : QString(), Count(length, daysWord(length)));
    text += QStringLiteral("Это %1 и %2; %3, %4 и %5.\n")
                .arg(Count(length / 7, engine::WeeksWord(length / 7)), Count(length % 7, daysWord(length % 7)),
                     Count(span.years, engine::YearsWord(span.years)), Count(span.months, engine::MonthsWord(span.months)),
                     Count(span.days, daysWord(span.days)));
    if (sign < 0) text += QStringLiteral("Вторая дата раньше первой.\n");
    return text;
}

Result<QString> AddAnswer(const QuestionRequest& r) {
    const std::int32_t from = r.days.front();
    const auto date = static_cast<std::int32_t>(from + r.count);
    if (r.json)
        return Json(QJsonObject{{QStringLiteral("from"), IsoDate(from)},
                                {QStringLiteral("days"), static_cast<qint64>(r.count)},
                                {QStringLiteral("date"), IsoDate(date)}});
    const std::int64_t n = r.count < 0 ? -r.count : r.count;
    const QString days = Count(n, engine::DaysWord(static_cast<std::int32_t>(n % 1000)));
    const QString moved = r.count < 0 ? QStringLiteral("За %1 до %2").arg(days, DateWords(from))
                                      : QStringLiteral("Через %1 после %2").arg(days, DateWords(from));
    return QStringLiteral("%1 — %2, %3.\n").arg(moved, DateWords(date), WeekdayWords(date));
}

Result<QString> MonthAnswer(const QuestionRequest& r, bool terminal) {
    int year = 0;
    int month = 0;
    if (r.year) {
        year = *r.year;
        month = *r.month;
    } else {
        const Result<platform::Today> today = Today();
        if (!today) return Fail(today.error());
        year = today->year;
        month = today->month;
    }
    if (r.json)
        return Json(QJsonObject{{QStringLiteral("year"), year},
                                {QStringLiteral("month"), month},
                                {QStringLiteral("weeks"), WeeksJson(year, month)}});
    QString text;
    for (const QString& line : MonthSheetLines(year, month, true, UseColor(r.color, terminal)))
        text += WithoutTrailingBlanks(line) + QLatin1Char('\n');
    return text;
}

Result<QString> CalendarAnswer(const QuestionRequest& r, bool terminal) {
    const Result<int> year = YearOrToday(r.year);
    if (!year) return Fail(year.error());
    if (r.json) {
        QJsonArray months;
        for (int month = 1; month <= 12; ++month)
            months.append(QJsonObject{{QStringLiteral("month"), month}, {QStringLiteral("weeks"), WeeksJson(*year, month)}});
        return Json(QJsonObject{{QStringLiteral("year"), *year}, {QStringLiteral("months"), months}});
    }
    const std::set<std::int32_t> red = RedDaysOf(*year);
    const bool color = UseColor(r.color, terminal);
    const int width = SheetsAcross * SheetWidth + (SheetsAcross - 1) * SheetGap;
    QString text = WithoutTrailingBlanks(Centred(QString::number(*year), width)) + QLatin1Char('\n');
    for (int first = 1; first <= 12; first += SheetsAcross) {
        std::vector<QStringList> sheets;
        qsizetype rows = 0;
        for (int month = first; month < first + SheetsAcross; ++month) {
            sheets.push_back(SheetLines(*year, month, false, color ? &red : nullptr));
            rows = std::max(rows, sheets.back().size());
        }
        text += QLatin1Char('\n');
        for (qsizetype row = 0; row < rows; ++row) {
            QStringList parts;
            for (const QStringList& sheet : sheets) parts << sheet.value(row, QString(SheetWidth, QLatin1Char(' ')));
            text += WithoutTrailingBlanks(parts.join(QString(SheetGap, QLatin1Char(' ')))) + QLatin1Char('\n');
        }
    }
    return text;
}

Result<QString> EasterAnswer(const QuestionRequest& r) {
    const Result<int> year = YearOrToday(r.year);
    if (!year) return Fail(year.error());
    const std::int32_t easter = engine::EasterDayNumber(*year);
    if (r.json) return Json(QJsonObject{{QStringLiteral("year"), *year}, {QStringLiteral("easter"), IsoDate(easter)}});
    const engine::CivilDate date = engine::DateFromDayNumber(easter);
    const engine::CivilDate other = OtherStyleDate(easter);
    return QStringLiteral("Пасха %1 — %2, %3 (%4 %5).\n")
        .arg(Q(engine::YearText(*year)), Q(engine::DayMonthText(date.day, date.month)), WeekdayWords(easter),
             Q(engine::DayMonthText(other.day, other.month)), Q(IsJulianDay(easter) ? engine::NewStyle : engine::OldStyle));
}

QString RankKey(engine::FeastRank rank) {
    switch (rank) {
    case engine::FeastRank::Pascha: return QStringLiteral("pascha");
    case engine::FeastRank::Twelve: return QStringLiteral("twelve");
    case engine::FeastRank::Great: return QStringLiteral("great");
    case engine::FeastRank::Ordinary: break;
    }
    return QStringLiteral("ordinary");
}

QString KindKey(engine::FeastKind kind) {
    switch (kind) {
    case engine::FeastKind::Feast: return QStringLiteral("feast");
    case engine::FeastKind::Fast: return QStringLiteral("fast");
    case engine::FeastKind::Week: return QStringLiteral("week");
    case engine::FeastKind::ParentalSaturday: break;
    }
    return QStringLiteral("parental_saturday");
}

QJsonValue DayJson(std::int32_t dayNumber) {
    if (engine::IsPastRange(dayNumber)) return QJsonValue(); // no date of year 100000
    return IsoDate(dayNumber);
}

Result<QString> ChurchYearAnswer(const QuestionRequest& r) {
    const Result<int> year = YearOrToday(r.year);
    if (!year) return Fail(year.error());
    const engine::ChurchYearReport report = engine::ChurchYearReportOf(*year);
    if (r.json) {
        QJsonArray rows;
        for (const engine::FeastOccurrence& o : report.occurrences)
            rows.append(QJsonObject{{QStringLiteral("from"), DayJson(o.first)},
                                    {QStringLiteral("to"), DayJson(o.last)},
                                    {QStringLiteral("name"), Q(o.rule->name)},
                                    {QStringLiteral("rank"), RankKey(o.rule->rank)},
                                    {QStringLiteral("kind"), KindKey(o.rule->kind)}});
        const QString style = report.style == engine::YearStyle::Old   ? QStringLiteral("old")
                              : report.style == engine::YearStyle::New ? QStringLiteral("new")
                                                                       : QStringLiteral("both");
        return Json(QJsonObject{{QStringLiteral("year"), *year}, {QStringLiteral("style"), style}, {QStringLiteral("rows"), rows}});
    }
    QString text = ChurchYearTitle(*year) + QLatin1Char('\n') + YearStyleLine(report.style) + QStringLiteral("\n\n");
    for (const engine::FeastOccurrence& o : report.occurrences) text += OccurrenceLine(o, *year, false) + QLatin1Char('\n');
    const QStringList notes = ChurchYearNotes(report);
    if (!notes.isEmpty()) text += QLatin1Char('\n') + notes.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

Result<QString> NamesAnswer(const QuestionRequest& r) {
    const Result<std::int32_t> day = DayOrToday(r.days);
    if (!day) return Fail(day.error());
    almanac::FillAlmanac();
    const QStringList names = NamesOfText(almanac::NameDaysOfDay(*day));
    if (r.json)
        return Json(QJsonObject{{QStringLiteral("date"), IsoDate(*day)}, {QStringLiteral("names"), QJsonArray::fromStringList(names)}});
    return QStringLiteral("Именины %1: %2.\n")
        .arg(DateWords(*day), names.isEmpty() ? QStringLiteral("нет") : names.join(QStringLiteral(", ")));
}

Result<QString> NameAnswer(const QuestionRequest& r) {
    const Result<int> year = YearOrToday(r.year);
    if (!year) return Fail(year.error());
    const Result<NameDayList> found = NameDaysOf(r.name, *year);
    if (!found) return Fail(found.error());
    if (r.json) {
        QJsonArray isoDates;
        for (const std::int32_t day : found->days) isoDates.append(IsoDate(day));
        return Json(QJsonObject{{QStringLiteral("name"), found->name},
                                {QStringLiteral("forms"), QJsonArray::fromStringList(found->forms)},
                                {QStringLiteral("year"), *year},
                                {QStringLiteral("dates"), isoDates}});
    }
    const QStringList others = found->forms.mid(1);
    QString text = QStringLiteral("Именины — %1%2, %3:\n")
                       .arg(found->name, others.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(others.join(QStringLiteral(", "))),
                            Q(engine::EraYearText(*year)));
    if (found->days.empty()) text += QStringLiteral("в этом году нет\n");
    for (const std::int32_t day : found->days) text += NameDayLine(day) + QLatin1Char('\n');
    return text;
}

// --- reading the operands ---


Result<int> MonthOperand(const QString& text) {
    bool ok = false;
    const int month = text.trimmed().toInt(&ok);
    static const QRegularExpression digits(QStringLiteral("^ *[0-9]{1,2} *\\z"));
    if (!ok || !digits.match(text).hasMatch() || month < 1 || month > 12)
        return Fail(QStringLiteral("неверный месяц «%1» (нужно число от 1 до 12)").arg(Shown(text)));
    return month;
}

Result<int> YearOperand(const QString& text) {
    const std::optional<int> year = ParseYearText(text);
    if (!year) return Fail(QStringLiteral("неверный год «%1» (нужно целое число от 0 до 99999)").arg(Shown(text)));
    return *year;
}

Result<std::int64_t> CountOperand(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]{1,9}\\z"));
    if (!number.match(text).hasMatch()) return Fail(QStringLiteral("неверное число дней «%1»").arg(Shown(text)));
    return text.toLongLong();
}

} // namespace

Result<NameDayList> NameDaysOf(const QString& name, int year) {
    const QByteArray asked = name.trimmed().toUtf8();
    const std::optional<almanac::NameForms> forms =
        almanac::FormsOfName(std::string_view(asked.constData(), static_cast<std::size_t>(asked.size())));
    if (!forms) return Fail(QStringLiteral("имени «%1» в именинах нет").arg(Shown(name)));
    almanac::FillAlmanac();
    NameDayList list;
    list.name = Q(forms->written());
    for (const std::string_view form : forms->forms) list.forms << Q(form);
    const std::int32_t last = engine::DayNumber(year, 12, 31);
    for (std::int32_t day = engine::DayNumber(year, 1, 1); day <= last; ++day)
        if (NamesOfText(almanac::NameDaysOfDay(day)).contains(list.name)) list.days.push_back(day);
    return list;
}

QString NameDayLine(std::int32_t dayNumber) { return QStringLiteral("%1, %2").arg(DateWords(dayNumber), WeekdayWords(dayNumber)); }

QStringList AllNameFormsList() {
    QStringList all;
    for (const almanac::NameForms& name : almanac::AllNameForms())
        for (const std::string_view form : name.forms) all << Q(form);
    return all;
}

QString IsoDate(std::int32_t dayNumber) { return IsoOf(engine::DateFromDayNumber(dayNumber)); }

Result<std::int32_t> ParseDateOperand(const QString& text, char style) {
    static const QRegularExpression dotted(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{1,5})\\z"));
    static const QRegularExpression iso(QStringLiteral("^([0-9]{1,5})-([0-9]{1,2})-([0-9]{1,2})\\z"));
    int year = 0, month = 0, day = 0;
    if (const QRegularExpressionMatch m = dotted.match(text); m.hasMatch()) {
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
        year = m.captured(3).toInt();
    } else if (const QRegularExpressionMatch m = iso.match(text); m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
    } else {
        return Fail(QStringLiteral("неверная дата «%1» (нужно ДД.ММ.ГГГГ или ГГГГ-ММ-ДД)").arg(Shown(text)));
    }
    const auto noSuchDay = [&text] { return Fail(QStringLiteral("такой даты нет: «%1»").arg(text)); };
    std::int32_t dayNumber = 0;
    if (style == 'o' || style == 'n') {
        const bool julian = style == 'o';
        if (!(julian ? engine::IsValidJulianDate(year, month, day) : engine::IsValidGregorianDate(year, month, day)))
            return noSuchDay();
        dayNumber = julian ? engine::JulianDayNumber(year, month, day) : engine::GregorianDayNumber(year, month, day);
        if (!InProgramYears(dayNumber))
            return Fail(QStringLiteral("дата «%1» вне календаря: он знает только годы с 0 по 99999").arg(text));
        return dayNumber;
    }
    if (year >= engine::MinYear && year <= engine::MaxYear && engine::IsInSwitchGap(year, month, day) && day >= 1)
        return Fail(QStringLiteral("дата «%1»: %2").arg(text, SwitchGapLine()));
    if (!engine::IsValidDate(year, month, day)) return noSuchDay();
    return engine::DayNumber(year, month, day);
}

QStringList NegativeNumbersAsOperands(const QStringList& arguments,
                                      const std::function<bool(const QString&)>& takesValue) {
    static const QRegularExpression negative(QStringLiteral("^-[0-9]+\\z"));
    QStringList kept;
    QStringList moved;
    qsizetype i = 0;
    for (; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        if (i > 0 && negative.match(argument).hasMatch() && !takesValue(arguments[i - 1])) moved << argument;
        else kept << argument;
    }
    if (moved.isEmpty()) return arguments;
    kept << QStringLiteral("--") << moved;
    if (i < arguments.size()) kept += arguments.mid(i + 1);
    return kept;
}

bool AsksQuestion(const QCommandLineParser& parser) {
    return std::any_of(QuestionOptionNames.begin(), QuestionOptionNames.end(),
                       [&parser](const QString& option) { return parser.isSet(option); });
}

std::optional<Result<QuestionRequest>> ParseQuestion(const QCommandLineParser& parser) {
    QStringList asked;
    for (const QString& option : QuestionOptionNames)
        if (parser.isSet(option)) asked << option;
    if (asked.isEmpty()) {
        for (const QString& option : QuestionModifierNames)
            if (parser.isSet(option))
                return Fail(QStringLiteral("«--%1» задают вместе с вопросом: «--weekday», «--month», «--easter» и другими").arg(option));
        return std::nullopt;
    }
    if (asked.size() > 1)
        return Fail(QStringLiteral("«--%1» и «--%2» — за один запуск только один вопрос").arg(asked[0], asked[1]));
    const QString option = asked.front();
    for (const QString& file : {QStringLiteral("ics"), QStringLiteral("pdf"), QStringLiteral("from"), QStringLiteral("to")})
        if (parser.isSet(file)) return Fail(QStringLiteral("«--%1» и «--%2» — за один запуск только одно").arg(option, file));

    QuestionRequest request;
    request.question = static_cast<Question>(QuestionOptionNames.indexOf(option));
    request.json = parser.isSet(QStringLiteral("json"));
    request.inclusive = parser.isSet(QStringLiteral("inclusive"));
    if (request.inclusive && request.question != Question::Between)
        return Fail(QStringLiteral("«--inclusive» относится к «--between»"));
    if (parser.isSet(QStringLiteral("color"))) {
        const QString color = parser.value(QStringLiteral("color"));
        if (color == QLatin1String("auto")) request.color = ColorChoice::Auto;
        else if (color == QLatin1String("always")) request.color = ColorChoice::Always;
        else if (color == QLatin1String("never")) request.color = ColorChoice::Never;
        else return Fail(QStringLiteral("неверное значение «--color»: «%1» (нужно auto, always или never)").arg(Shown(color)));
    }
    const bool oldStyle = parser.isSet(QStringLiteral("old-style"));
    const bool newStyle = parser.isSet(QStringLiteral("new-style"));
    if (oldStyle && newStyle) return Fail(QStringLiteral("«--old-style» и «--new-style» — только один стиль"));
    const char style = oldStyle ? 'o' : newStyle ? 'n' : 0;
    if (parser.isSet(QStringLiteral("year"))) {
        if (request.question != Question::Name) return Fail(QStringLiteral("«--year» относится к «--name» и «--pdf»"));
        const Result<int> year = YearOperand(parser.value(QStringLiteral("year")));
        if (!year) return Fail(year.error());
        request.year = *year;
    }

    const QStringList operands = parser.positionalArguments();
    const auto expect = [&](qsizetype least, qsizetype most, const QString& what) -> platform::Status {
        if (operands.size() < least) return Fail(QStringLiteral("после «--%1» нужно %2").arg(option, what));
        if (operands.size() > most) return Fail(QStringLiteral("лишний аргумент «%1»").arg(Shown(operands[most])));
        return {};
    };
    const auto dates = [&](qsizetype n) -> platform::Status {
        for (qsizetype i = 0; i < n && i < operands.size(); ++i) {
            const Result<std::int32_t> day = ParseDateOperand(operands[i], style);
            if (!day) return Fail(day.error());
            request.days.push_back(*day);
        }
        return {};
    };
    platform::Status status;
    switch (request.question) {
    case Question::Weekday:
    case Question::Days:
        if (!(status = expect(1, 1, QStringLiteral("ДАТА")))) break;
        status = dates(1);
        break;
    case Question::Between:
        if (!(status = expect(2, 2, QStringLiteral("две даты: ДАТА ДАТА")))) break;
        status = dates(2);
        break;
    case Question::Add: {
        if (!(status = expect(2, 2, QStringLiteral("ДАТА и число дней")))) break;
        if (!(status = dates(1))) break;
        const Result<std::int64_t> count = CountOperand(operands[1]);
        if (!count) {
            status = Fail(count.error());
            break;
        }
        request.count = *count;
        const std::int64_t date = request.days.front() + *count;
        if (*count > MaxAddedDays || *count < -MaxAddedDays || date < FirstDayNumber() || date > LastDayNumber())
            status = Fail(QStringLiteral("дата через %1 дн. вне календаря: он знает только годы с 0 по 99999").arg(*count));
        break;
    }
    case Question::Month: {
        if (operands.size() == 1) {
            status = Fail(QStringLiteral("после «--month» нужно МЕСЯЦ ГОД или ничего"));
            break;
        }
        if (!(status = expect(0, 2, QString()))) break;
        if (operands.size() == 2) {
            const Result<int> month = MonthOperand(operands[0]);
            const Result<int> year = YearOperand(operands[1]);
            if (!month) status = Fail(month.error());
            else if (!year) status = Fail(year.error());
            else {
                request.month = *month;
                request.year = *year;
            }
        }
        break;
    }
    case Question::Calendar:
    case Question::Easter:
    case Question::ChurchYear:
        if (!(status = expect(0, 1, QString()))) break;
        if (operands.size() == 1) {
            const Result<int> year = YearOperand(operands[0]);
            if (!year) status = Fail(year.error());
            else request.year = *year;
        }
        break;
    case Question::Names:
        if (!(status = expect(0, 1, QString()))) break;
        status = dates(1);
        break;
    case Question::Name:
        if (!(status = expect(1, 1, QStringLiteral("ИМЯ")))) break;
        request.name = operands[0];
        if (request.name.trimmed().isEmpty()) status = Fail(QStringLiteral("пустое имя в «--name»"));
        break;
    }
    if (!status) return Fail(status.error());
    if (style && request.days.empty())
        return Fail(QStringLiteral("«--%1» относится к датам, а у «--%2» их нет").arg(oldStyle ? QStringLiteral("old-style") : QStringLiteral("new-style"), option));
    return Result<QuestionRequest>(request);
}

QStringList MonthSheetLines(int year, int month, bool withYear, bool color) {
    if (!color) return SheetLines(year, month, withYear, nullptr);
    const std::set<std::int32_t> red = RedDaysOf(year);
    return SheetLines(year, month, withYear, &red);
}

Result<QString> AnswerQuestion(const QuestionRequest& request, bool terminal) {
    switch (request.question) {
    case Question::Weekday: return WeekdayAnswer(request);
    case Question::Days: return DaysAnswer(request);
    case Question::Between: return BetweenAnswer(request);
    case Question::Add: return AddAnswer(request);
    case Question::Month: return MonthAnswer(request, terminal);
    case Question::Calendar: return CalendarAnswer(request, terminal);
    case Question::Easter: return EasterAnswer(request);
    case Question::ChurchYear: return ChurchYearAnswer(request);
    case Question::Names: return NamesAnswer(request);
    case Question::Name: return NameAnswer(request);
    }
    return Fail(QStringLiteral("неизвестный вопрос"));
}

QString QuestionsHelpText() {
    return QStringLiteral(
        "Вопросы к календарю (ответ текстом, с --json — одним объектом JSON):\n"
        "  --weekday ДАТА    день недели даты и та же дата по другому стилю\n"
        "  --days ДАТА       сколько дней до даты (или прошло после неё)\n"
        "  --between ДАТА ДАТА [--inclusive]\n"
        "                    дней между датами (с --inclusive считая оба конца),\n"
        "                    в неделях и днях, в годах, месяцах и днях\n"
        "  --add ДАТА N      дата через N дней (N < 0 — за N дней до неё)\n"
        "  --month [МЕСЯЦ ГОД]\n"
        "                    календарик на месяц (по умолчанию текущий)\n"
        "  --calendar [ГОД]  календарик на год, по три месяца в ряд\n"
        "  --easter [ГОД]    дата Пасхи\n"
        "  --church-year [ГОД]\n"
        "                    праздники и посты года\n"
        "  --names [ДАТА]    именины дня (по умолчанию сегодняшнего)\n"
        "  --name ИМЯ [--year ГОД]\n"
        "                    дни именин по имени в году, с другими формами имени\n"
        "  --json            ответ одним объектом JSON\n"
        "  --color=КОГДА     красные воскресенья и праздники: auto (на терминале,\n"
        "                    если не задан NO_COLOR), always или never\n"
        "  --old-style       даты заданы по старому стилю (юлианскому)\n"
        "  --new-style       даты заданы по новому стилю (григорианскому)\n"
        "ДАТА — ДД.ММ.ГГГГ или ГГГГ-ММ-ДД, год от 0 до 99999, по календарю своего\n"
        "времени: до 14 февраля 1918 года — по юлианскому. Дней с 1 по 13 февраля\n"
        "1918 года не было. Вопрос без ответа (имени нет в именинах, системные часы\n"
        "вне лет календаря) завершается с кодом 1.\n");
}

} // namespace core
