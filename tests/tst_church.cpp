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
// a Julian date; a period gives its first and last day.
struct ExpectedDay {
    bool fromEaster;
    std::int32_t offsetOrMonth;
    std::int32_t day;
};
struct ExpectedFeast {
    ExpectedDay first, last;
};
const std::map<std::string, ExpectedFeast> kExpectedFeasts{
    {"Масленица", {{true, -55, 0}, {true, -49, 0}}},
    {"Прощёное воскресенье", {{true, -49, 0}, {true, -49, 0}}},
    {"Великий пост", {{true, -48, 0}, {true, -1, 0}}},
    {"Вход Господень в Иерусалим (Вербное воскресенье)", {{true, -7, 0}, {true, -7, 0}}},
    {"Пасха", {{true, 0, 0}, {true, 0, 0}}},
    {"Радоница", {{true, 9, 0}, {true, 9, 0}}},
    {"Вознесение Господне", {{true, 39, 0}, {true, 39, 0}}},
    {"Троица", {{true, 49, 0}, {true, 49, 0}}},
    {"Петров пост", {{true, 57, 0}, {false, 6, 28}}},
    {"Рождество Христово", {{false, 12, 25}, {false, 12, 25}}},
    {"Обрезание Господне", {{false, 1, 1}, {false, 1, 1}}},
    {"Крещение Господне", {{false, 1, 6}, {false, 1, 6}}},
    {"Сретение Господне", {{false, 2, 2}, {false, 2, 2}}},
    {"Благовещение", {{false, 3, 25}, {false, 3, 25}}},
    {"Рождество Иоанна Предтечи", {{false, 6, 24}, {false, 6, 24}}},
    {"Петра и Павла", {{false, 6, 29}, {false, 6, 29}}},
    {"Преображение Господне", {{false, 8, 6}, {false, 8, 6}}},
    {"Успение Богородицы", {{false, 8, 15}, {false, 8, 15}}},
    {"Усекновение главы Иоанна Предтечи", {{false, 8, 29}, {false, 8, 29}}},
    {"Рождество Богородицы", {{false, 9, 8}, {false, 9, 8}}},
    {"Воздвижение Креста", {{false, 9, 14}, {false, 9, 14}}},
    {"Покров", {{false, 10, 1}, {false, 10, 1}}},
    {"Введение во храм", {{false, 11, 21}, {false, 11, 21}}},
    {"Успенский пост", {{false, 8, 1}, {false, 8, 14}}},
    {"Рождественский пост", {{false, 11, 15}, {false, 12, 24}}},
};

std::int32_t ExpectedNumber(const ExpectedDay& day, std::int32_t year, std::int32_t easter) {
    return day.fromEaster ? easter + day.offsetOrMonth : JulianDayNumber(year, day.offsetOrMonth, day.day);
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
    QCOMPARE(FeastRules().size(), kExpectedFeasts.size());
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
            const auto expected = kExpectedFeasts.find(std::string(rule.name));
            QVERIFY2(expected != kExpectedFeasts.end(), rule.name.data());
            if (ChurchDayNumber(rule.first, y) != ExpectedNumber(expected->second.first, y, easter) ||
                ChurchDayNumber(rule.last, y) != ExpectedNumber(expected->second.last, y, easter))
                QFAIL(qPrintable(QStringLiteral("%1 of %2 is not on its day").arg(QString::fromUtf8(rule.name.data(),
                                                                                                    rule.name.size()))
                                     .arg(y)));
        }
    }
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
    QTest::newRow("29 Feb 200: a day earlier") << CivilDate{200, 2, 29} << CivilDate{200, 2, 28} << -1;
    // From 1 March 200 to 29 February 300 the two agree.
    QTest::newRow("1 Mar 200: the styles agree") << CivilDate{200, 3, 1} << CivilDate{200, 3, 1} << 0;
    QTest::newRow("29 Feb 300: still agree") << CivilDate{300, 2, 29} << CivilDate{300, 3, 1} << 0;
    QTest::newRow("1 Mar 300: a day ahead") << CivilDate{300, 3, 1} << CivilDate{300, 3, 2} << 1;
    QTest::newRow("12 Apr 1700: 11 days") << CivilDate{1700, 4, 12} << CivilDate{1700, 4, 23} << 11;
    QTest::newRow("25 Dec 1918: 13 days") << CivilDate{1918, 12, 25} << CivilDate{1919, 1, 7} << 13;
    QTest::newRow("28 Feb 2100: 13 days") << CivilDate{2100, 2, 28} << CivilDate{2100, 3, 13} << 13;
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
    QTest::newRow("1918: Easter on 5 May") << 1918 << "Пасха" << 1 << CivilDate{1918, 5, 5} << CivilDate{1918, 5, 5};
    QTest::newRow("1918: the Epiphany still Julian") << 1918 << "Крещение Господне" << 1 << CivilDate{1918, 1, 6}
                                                     << CivilDate{1918, 1, 6};
    QTest::newRow("2026: Масленица") << 2026 << "Масленица" << 1 << CivilDate{2026, 2, 16} << CivilDate{2026, 2, 22};
    QTest::newRow("2026: Great Lent") << 2026 << "Великий пост" << 1 << CivilDate{2026, 2, 23}
                                      << CivilDate{2026, 4, 11};
    QTest::newRow("2026: Palm Sunday") << 2026 << "Вход Господень в Иерусалим (Вербное воскресенье)" << 1
                                       << CivilDate{2026, 4, 5} << CivilDate{2026, 4, 5};
    QTest::newRow("2026: Радоница") << 2026 << "Радоница" << 1 << CivilDate{2026, 4, 21} << CivilDate{2026, 4, 21};
    QTest::newRow("2026: the Ascension") << 2026 << "Вознесение Господне" << 1 << CivilDate{2026, 5, 21}
                                         << CivilDate{2026, 5, 21};
    QTest::newRow("2026: Trinity") << 2026 << "Троица" << 1 << CivilDate{2026, 5, 31} << CivilDate{2026, 5, 31};
    QTest::newRow("2026: Peter's fast to 11 July") << 2026 << "Петров пост" << 1 << CivilDate{2026, 6, 8}
                                                   << CivilDate{2026, 7, 11};
    QTest::newRow("2026: Annunciation on 7 April") << 2026 << "Благовещение" << 1 << CivilDate{2026, 4, 7}
                                                   << CivilDate{2026, 4, 7};
    QTest::newRow("2026: the Dormition fast") << 2026 << "Успенский пост" << 1 << CivilDate{2026, 8, 14}
                                              << CivilDate{2026, 8, 27};
    // The fast that ends on 6 January began the year before.
    QTest::newRow("2026: two Nativity fasts") << 2026 << "Рождественский пост" << 2 << CivilDate{2025, 11, 28}
                                              << CivilDate{2027, 1, 6};
    QTest::newRow("1917: one Nativity fast") << 1917 << "Рождественский пост" << 1 << CivilDate{1917, 11, 15}
                                             << CivilDate{1917, 12, 24};
    // 21 November 5700 (Julian) is 1 January 5701.
    QTest::newRow("5700 has no Presentation") << 5700 << "Введение во храм" << 0 << none << none;
    QTest::newRow("5701: on 1 January") << 5701 << "Введение во храм" << 1 << CivilDate{5701, 1, 1}
                                        << CivilDate{5701, 1, 1};
    QTest::newRow("33808 has no Easter") << 33808 << "Пасха" << 0 << none << none;
    QTest::newRow("33809 has two") << 33809 << "Пасха" << 2 << CivilDate{33809, 1, 1} << CivilDate{33809, 12, 17};
    QTest::newRow("year 0: Easter") << 0 << "Пасха" << 1 << CivilDate{0, 4, 11} << CivilDate{0, 4, 11};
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
    // In a year of the Julian calendar, every feast once and on its Julian date;
    // in every year the list goes by date.
    for (std::int32_t year : {0, 1700, 1917, 1918, 2026, 5700, 33809, 99999}) {
        const std::vector<FeastOccurrence> list = FeastsOfCivilYear(year);
        for (std::size_t i = 1; i < list.size(); ++i) QVERIFY(list[i - 1].first <= list[i].first);
        for (const FeastOccurrence& o : list) {
            QVERIFY(o.last >= DayNumber(year, 1, 1));
            QVERIFY(o.first <= DayNumber(year, 12, 31));
        }
    }
    const std::vector<FeastOccurrence> list = FeastsOfCivilYear(1700);
    QCOMPARE(list.size(), FeastRules().size());
    for (const FeastOccurrence& o : list) QCOMPARE(o.churchYear, 1700);
}

void TestChurch::dayLine_data() {
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<QString>("line");
    QTest::newRow("Annunciation in Lent") << CivilDate{2026, 4, 7} << "Сегодня Благовещение. Идёт Великий пост.";
    QTest::newRow("Christmas, the fast over") << CivilDate{2026, 1, 7} << "Сегодня Рождество Христово.";
    QTest::newRow("the fast's last day") << CivilDate{2026, 1, 6} << "Идёт Рождественский пост.";
    QTest::newRow("the fast's first day") << CivilDate{2026, 11, 28} << "Идёт Рождественский пост.";
    QTest::newRow("the day before the fast") << CivilDate{2026, 11, 27} << "";
    QTest::newRow("Масленица's Monday") << CivilDate{2026, 2, 16} << "Масленица.";
    QTest::newRow("Forgiveness Sunday") << CivilDate{2026, 2, 22} << "Сегодня Прощёное воскресенье. Масленица.";
    QTest::newRow("Lent's first day") << CivilDate{2026, 2, 23} << "Идёт Великий пост.";
    QTest::newRow("Holy Saturday") << CivilDate{2026, 4, 11} << "Идёт Великий пост.";
    QTest::newRow("Easter") << CivilDate{2026, 4, 12} << "Сегодня Пасха.";
    QTest::newRow("Peter's fast, last day") << CivilDate{2026, 7, 11} << "Идёт Петров пост.";
    QTest::newRow("Peter and Paul") << CivilDate{2026, 7, 12} << "Сегодня Петра и Павла.";
    QTest::newRow("Transfiguration in the fast")
        << CivilDate{2026, 8, 19} << "Сегодня Преображение Господне. Идёт Успенский пост.";
    // 1991: Easter on the Annunciation, 25 March old style.
    QTest::newRow("Easter and Annunciation") << CivilDate{1991, 4, 7} << "Сегодня Пасха и Благовещение.";
    QTest::newRow("an ordinary day") << CivilDate{2026, 9, 1} << "";
    QTest::newRow("Christmas 1917, old style") << CivilDate{1917, 12, 25} << "Сегодня Рождество Христово.";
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
