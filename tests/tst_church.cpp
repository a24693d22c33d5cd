// The church calendar: Easter and the feasts over the whole range of years,
// the civil year's list across the lag between the calendars, the line of
// today's feasts, and the old and new style of a date.
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "engine/DayNumber.h"

#include <QTest>

#include <map>
#include <string>

using namespace engine;

Q_DECLARE_METATYPE(engine::CivilDate)

namespace {

// Easter's Julian month and day by Gauss's formula as Meeus gives it
// (Astronomical Algorithms, ch. 8): a method independent of the engine's
// epact and "Sunday after" search.
std::pair<std::int32_t, std::int32_t> MeeusJulianEaster(std::int32_t y) {
    const std::int32_t a = y % 4, b = y % 7, c = y % 19;
    const std::int32_t d = (19 * c + 15) % 30;
    const std::int32_t e = (2 * a + 4 * b - d + 34) % 7;
    return {(d + e + 114) / 31, (d + e + 114) % 31 + 1};
}

// What each feast is, as the church calendar states it: days from Easter, or
// a Julian date; a period gives its first and last day. The Димитриевская
// суббота, which is no fixed date, is walked apart.
struct ExpectedDay {
    bool fromEaster;
    std::int32_t offsetOrMonth;
    std::int32_t day;
    std::int32_t yearsAfter = 0;
};
struct ExpectedFeast {
    ExpectedDay first, last;
    FeastKind kind;
    FeastRank rank;
};
constexpr ExpectedDay E(std::int32_t offset) { return {true, offset, 0}; }
constexpr ExpectedDay J(std::int32_t month, std::int32_t day, std::int32_t yearsAfter = 0) {
    return {false, month, day, yearsAfter};
}
constexpr FeastKind Feast = FeastKind::Feast, Fast = FeastKind::Fast, Week = FeastKind::Week,
                    Parental = FeastKind::ParentalSaturday;
constexpr FeastRank Pascha = FeastRank::Pascha, Twelve = FeastRank::Twelve, Great = FeastRank::Great,
                    Ordinary = FeastRank::Ordinary;
const std::map<std::string, ExpectedFeast> kExpectedFeasts{
    {"Седмица мытаря и фарисея", {E(-69), E(-63), Week, Ordinary}},
    {"Вселенская родительская (мясопустная) суббота", {E(-57), E(-57), Parental, Ordinary}},
    {"Масленица (сырная седмица)", {E(-55), E(-49), Week, Ordinary}},
    {"Прощёное воскресенье", {E(-49), E(-49), Feast, Ordinary}},
    {"Великий пост", {E(-48), E(-1), Fast, Ordinary}},
    {"Родительская суббота 2-й седмицы Великого поста", {E(-36), E(-36), Parental, Ordinary}},
    {"Родительская суббота 3-й седмицы Великого поста", {E(-29), E(-29), Parental, Ordinary}},
    {"Родительская суббота 4-й седмицы Великого поста", {E(-22), E(-22), Parental, Ordinary}},
    {"Лазарева суббота", {E(-8), E(-8), Feast, Ordinary}},
    {"Вход Господень в Иерусалим (Вербное воскресенье)", {E(-7), E(-7), Feast, Twelve}},
    {"Страстная седмица", {E(-6), E(-1), Fast, Ordinary}},
    {"Великий четверг", {E(-3), E(-3), Feast, Ordinary}},
    {"Великая пятница", {E(-2), E(-2), Feast, Ordinary}},
    {"Великая суббота", {E(-1), E(-1), Feast, Ordinary}},
    {"Светлое Христово Воскресение. Пасха", {E(0), E(0), Feast, Pascha}},
    {"Светлая седмица", {E(1), E(7), Week, Ordinary}},
    {"Радоница", {E(9), E(9), Parental, Ordinary}},
    {"Вознесение Господне", {E(39), E(39), Feast, Twelve}},
    {"Троицкая родительская суббота", {E(48), E(48), Parental, Ordinary}},
    {"День Святой Троицы. Пятидесятница", {E(49), E(49), Feast, Twelve}},
    {"Троицкая седмица", {E(50), E(56), Week, Ordinary}},
    {"День Святого Духа (Духов день)", {E(50), E(50), Feast, Ordinary}},
    {"Неделя Всех святых", {E(56), E(56), Feast, Ordinary}},
    {"Петров пост", {E(57), J(6, 28), Fast, Ordinary}},
    {"Обрезание Господне", {J(1, 1), J(1, 1), Feast, Great}},
    {"Крещенский сочельник", {J(1, 5), J(1, 5), Fast, Ordinary}},
    {"Святое Богоявление. Крещение Господне", {J(1, 6), J(1, 6), Feast, Twelve}},
    {"Сретение Господне", {J(2, 2), J(2, 2), Feast, Twelve}},
    {"Благовещение Пресвятой Богородицы", {J(3, 25), J(3, 25), Feast, Twelve}},
    {"Рождество Пророка, Предтечи и Крестителя Господня Иоанна", {J(6, 24), J(6, 24), Feast, Great}},
    {"Святых первоверховных апостолов Петра и Павла", {J(6, 29), J(6, 29), Feast, Great}},
    {"Успенский пост", {J(8, 1), J(8, 14), Fast, Ordinary}},
    {"Преображение Господне", {J(8, 6), J(8, 6), Feast, Twelve}},
    {"Успение Пресвятой Богородицы", {J(8, 15), J(8, 15), Feast, Twelve}},
    {"Усекновение главы Иоанна Предтечи", {J(8, 29), J(8, 29), Feast, Great}},
    {"Пост в день Усекновения главы Иоанна Предтечи", {J(8, 29), J(8, 29), Fast, Ordinary}},
    {"Рождество Пресвятой Богородицы", {J(9, 8), J(9, 8), Feast, Twelve}},
    {"Воздвижение Креста Господня", {J(9, 14), J(9, 14), Feast, Twelve}},
    {"Пост в день Воздвижения Креста Господня", {J(9, 14), J(9, 14), Fast, Ordinary}},
    {"Покров Пресвятой Богородицы", {J(10, 1), J(10, 1), Feast, Great}},
    {"Рождественский пост", {J(11, 15), J(12, 24), Fast, Ordinary}},
    {"Введение во храм Пресвятой Богородицы", {J(11, 21), J(11, 21), Feast, Twelve}},
    {"Рождественский сочельник", {J(12, 24), J(12, 24), Fast, Ordinary}},
    {"Рождество Христово", {J(12, 25), J(12, 25), Feast, Twelve}},
    {"Святки", {J(12, 25), J(1, 4, 1), Week, Ordinary}},
};
const char* const kDemetriusSaturday = "Димитриевская родительская суббота";

std::int32_t ExpectedNumber(const ExpectedDay& day, std::int32_t year, std::int32_t easter) {
    return day.fromEaster ? easter + day.offsetOrMonth
                          : JulianDayNumber(year + day.yearsAfter, day.offsetOrMonth, day.day);
}

const FeastRule& RuleNamed(std::string_view name) {
    for (const FeastRule& rule : FeastRules())
        if (rule.name == name) return rule;
    qFatal("no rule %s", name.data());
}

// The weekday a rule's first day must fall on, by its name and kind (0: any).
std::int32_t NamedWeekday(const FeastRule& rule) {
    const QString name = QString::fromUtf8(rule.name.data(), qsizetype(rule.name.size()));
    if (rule.kind == FeastKind::ParentalSaturday) return name == "Радоница" ? 3 : 7;
    if (name.startsWith("Неделя") || name.contains("воскресенье", Qt::CaseInsensitive) || name.contains("Воскресение") ||
        name.contains("Троицы"))
        return 1;
    if (rule.kind == FeastKind::Feast && name.contains("суббота")) return 7;
    if (rule.kind == FeastKind::Week && name != "Святки") return 2; // a week from Monday
    return 0;
}

// What a church calendar holds every year, whatever the dates: the parental
// days on Saturdays (Радоница on the Tuesday of the second week after Easter),
// the Sundays on Sundays, each сплошная седмица seven days from a Monday
// (the Святки from Christmas to the eve of the Theophany), and no fast day in
// any сплошная седмица. Empty when all holds.
QString WeekInvariants(std::int32_t y) {
    static const std::vector<std::int32_t> weekdays = [] {
        std::vector<std::int32_t> list;
        for (const FeastRule& rule : FeastRules()) list.push_back(NamedWeekday(rule));
        return list;
    }();
    static const FeastRule& christmas = RuleNamed("Рождество Христово");
    static const FeastRule& eve = RuleNamed("Крещенский сочельник");
    auto named = [](const FeastRule& rule) { return QString::fromUtf8(rule.name.data(), qsizetype(rule.name.size())); };
    for (std::size_t i = 0; i < FeastRules().size(); ++i) {
        const FeastRule& rule = FeastRules()[i];
        const std::int32_t first = ChurchDayNumber(rule.first, y);
        if (weekdays[i] != 0 && WeekdayOfNumber(first) != weekdays[i])
            return QStringLiteral("%1 of %2 on weekday %3").arg(named(rule)).arg(y).arg(WeekdayOfNumber(first));
        if (rule.kind != FeastKind::Week) continue;
        const std::int32_t last = ChurchDayNumber(rule.last, y);
        if (weekdays[i] == 0) { // the Святки
            if (first != ChurchDayNumber(christmas.first, y) || last + 1 != ChurchDayNumber(eve.first, y + 1))
                return QStringLiteral("the Святки of %1 are not from Christmas to the eve").arg(y);
        } else if (last - first != 6) {
            return QStringLiteral("%1 of %2 is not seven days").arg(named(rule)).arg(y);
        }
        for (const FeastRule& fast : FeastRules()) {
            if (fast.kind != FeastKind::Fast) continue;
            for (std::int32_t year = std::max(MinYear, y - 1); year <= std::min(MaxYear, y + 1); ++year)
                if (ChurchDayNumber(fast.first, year) <= last && ChurchDayNumber(fast.last, year) >= first)
                    return QStringLiteral("%1 of %2 holds a day of %3").arg(named(rule)).arg(y).arg(named(fast));
        }
    }
    return {};
}

std::vector<FeastOccurrence> OccurrencesOf(std::int32_t civilYear, const char* name) {
    std::vector<FeastOccurrence> found;
    for (const FeastOccurrence& o : FeastsOfCivilYear(civilYear))
        if (o.rule->name == name) found.push_back(o);
    return found;
}

} // namespace

class TestChurch : public QObject {
    Q_OBJECT
private slots:
    void anchoredEaster_data();
    void anchoredEaster();
    void everyYear();
    void publishedDates_data();
    void publishedDates();
    void marksOfDay_data();
    void marksOfDay();
    void marksAgreeWithTheList();
    void yearReport_data();
    void yearReport();
    void greeting_data();
    void greeting();
    void everyDayInBothStyles();
    void styleLag_data();
    void styleLag();
    void validityInEachStyle_data();
    void validityInEachStyle();
    void civilYearLists_data();
    void civilYearLists();
    void civilYearListIsOrdered();
    void dayLine_data();
    void dayLine();
    void daysWord_data();
    void daysWord();
};

// Each row: the Julian date of Easter and its new-style date. The dates agree
// with python3-dateutil's easter(y, EASTER_JULIAN) and easter(y,
// EASTER_ORTHODOX) (Debian's python3-dateutil), and with the published
// Paschalion tables; the far years by the 532-year cycle from year
// 292 (33808) and 515 (99999), the new style by the textbook Julian day number.
void TestChurch::anchoredEaster_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<CivilDate>("julian");
    QTest::addColumn<CivilDate>("gregorian");
    // The first year of the era: the new style is then two days behind.
    QTest::newRow("year 1") << 1 << CivilDate{1, 3, 27} << CivilDate{1, 3, 25};
    // A Julian leap century: the new style is 11 days ahead.
    QTest::newRow("1700") << 1700 << CivilDate{1700, 3, 31} << CivilDate{1700, 4, 11};
    // The year of the French invasion: 21 April old style.
    QTest::newRow("1812") << 1812 << CivilDate{1812, 4, 21} << CivilDate{1812, 5, 3};
    // The last Easter before the switch.
    QTest::newRow("1917") << 1917 << CivilDate{1917, 4, 2} << CivilDate{1917, 4, 15};
    // The first Easter after the switch: civil 5 May.
    QTest::newRow("1918") << 1918 << CivilDate{1918, 4, 22} << CivilDate{1918, 5, 5};
    // The paschal full moon falls on a Sunday: Easter is a week later.
    QTest::newRow("2000") << 2000 << CivilDate{2000, 4, 17} << CivilDate{2000, 4, 30};
    // Three recent years as the Russian Orthodox Church's calendar publishes
    // them (the Moscow Patriarchate's calendar, calendar.patriarchia.ru):
    // 16 April 2023, 5 May 2024, 20 April 2025 in the new style.
    QTest::newRow("2023") << 2023 << CivilDate{2023, 4, 3} << CivilDate{2023, 4, 16};
    QTest::newRow("2024") << 2024 << CivilDate{2024, 4, 22} << CivilDate{2024, 5, 5};
    QTest::newRow("2025") << 2025 << CivilDate{2025, 4, 7} << CivilDate{2025, 4, 20};
    QTest::newRow("2026") << 2026 << CivilDate{2026, 3, 30} << CivilDate{2026, 4, 12};
    // A Sunday full moon again, and Easter on 2 May.
    QTest::newRow("2027") << 2027 << CivilDate{2027, 4, 19} << CivilDate{2027, 5, 2};
    // After 29 February 2100 (Julian) the lag is 14 days.
    QTest::newRow("2100") << 2100 << CivilDate{2100, 4, 18} << CivilDate{2100, 5, 2};
    QTest::newRow("2101") << 2101 << CivilDate{2101, 4, 10} << CivilDate{2101, 4, 24};
    // The last year of dateutil's new-style range.
    QTest::newRow("4099") << 4099 << CivilDate{4099, 4, 5} << CivilDate{4099, 5, 3};
    // The latest Easter date, 25 April, which the lag carries into the next year.
    QTest::newRow("33808") << 33808 << CivilDate{33808, 4, 24} << CivilDate{33809, 1, 1};
    QTest::newRow("33809") << 33809 << CivilDate{33809, 4, 9} << CivilDate{33809, 12, 17};
    // The last year: its Easter is past 99999 in the new style.
    QTest::newRow("99999") << 99999 << CivilDate{99999, 4, 19} << CivilDate{100001, 5, 6};
}

void TestChurch::anchoredEaster() {
    QFETCH(int, year);
    QFETCH(CivilDate, julian);
    QFETCH(CivilDate, gregorian);
    const std::int32_t easter = EasterDayNumber(year);
    QCOMPARE(JulianDateOf(easter), julian);
    QCOMPARE(GregorianDateOf(easter), gregorian);
    // The civil date: the old style before the switch, the new one after.
    QCOMPARE(DateFromDayNumber(easter), year < SwitchYear ? julian : gregorian);
}

void TestChurch::everyYear() {
    QCOMPARE(FeastRules().size(), kExpectedFeasts.size() + 1);
    for (std::int32_t y = MinYear; y <= MaxYear; ++y) {
        const std::int32_t easter = EasterDayNumber(y);
        const CivilDate j = JulianDateOf(easter);
        if (WeekdayOfNumber(easter) != 1) QFAIL(qPrintable(QStringLiteral("Easter %1 is not a Sunday").arg(y)));
        const bool inWindow = j.year == y && ((j.month == 3 && j.day >= 22) || (j.month == 4 && j.day <= 25));
        if (!inWindow) QFAIL(qPrintable(QStringLiteral("Easter %1 outside 22 March..25 April").arg(y)));
        if (std::pair{j.month, j.day} != MeeusJulianEaster(y))
            QFAIL(qPrintable(QStringLiteral("Easter %1 differs from Gauss's formula").arg(y)));
        if (y >= 532) {
            const CivilDate before = JulianDateOf(EasterDayNumber(y - 532));
            if (before.month != j.month || before.day != j.day)
                QFAIL(qPrintable(QStringLiteral("Easter %1 breaks the 532-year cycle").arg(y)));
        }
        for (const FeastRule& rule : FeastRules()) {
            if (rule.name == kDemetriusSaturday) {
                // The last Saturday before 26 October (Julian), never that day itself.
                const std::int32_t feast = JulianDayNumber(y, 10, 26);
                const std::int32_t day = ChurchDayNumber(rule.first, y);
                if (WeekdayOfNumber(day) != 7 || feast - day < 1 || feast - day > 7)
                    QFAIL(qPrintable(QStringLiteral("the Saturday of St Demetrius of %1 is wrong").arg(y)));
                continue;
            }
            const auto expected = kExpectedFeasts.find(std::string(rule.name));
            QVERIFY2(expected != kExpectedFeasts.end(), rule.name.data());
            if (ChurchDayNumber(rule.first, y) != ExpectedNumber(expected->second.first, y, easter) ||
                ChurchDayNumber(rule.last, y) != ExpectedNumber(expected->second.last, y, easter) ||
                rule.kind != expected->second.kind || rule.rank != expected->second.rank)
                QFAIL(qPrintable(QStringLiteral("%1 of %2 is not on its day").arg(QString::fromUtf8(rule.name.data(),
                                                                                                    rule.name.size()))
                                     .arg(y)));
        }
        if (const QString fault = WeekInvariants(y); !fault.isEmpty()) QFAIL(qPrintable(fault));
    }
}

// The dates as the church calendars published for these years print them,
// in the new style:
// - Православный церковный календарь на 2024 год (Издательство Московской Патриархии)
// - Православный церковный календарь на 2026 год (Издательство Московской Патриархии)
// - Православный церковный календарь на 2027 год (Издательство Московской Патриархии)
// Each row: the year, the name, the first and the last day of the occurrence
// that begins in that year.
void TestChurch::publishedDates_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<CivilDate>("first");
    QTest::addColumn<CivilDate>("last");
    auto row = [](const char* name, CivilDate first, CivilDate last) {
        QTest::addRow("%d %s", first.year, name) << QString::fromUtf8(name) << first << last;
    };
    auto day = [&row](const char* name, CivilDate date) { row(name, date, date); };
    // 2024: Пасха on 5 May.
    row("Седмица мытаря и фарисея", {2024, 2, 26}, {2024, 3, 3});
    day("Вселенская родительская (мясопустная) суббота", {2024, 3, 9});
    row("Масленица (сырная седмица)", {2024, 3, 11}, {2024, 3, 17});
    row("Великий пост", {2024, 3, 18}, {2024, 5, 4});
    day("Родительская суббота 2-й седмицы Великого поста", {2024, 3, 30});
    day("Родительская суббота 3-й седмицы Великого поста", {2024, 4, 6});
    day("Родительская суббота 4-й седмицы Великого поста", {2024, 4, 13});
    day("Лазарева суббота", {2024, 4, 27});
    day("Вход Господень в Иерусалим (Вербное воскресенье)", {2024, 4, 28});
    row("Страстная седмица", {2024, 4, 29}, {2024, 5, 4});
    day("Великий четверг", {2024, 5, 2});
    day("Светлое Христово Воскресение. Пасха", {2024, 5, 5});
    day("Радоница", {2024, 5, 14});
    day("Вознесение Господне", {2024, 6, 13});
    day("Троицкая родительская суббота", {2024, 6, 22});
    day("День Святой Троицы. Пятидесятница", {2024, 6, 23});
    day("День Святого Духа (Духов день)", {2024, 6, 24});
    day("Неделя Всех святых", {2024, 6, 30});
    row("Петров пост", {2024, 7, 1}, {2024, 7, 11});
    day("Димитриевская родительская суббота", {2024, 11, 2});
    // 2026: Пасха on 12 April.
    row("Святки", {2026, 1, 7}, {2026, 1, 17});
    day("Крещенский сочельник", {2026, 1, 18});
    day("Святое Богоявление. Крещение Господне", {2026, 1, 19});
    row("Седмица мытаря и фарисея", {2026, 2, 2}, {2026, 2, 8});
    day("Вселенская родительская (мясопустная) суббота", {2026, 2, 14});
    row("Масленица (сырная седмица)", {2026, 2, 16}, {2026, 2, 22});
    row("Великий пост", {2026, 2, 23}, {2026, 4, 11});
    day("Родительская суббота 2-й седмицы Великого поста", {2026, 3, 7});
    day("Родительская суббота 3-й седмицы Великого поста", {2026, 3, 14});
    day("Родительская суббота 4-й седмицы Великого поста", {2026, 3, 21});
    day("Лазарева суббота", {2026, 4, 4});
    row("Страстная седмица", {2026, 4, 6}, {2026, 4, 11});
    day("Великая пятница", {2026, 4, 10});
    day("Светлое Христово Воскресение. Пасха", {2026, 4, 12});
    row("Светлая седмица", {2026, 4, 13}, {2026, 4, 19});
    day("Радоница", {2026, 4, 21});
    day("Троицкая родительская суббота", {2026, 5, 30});
    day("День Святой Троицы. Пятидесятница", {2026, 5, 31});
    row("Троицкая седмица", {2026, 6, 1}, {2026, 6, 7});
    row("Петров пост", {2026, 6, 8}, {2026, 7, 11});
    day("Святых первоверховных апостолов Петра и Павла", {2026, 7, 12});
    row("Успенский пост", {2026, 8, 14}, {2026, 8, 27});
    day("Успение Пресвятой Богородицы", {2026, 8, 28});
    day("Пост в день Усекновения главы Иоанна Предтечи", {2026, 9, 11});
    day("Воздвижение Креста Господня", {2026, 9, 27});
    day("Пост в день Воздвижения Креста Господня", {2026, 9, 27});
    day("Покров Пресвятой Богородицы", {2026, 10, 14});
    day("Димитриевская родительская суббота", {2026, 11, 7});
    row("Рождественский пост", {2026, 11, 28}, {2027, 1, 6});
    day("Введение во храм Пресвятой Богородицы", {2026, 12, 4});
    // 2027: Пасха on 2 May.
    day("Рождественский сочельник", {2027, 1, 6});
    day("Вселенская родительская (мясопустная) суббота", {2027, 3, 6});
    row("Масленица (сырная седмица)", {2027, 3, 8}, {2027, 3, 14});
    row("Великий пост", {2027, 3, 15}, {2027, 5, 1});
    day("Родительская суббота 2-й седмицы Великого поста", {2027, 3, 27});
    day("Родительская суббота 3-й седмицы Великого поста", {2027, 4, 3});
    day("Родительская суббота 4-й седмицы Великого поста", {2027, 4, 10});
    day("Великая суббота", {2027, 5, 1});
    day("Светлое Христово Воскресение. Пасха", {2027, 5, 2});
    row("Светлая седмица", {2027, 5, 3}, {2027, 5, 9});
    day("Радоница", {2027, 5, 11});
    day("Вознесение Господне", {2027, 6, 10});
    day("Троицкая родительская суббота", {2027, 6, 19});
    day("День Святой Троицы. Пятидесятница", {2027, 6, 20});
    row("Петров пост", {2027, 6, 28}, {2027, 7, 11});
    day("Димитриевская родительская суббота", {2027, 11, 6});
}

void TestChurch::publishedDates() {
    QFETCH(QString, name);
    QFETCH(CivilDate, first);
    QFETCH(CivilDate, last);
    std::vector<FeastOccurrence> found;
    for (const FeastOccurrence& o : OccurrencesOf(first.year, name.toUtf8().constData()))
        if (DateFromDayNumber(o.first).year == first.year) found.push_back(o);
    QCOMPARE(int(found.size()), 1);
    QCOMPARE(DateFromDayNumber(found.front().first), first);
    QCOMPARE(DateFromDayNumber(found.front().last), last);
}

void TestChurch::marksOfDay_data() {
    // pascha, twelve, great, fast, parental, continuous week, and how many rules.
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("rules");
    QTest::newRow("Easter 2026") << CivilDate{2026, 4, 12} << "pascha" << 1;
    QTest::newRow("Christmas 2026, the Святки") << CivilDate{2026, 1, 7} << "twelve week" << 2;
    QTest::newRow("Рождественский сочельник") << CivilDate{2026, 1, 6} << "fast" << 2;
    QTest::newRow("Крещенский сочельник") << CivilDate{2026, 1, 18} << "fast" << 1;
    QTest::newRow("the Annunciation in Lent") << CivilDate{2026, 4, 7} << "twelve fast" << 3;
    QTest::newRow("Усекновение: great and a fast") << CivilDate{2026, 9, 11} << "great fast" << 2;
    QTest::newRow("Воздвижение: twelve and a fast") << CivilDate{2026, 9, 27} << "twelve fast" << 2;
    QTest::newRow("Покров") << CivilDate{2026, 10, 14} << "great" << 1;
    QTest::newRow("Радоница") << CivilDate{2026, 4, 21} << "parental" << 1;
    QTest::newRow("a parental Saturday in Lent") << CivilDate{2026, 3, 7} << "fast parental" << 2;
    QTest::newRow("Great Friday") << CivilDate{2026, 4, 10} << "fast" << 3;
    QTest::newRow("Trinity Monday") << CivilDate{2026, 6, 1} << "week" << 2;
    QTest::newRow("an ordinary day") << CivilDate{2026, 9, 1} << "" << 0;
    // 1991: Easter on the Annunciation.
    QTest::newRow("Easter and the Annunciation") << CivilDate{1991, 4, 7} << "pascha twelve" << 2;
    QTest::newRow("Christmas 1917, old style") << CivilDate{1917, 12, 25} << "twelve week" << 2;
    // After 2100 7 January is the last day of the fast.
    QTest::newRow("7 January 2101") << CivilDate{2101, 1, 7} << "fast" << 2;
    QTest::newRow("the last day of the range") << CivilDate{99999, 12, 31} << "fast" << 1;
}

void TestChurch::marksOfDay() {
    QFETCH(CivilDate, date);
    QFETCH(QString, marks);
    QFETCH(int, rules);
    const DayMarks m = MarksOfDay(DayNumber(date.year, date.month, date.day));
    QStringList set;
    if (m.pascha) set << "pascha";
    if (m.twelve) set << "twelve";
    if (m.great) set << "great";
    if (m.fast) set << "fast";
    if (m.parentalSaturday) set << "parental";
    if (m.continuousWeek) set << "week";
    QCOMPARE(set.join(' '), marks);
    QCOMPARE(int(m.rules.size()), rules);
}

void TestChurch::marksAgreeWithTheList() {
    // Every day of these years carries exactly the rules whose occurrences in
    // the year's list cover it.
    for (std::int32_t year : {0, 1917, 1918, 2026, 2101, 33809, 99999}) {
        const std::vector<FeastOccurrence> list = FeastsOfCivilYear(year);
        for (std::int32_t n = DayNumber(year, 1, 1); n <= DayNumber(year, 12, 31); ++n) {
            std::vector<const FeastRule*> expected;
            for (const FeastRule& rule : FeastRules())
                for (const FeastOccurrence& o : list)
                    if (o.rule == &rule && o.first <= n && n <= o.last) {
                        expected.push_back(&rule);
                        break;
                    }
            if (MarksOfDay(n).rules != expected)
                QFAIL(qPrintable(QStringLiteral("the marks of day %1 of %2 differ from the list").arg(n).arg(year)));
        }
    }
}

void TestChurch::yearReport_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("style"); // 0 old, 1 new, 2 both
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("twice");
    QTest::newRow("1917: the Святки twice, old style")
        << 1917 << 0 << QStringList{} << QStringList{"Святки"};
    QTest::newRow("1918: both styles, no Christmas")
        << 1918 << 2 << QStringList{"Рождественский сочельник", "Рождество Христово"}
        << QStringList{};
    QTest::newRow("2026: the Nativity fast twice") << 2026 << 1 << QStringList{} << QStringList{"Рождественский пост"};
    // The second fast runs past the end of the range.
    QTest::newRow("99999: the Nativity fast twice") << 99999 << 1 << QStringList{} << QStringList{"Рождественский пост"};
}

void TestChurch::yearReport() {
    QFETCH(int, year);
    QFETCH(int, style);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, twice);
    const ChurchYearReport report = ChurchYearReportOf(year);
    QCOMPARE(report.year, year);
    QCOMPARE(int(report.style), int(std::array{YearStyle::Old, YearStyle::New, YearStyle::Both}[style]));
    QStringList foundMissing, foundTwice;
    for (const YearNote& note : report.notes) {
        const QString name = QString::fromUtf8(note.rule->name.data(), qsizetype(note.rule->name.size()));
        (note.what == YearNote::What::Missing ? foundMissing : foundTwice) << name;
        if (note.what == YearNote::What::Twice) QCOMPARE(int(note.occurrences.size()), 2);
        else QVERIFY(!note.occurrences.empty() && note.occurrences.front().first > DayNumber(year, 12, 31));
    }
    foundMissing.sort();
    foundTwice.sort();
    missing.sort();
    twice.sort();
    QCOMPARE(foundMissing, missing);
    QCOMPARE(foundTwice, twice);
    QCOMPARE(report.occurrences.size(), FeastsOfCivilYear(year).size());
}

void TestChurch::greeting_data() {
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<QString>("greeting");
    QTest::newRow("Easter 2027 on 2 May") << CivilDate{2027, 5, 2} << "Христос воскресе!";
    QTest::newRow("Easter 1917, old style") << CivilDate{1917, 4, 2} << "Христос воскресе!";
    QTest::newRow("Easter 2173 on 9 May") << CivilDate{2173, 5, 9} << "Христос воскресе!";
    QTest::newRow("7 January 2026: the table's own") << CivilDate{2026, 1, 7} << "";
    QTest::newRow("7 January 2100: the table's own") << CivilDate{2100, 1, 7} << "";
    QTest::newRow("7 January 2101: in the fast") << CivilDate{2101, 1, 7} << "";
    QTest::newRow("8 January 2101: Christmas") << CivilDate{2101, 1, 8} << "Счастливого Рождества!";
    QTest::newRow("8 January 2201: in the fast") << CivilDate{2201, 1, 8} << "";
    QTest::newRow("Christmas 2200 on 9 January") << CivilDate{2201, 1, 9} << "Счастливого Рождества!";
    QTest::newRow("Christmas 2300 on 10 January") << CivilDate{2301, 1, 10} << "Счастливого Рождества!";
    QTest::newRow("25 December 1917: none") << CivilDate{1917, 12, 25} << "";
    QTest::newRow("the day after Easter") << CivilDate{2027, 5, 3} << "";
}

void TestChurch::greeting() {
    QFETCH(CivilDate, date);
    QFETCH(QString, greeting);
    const std::string_view text = ChurchGreeting(DayNumber(date.year, date.month, date.day));
    QCOMPARE(QString::fromUtf8(text.data(), qsizetype(text.size())), greeting);
}

void TestChurch::everyDayInBothStyles() {
    // Each day's old- and new-style dates turn back into the same day, and the
    // lag never jumps by more than one day from one day to the next.
    const std::int32_t first = JulianDayNumber(MinYear, 1, 1);
    const std::int32_t last = GregorianDayNumber(MaxYear, 12, 31);
    std::int32_t lag = StyleLag(first);
    for (std::int32_t n = first; n <= last; ++n) {
        const CivilDate j = JulianDateOf(n);
        const CivilDate g = GregorianDateOf(n);
        if (JulianDayNumber(j.year, j.month, j.day) != n || GregorianDayNumber(g.year, g.month, g.day) != n)
            QFAIL(qPrintable(QStringLiteral("day %1 does not come back").arg(n)));
        const std::int32_t next = StyleLag(n);
        if (next != lag && next != lag + 1 && next != lag - 1)
            QFAIL(qPrintable(QStringLiteral("the lag jumps at day %1").arg(n)));
        lag = next;
    }
}

void TestChurch::styleLag_data() {
    QTest::addColumn<CivilDate>("julian");
    QTest::addColumn<CivilDate>("gregorian");
    QTest::addColumn<int>("lag");
    // Until 29 February 200 (Julian) the new style is the earlier date.
    QTest::newRow("1 Jan 0: the first day, two days earlier") << CivilDate{0, 1, 1} << CivilDate{-1, 12, 30} << -2;
    QTest::newRow("29 Feb 100: two days earlier") << CivilDate{100, 2, 29} << CivilDate{100, 2, 27} << -2;
    QTest::newRow("29 Feb 200: a day earlier") << CivilDate{200, 2, 29} << CivilDate{200, 2, 28} << -1;
    // From 1 March 200 to 28 February 300 the two agree.
    QTest::newRow("1 Mar 200: the styles agree") << CivilDate{200, 3, 1} << CivilDate{200, 3, 1} << 0;
    QTest::newRow("28 Feb 300: still agree") << CivilDate{300, 2, 28} << CivilDate{300, 2, 28} << 0;
    // The old style's 29 February of a year the new style skips is a day of
    // its own, counted back from its new-style date: never "the same date"
    // as the 1 March that follows it.
    QTest::newRow("29 Feb 300: a day ahead") << CivilDate{300, 2, 29} << CivilDate{300, 3, 1} << 1;
    QTest::newRow("1 Mar 300: a day ahead") << CivilDate{300, 3, 1} << CivilDate{300, 3, 2} << 1;
    QTest::newRow("29 Feb 500: 2 days") << CivilDate{500, 2, 29} << CivilDate{500, 3, 2} << 2;
    QTest::newRow("29 Feb 600: 3 days") << CivilDate{600, 2, 29} << CivilDate{600, 3, 3} << 3;
    QTest::newRow("28 Feb 1700: 10 days") << CivilDate{1700, 2, 28} << CivilDate{1700, 3, 10} << 10;
    QTest::newRow("29 Feb 1700: 11 days") << CivilDate{1700, 2, 29} << CivilDate{1700, 3, 11} << 11;
    QTest::newRow("12 Apr 1700: 11 days") << CivilDate{1700, 4, 12} << CivilDate{1700, 4, 23} << 11;
    QTest::newRow("29 Feb 1800: 12 days") << CivilDate{1800, 2, 29} << CivilDate{1800, 3, 12} << 12;
    QTest::newRow("28 Feb 1900: 12 days") << CivilDate{1900, 2, 28} << CivilDate{1900, 3, 12} << 12;
    // The published tables: 29 February 1900 (old style) is 13 March 1900.
    QTest::newRow("29 Feb 1900: 13 days") << CivilDate{1900, 2, 29} << CivilDate{1900, 3, 13} << 13;
    // The switch changes the calendar in force, not the lag.
    QTest::newRow("31 Jan 1918: 13 days") << CivilDate{1918, 1, 31} << CivilDate{1918, 2, 13} << 13;
    QTest::newRow("1 Feb 1918: 13 days") << CivilDate{1918, 2, 1} << CivilDate{1918, 2, 14} << 13;
    QTest::newRow("25 Dec 1918: 13 days") << CivilDate{1918, 12, 25} << CivilDate{1919, 1, 7} << 13;
    // A 29 February of both styles is an ordinary day.
    QTest::newRow("29 Feb 2000: in both, 13 days") << CivilDate{2000, 2, 29} << CivilDate{2000, 3, 13} << 13;
    QTest::newRow("22 Dec 2026: 13 days") << CivilDate{2026, 12, 22} << CivilDate{2027, 1, 4} << 13;
    QTest::newRow("28 Feb 2100: 13 days") << CivilDate{2100, 2, 28} << CivilDate{2100, 3, 13} << 13;
    QTest::newRow("29 Feb 2100: 14 days") << CivilDate{2100, 2, 29} << CivilDate{2100, 3, 14} << 14;
    QTest::newRow("1 Mar 2100: 14 days") << CivilDate{2100, 3, 1} << CivilDate{2100, 3, 15} << 14;
    QTest::newRow("13 Dec 99997: the last day") << CivilDate{99997, 12, 13} << CivilDate{99999, 12, 31} << 748;
}

void TestChurch::styleLag() {
    QFETCH(CivilDate, julian);
    QFETCH(CivilDate, gregorian);
    QFETCH(int, lag);
    const std::int32_t n = JulianDayNumber(julian.year, julian.month, julian.day);
    QCOMPARE(GregorianDateOf(n), gregorian);
    QCOMPARE(JulianDateOf(GregorianDayNumber(gregorian.year, gregorian.month, gregorian.day)), julian);
    QCOMPARE(StyleLag(n), lag);
}

void TestChurch::validityInEachStyle_data() {
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<bool>("julian");
    QTest::addColumn<bool>("gregorian");
    QTest::newRow("29 Feb 2100: old style only") << CivilDate{2100, 2, 29} << true << false;
    QTest::newRow("29 Feb 1900: old style only") << CivilDate{1900, 2, 29} << true << false;
    QTest::newRow("29 Feb 2000: both") << CivilDate{2000, 2, 29} << true << true;
    QTest::newRow("29 Feb 2001: neither") << CivilDate{2001, 2, 29} << false << false;
    QTest::newRow("5 Feb 1918: no gap in either") << CivilDate{1918, 2, 5} << true << true;
    QTest::newRow("31 Apr: neither") << CivilDate{2026, 4, 31} << false << false;
    QTest::newRow("year 0") << CivilDate{0, 1, 1} << true << true;
    QTest::newRow("year 99999") << CivilDate{99999, 12, 31} << true << true;
    QTest::newRow("year 100000") << CivilDate{100000, 1, 1} << false << false;
    QTest::newRow("year -1") << CivilDate{-1, 12, 31} << false << false;
    QTest::newRow("month 13") << CivilDate{2026, 13, 1} << false << false;
    QTest::newRow("day 0") << CivilDate{2026, 1, 0} << false << false;
}

void TestChurch::validityInEachStyle() {
    QFETCH(CivilDate, date);
    QFETCH(bool, julian);
    QFETCH(bool, gregorian);
    QCOMPARE(IsValidJulianDate(date.year, date.month, date.day), julian);
    QCOMPARE(IsValidGregorianDate(date.year, date.month, date.day), gregorian);
}

void TestChurch::civilYearLists_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<CivilDate>("first"); // the first day of the first occurrence
    QTest::addColumn<CivilDate>("last");  // the last day of the last occurrence
    const CivilDate none{0, 0, 0};
    // 25 December 1918 (Julian) is 7 January 1919.
    QTest::newRow("1918 has no Christmas") << 1918 << "Рождество Христово" << 0 << none << none;
    QTest::newRow("1919: Christmas on 7 January") << 1919 << "Рождество Христово" << 1 << CivilDate{1919, 1, 7}
                                                  << CivilDate{1919, 1, 7};
    QTest::newRow("1917: Christmas on 25 December") << 1917 << "Рождество Христово" << 1
                                                    << CivilDate{1917, 12, 25} << CivilDate{1917, 12, 25};
    QTest::newRow("1918: Easter on 5 May") << 1918 << "Светлое Христово Воскресение. Пасха" << 1 << CivilDate{1918, 5, 5} << CivilDate{1918, 5, 5};
    QTest::newRow("1918: the Epiphany still Julian") << 1918 << "Святое Богоявление. Крещение Господне" << 1 << CivilDate{1918, 1, 6}
                                                     << CivilDate{1918, 1, 6};
    QTest::newRow("2026: Масленица") << 2026 << "Масленица (сырная седмица)" << 1 << CivilDate{2026, 2, 16} << CivilDate{2026, 2, 22};
    QTest::newRow("2026: Great Lent") << 2026 << "Великий пост" << 1 << CivilDate{2026, 2, 23}
                                      << CivilDate{2026, 4, 11};
    QTest::newRow("2026: Palm Sunday") << 2026 << "Вход Господень в Иерусалим (Вербное воскресенье)" << 1
                                       << CivilDate{2026, 4, 5} << CivilDate{2026, 4, 5};
    QTest::newRow("2026: Радоница") << 2026 << "Радоница" << 1 << CivilDate{2026, 4, 21} << CivilDate{2026, 4, 21};
    QTest::newRow("2026: the Ascension") << 2026 << "Вознесение Господне" << 1 << CivilDate{2026, 5, 21}
                                         << CivilDate{2026, 5, 21};
    QTest::newRow("2026: Trinity") << 2026 << "День Святой Троицы. Пятидесятница" << 1 << CivilDate{2026, 5, 31} << CivilDate{2026, 5, 31};
    QTest::newRow("2026: Peter's fast to 11 July") << 2026 << "Петров пост" << 1 << CivilDate{2026, 6, 8}
                                                   << CivilDate{2026, 7, 11};
    QTest::newRow("2026: Annunciation on 7 April") << 2026 << "Благовещение Пресвятой Богородицы" << 1 << CivilDate{2026, 4, 7}
                                                   << CivilDate{2026, 4, 7};
    QTest::newRow("2026: the Dormition fast") << 2026 << "Успенский пост" << 1 << CivilDate{2026, 8, 14}
                                              << CivilDate{2026, 8, 27};
    // The fast that ends on 6 January began the year before.
    QTest::newRow("2026: two Nativity fasts") << 2026 << "Рождественский пост" << 2 << CivilDate{2025, 11, 28}
                                              << CivilDate{2027, 1, 6};
    QTest::newRow("1917: one Nativity fast") << 1917 << "Рождественский пост" << 1 << CivilDate{1917, 11, 15}
                                             << CivilDate{1917, 12, 24};
    // 21 November 5700 (Julian) is 1 January 5701.
    QTest::newRow("5700 has no Presentation") << 5700 << "Введение во храм Пресвятой Богородицы" << 0 << none << none;
    QTest::newRow("5701: on 1 January") << 5701 << "Введение во храм Пресвятой Богородицы" << 1 << CivilDate{5701, 1, 1}
                                        << CivilDate{5701, 1, 1};
    QTest::newRow("33808 has no Easter") << 33808 << "Светлое Христово Воскресение. Пасха" << 0 << none << none;
    QTest::newRow("33809 has two") << 33809 << "Светлое Христово Воскресение. Пасха" << 2 << CivilDate{33809, 1, 1} << CivilDate{33809, 12, 17};
    QTest::newRow("year 0: Easter") << 0 << "Светлое Христово Воскресение. Пасха" << 1 << CivilDate{0, 4, 11} << CivilDate{0, 4, 11};
    // The last year holds the Christmas of the Julian year 99996.
    QTest::newRow("99999: Christmas of 99996") << 99999 << "Рождество Христово" << 1 << CivilDate{99999, 1, 12}
                                               << CivilDate{99999, 1, 12};
}

void TestChurch::civilYearLists() {
    QFETCH(int, year);
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(CivilDate, first);
    QFETCH(CivilDate, last);
    const std::vector<FeastOccurrence> found = OccurrencesOf(year, name.toUtf8().constData());
    QCOMPARE(int(found.size()), count);
    if (count == 0) return;
    QCOMPARE(DateFromDayNumber(found.front().first), first);
    QCOMPARE(DateFromDayNumber(found.back().last), last);
    const std::vector<int> counts = OccurrenceCounts(FeastsOfCivilYear(year));
    QCOMPARE(counts[std::size_t(found.front().rule - FeastRules().data())], count);
}

void TestChurch::civilYearListIsOrdered() {
    // In a year of the Julian calendar, every feast once and on its Julian date
    // (the Святки twice);
    // in every year the list goes by date.
    for (std::int32_t year : {0, 1700, 1917, 1918, 2026, 5700, 33809, 99999}) {
        const std::vector<FeastOccurrence> list = FeastsOfCivilYear(year);
        for (std::size_t i = 1; i < list.size(); ++i) QVERIFY(list[i - 1].first <= list[i].first);
        for (const FeastOccurrence& o : list) {
            QVERIFY(o.last >= DayNumber(year, 1, 1));
            QVERIFY(o.first <= DayNumber(year, 12, 31));
        }
    }
    // The Святки run over the new year: a Julian year holds the end of the
    // year before's and the start of its own.
    const std::vector<FeastOccurrence> list = FeastsOfCivilYear(1700);
    QCOMPARE(list.size(), FeastRules().size() + 1);
    for (const FeastOccurrence& o : list) QCOMPARE(o.churchYear, o.rule->name == "Святки" && o.first < DayNumber(1700, 1, 1) ? 1699 : 1700);
}

void TestChurch::dayLine_data() {
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<QString>("line");
    QTest::newRow("Annunciation in Holy Week")
        << CivilDate{2026, 4, 7}
        << "Сегодня Благовещение Пресвятой Богородицы. Идёт Великий пост. Идёт Страстная седмица.";
    QTest::newRow("Christmas, the Святки begin") << CivilDate{2026, 1, 7} << "Сегодня Рождество Христово. Идут Святки.";
    QTest::newRow("the fast's last day, the eve")
        << CivilDate{2026, 1, 6} << "Сегодня Рождественский сочельник, строгий пост. Идёт Рождественский пост.";
    QTest::newRow("the Святки's last day") << CivilDate{2026, 1, 17} << "Идут Святки.";
    QTest::newRow("the eve of the Theophany") << CivilDate{2026, 1, 18} << "Сегодня Крещенский сочельник, строгий пост.";
    QTest::newRow("the fast's first day") << CivilDate{2026, 11, 28} << "Идёт Рождественский пост.";
    QTest::newRow("the day before the fast") << CivilDate{2026, 11, 27} << "";
    QTest::newRow("Масленица's Monday") << CivilDate{2026, 2, 16} << "Идёт Масленица.";
    QTest::newRow("Forgiveness Sunday") << CivilDate{2026, 2, 22} << "Сегодня Прощёное воскресенье. Идёт Масленица.";
    QTest::newRow("Lent's first day") << CivilDate{2026, 2, 23} << "Идёт Великий пост.";
    QTest::newRow("a parental Saturday in Lent")
        << CivilDate{2026, 3, 14} << "Сегодня родительская суббота третьей седмицы Великого поста. Идёт Великий пост.";
    QTest::newRow("Great Friday")
        << CivilDate{2026, 4, 10} << "Сегодня Великая пятница. Идёт Великий пост. Идёт Страстная седмица.";
    QTest::newRow("Easter") << CivilDate{2026, 4, 12}
                            << "Сегодня Светлое Христово Воскресение — Пасха.";
    QTest::newRow("Bright Monday") << CivilDate{2026, 4, 13} << "Идёт Светлая седмица.";
    QTest::newRow("Радоница") << CivilDate{2026, 4, 21} << "Сегодня Радоница — день особого поминовения усопших.";
    QTest::newRow("the Monday of the Holy Spirit")
        << CivilDate{2026, 6, 1} << "Сегодня День Святого Духа. Идёт сплошная Троицкая седмица.";
    QTest::newRow("Peter's fast, last day") << CivilDate{2026, 7, 11} << "Идёт Петров пост.";
    QTest::newRow("Peter and Paul")
        << CivilDate{2026, 7, 12} << "Сегодня день святых первоверховных апостолов Петра и Павла.";
    QTest::newRow("Transfiguration in the fast")
        << CivilDate{2026, 8, 19} << "Сегодня Преображение Господне. Идёт Успенский пост.";
    QTest::newRow("the Beheading, a fast")
        << CivilDate{2026, 9, 11} << "Сегодня Усекновение главы Иоанна Предтечи. Это день строгого поста.";
    QTest::newRow("St Demetrius's Saturday") << CivilDate{2026, 11, 7} << "Сегодня Димитриевская родительская суббота.";
    // 1991: Easter on the Annunciation, 25 March old style.
    QTest::newRow("Easter and Annunciation")
        << CivilDate{1991, 4, 7}
        << "Сегодня Светлое Христово Воскресение — Пасха. Сегодня Благовещение Пресвятой Богородицы.";
    QTest::newRow("an ordinary day") << CivilDate{2026, 9, 1} << "";
    QTest::newRow("Christmas 1917, old style") << CivilDate{1917, 12, 25} << "Сегодня Рождество Христово. Идут Святки.";
}

void TestChurch::dayLine() {
    QFETCH(CivilDate, date);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(ChurchDayLine(DayNumber(date.year, date.month, date.day))), line);
}

void TestChurch::daysWord_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("word");
    const std::pair<int, const char*> rows[] = {{0, "дней"},   {1, "день"},  {2, "дня"},    {4, "дня"},
                                                {5, "дней"},   {11, "дней"}, {12, "дней"},  {13, "дней"},
                                                {14, "дней"},  {21, "день"}, {22, "дня"},   {101, "день"},
                                                {111, "дней"}, {112, "дней"}, {748, "дней"}, {-1, "день"}};
    for (const auto& [n, word] : rows) QTest::addRow("%d", n) << n << QString::fromUtf8(word);
}

void TestChurch::daysWord() {
    QFETCH(int, n);
    QFETCH(QString, word);
    QCOMPARE(QString::fromUtf8(DaysWord(n).data(), qsizetype(DaysWord(n).size())), word);
}

QTEST_APPLESS_MAIN(TestChurch)
#include "tst_church.moc"
