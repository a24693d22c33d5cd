// The calendar engine: leap years, the 1918 switch, the day count and the
// weekday, over the whole range of years against an independent formula.
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "engine/DateState.h"
#include "engine/RussianWords.h"
#include "engine/DayNumber.h"
#include "ReferenceDays.h"

#include <QTest>

#include <random>

using namespace engine;

namespace {

using reference::ReferenceJdn;
using reference::ReferenceWeekday;

// The day count as the year-by-year walk: a correction of 13 days when the
// earlier date is Julian, whole years between, then the days of the two end
// years. Only for a later date on or after 14 February 1918.
std::int32_t YearLoopCount(std::int32_t ly, std::int32_t lm, std::int32_t ld, std::int32_t ey, std::int32_t em,
                           std::int32_t ed) {
    std::int32_t n = IsJulianDate(ey, em) ? -JulianLagDays : 0;
    for (std::int32_t y = ey + 1; y <= ly - 1; ++y) n += IsLeapYear(y) ? 366 : 365;
    if (ey == ly) {
        for (std::int32_t m = em + 1; m <= lm - 1; ++m) n += MonthLength(ey, m);
        n += em == lm ? ld - ed : MonthLength(ey, em) - ed + ld;
    } else {
        for (std::int32_t m = em + 1; m <= 12; ++m) n += MonthLength(ey, m);
        n += MonthLength(ey, em) - ed;
        for (std::int32_t m = 1; m <= lm - 1; ++m) n += MonthLength(ly, m);
        n += ld;
    }
    return n;
}

struct Date {
    std::int32_t y, m, d;
};

Date RandomDate(std::mt19937& rng, std::int32_t fromYear) {
    for (;;) {
        const auto y = std::uniform_int_distribution<std::int32_t>(fromYear, MaxYear)(rng);
        const auto m = std::uniform_int_distribution<std::int32_t>(1, 12)(rng);
        const auto d = std::uniform_int_distribution<std::int32_t>(1, 31)(rng);
        if (IsValidDate(y, m, d)) return {y, m, d};
    }
}

bool Before(const Date& a, const Date& b) {
    return std::tie(a.y, a.m, a.d) < std::tie(b.y, b.m, b.d);
}

TDateState Today(std::int32_t y, int m, int d, int weekday) {
    TDateState state;
    state.TodayYear = y;
    state.TodayMonth = static_cast<std::uint16_t>(m);
    state.TodayDay = static_cast<std::uint16_t>(d);
    state.TodayWeekday = static_cast<std::uint16_t>(weekday);
    return state;
}

// The three steps one by one, as a query takes them.
TDateState RunChain(TDateState state, std::int32_t y, std::int32_t m, std::int32_t d) {
    state.EntryYear = y;
    state.EntryMonth = m;
    state.EntryDay = d;
    state = OrderDates(state);
    state.DayCount = CountDays(state.TodayYear, state.TodayMonth, state.TodayDay, state.EntryYear, state.EntryMonth,
                               state.EntryDay);
    state.ResultWeekday = FindWeekday(state.EntryIsLater, state.DayCount, state.TodayWeekday);
    return state;
}

} // namespace

class TestEngine : public QObject {
    Q_OBJECT
private slots:
    void leapYears_data();
    void leapYears();
    void monthTables();
    void switchPredicates();
    void names();
    void wordsOfDates_data();
    void wordsOfDates();
    void headingsFollowTheNames();
    void rankWords();
    void countDays_data();
    void countDays();
    void weekdayMoves_data();
    void weekdayMoves();
    void chain_data();
    void chain();
    void orderKeepsTodayWeekday();
    void everyDayOfTheRange();
    void randomPairsAgainstJulianDayNumbers();
    void randomPairsAgainstYearLoop();
    void anchoredWeekdays_data();
    void anchoredWeekdays();
    void clockDatesBeforeTheSwitch();
};

void TestEngine::leapYears_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    for (int y : {0, 4, 1600, 1700, 1800, 1900, 1916, 1996, 2000, 2024, 2400})
        QTest::addRow("%d is leap", y) << y << true;
    for (int y : {1, 1917, 1918, 1995, 1997, 2001, 2023, 2100, 2200, 2300, 2500, 99999})
        QTest::addRow("%d is common", y) << y << false;
}

void TestEngine::leapYears() {
    QFETCH(int, year);
    QFETCH(bool, leap);
    QCOMPARE(IsLeapYear(year), leap);
}

void TestEngine::monthTables() {
    int common = 0;
    int leap = 0;
    for (int m = 1; m <= 12; ++m) {
        common += MonthDays[m];
        leap += LeapMonthDays[m];
        if (m != 2) QCOMPARE(MonthDays[m], LeapMonthDays[m]);
    }
    QCOMPARE(common, 365);
    QCOMPARE(leap, 366);
    QCOMPARE(MonthLength(2100, 2), 28);
    QCOMPARE(MonthLength(1900, 2), 29);
}

void TestEngine::switchPredicates() {
    QVERIFY(IsJulianDate(1918, 1));
    QVERIFY(!IsJulianDate(1918, 2));
    QVERIFY(IsJulianDate(1917, 12));
    QVERIFY(IsJulianDate(0, 1));
    QVERIFY(IsInSwitchGap(1918, 2, 1));
    QVERIFY(IsInSwitchGap(1918, 2, 13));
    QVERIFY(IsInSwitchGap(1918, 2, 0));
    QVERIFY(!IsInSwitchGap(1918, 2, 14));
    QVERIFY(!IsInSwitchGap(1918, 1, 31));
    QVERIFY(!IsInSwitchGap(1919, 2, 13));
    // A month sheet starts from its first day that exists.
    QCOMPARE(FirstShownDay(1918, 2), 14);
    for (const auto& [y, m] : {std::pair{1918, 1}, {1918, 3}, {1917, 2}, {1919, 2}, {0, 2}})
        QCOMPARE(FirstShownDay(y, m), 1);
    // Day numbers count from 1 March of year -4 (Julian).
    QCOMPARE(DayNumber(0, 1, 1), 1401);
    QCOMPARE(DayNumber(-4, 3, 1), 0);
}

void TestEngine::names() {
    // A day, a genitive month and a year written against each other.
    QCOMPARE(std::to_string(1) + std::string(MonthNamesGenitive[1]) + "2025", std::string("1 января 2025"));
    QCOMPARE(std::string(" года,") + std::string(WeekdayNames[4]), std::string(" года, среда."));
    QCOMPARE(std::string(MonthNames[9]), std::string("Сентябрь"));
    // The names alone, for a text that sets its own blanks and stops.
    QCOMPARE(std::string(MonthNameGenitive(12)), std::string("декабря"));
    QCOMPARE(std::string(WeekdayName(1)), std::string("воскресенье"));
    QCOMPARE(DayMonthText(12, 4), std::string("12 апреля"));
}

// The program counts a year 0, the era does not: the program's year -1 is
// 2 BC, while a year of the era (the clock's) is told as it is.
void TestEngine::wordsOfDates_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("eraYear");
    QTest::newRow("a year of the era") << 2024 << "14 декабря 2024 года" << "2024 год";
    QTest::newRow("year 0 of the program") << 0 << "14 декабря 0 года" << "0 год";
    QTest::newRow("the year before 0") << -1 << "14 декабря 2 года до н. э." << "1 год до н. э.";
    QTest::newRow("far back") << -4000 << "14 декабря 4001 года до н. э." << "4000 год до н. э.";
}

void TestEngine::wordsOfDates() {
    QFETCH(int, year);
    QFETCH(QString, date);
    QFETCH(QString, eraYear);
    QCOMPARE(QString::fromStdString(EraDateText({year, 12, 14})), date);
    QCOMPARE(QString::fromStdString(EraYearText(year)), eraYear);
}

// A heading is the weekday's first two letters, capital and consonant: a
// heading set over the wrong column would name another day.
void TestEngine::headingsFollowTheNames() {
    for (std::int32_t column = 1; column <= 7; ++column) {
        const QString name = QString::fromUtf8(WeekdayName(column % 7 + 1).data());
        const QString heading = QString::fromUtf8(WeekdayHeadings[static_cast<std::size_t>(column)].data());
        QCOMPARE(heading.size(), 2);
        QCOMPARE(heading[0], name[0].toUpper());
        QVERIFY2(name.indexOf(heading[1], 1) > 0, qPrintable(heading + QStringLiteral(" / ") + name));
    }
    QCOMPARE(QString::fromUtf8(WeekdayHeadings[1].data()), QStringLiteral("Пн"));
    QCOMPARE(QString::fromUtf8(WeekdayHeadings[7].data()), QStringLiteral("Вс"));
}

void TestEngine::rankWords() {
    QCOMPARE(std::string(RankWords(FeastRank::Pascha)), std::string("праздник праздников"));
    QCOMPARE(std::string(RankWords(FeastRank::Twelve)), std::string("двунадесятый праздник"));
    QCOMPARE(std::string(RankWords(FeastRank::Great)), std::string("великий праздник"));
    QCOMPARE(std::string(RankWords(FeastRank::Ordinary)), std::string("праздник"));
    QCOMPARE(std::string(RankPluralWord(FeastRank::Twelve)) + " и " + std::string(RankPluralWord(FeastRank::Great)) + " " +
                 std::string(FeastsWord),
             std::string("двунадесятые и великие праздники"));
    QVERIFY(RankPluralWord(FeastRank::Pascha).empty() && RankPluralWord(FeastRank::Ordinary).empty());
}

void TestEngine::countDays_data() {
    QTest::addColumn<int>("ey");
    QTest::addColumn<int>("em");
    QTest::addColumn<int>("ed");
    QTest::addColumn<int>("ly");
    QTest::addColumn<int>("lm");
    QTest::addColumn<int>("ld");
    QTest::addColumn<int>("count");
    QTest::newRow("1 Jan 1918 to the first Gregorian day") << 1918 << 1 << 1 << 1918 << 2 << 14 << 31;
    QTest::newRow("the last Julian day is followed by the first Gregorian") << 1918 << 1 << 31 << 1918 << 2 << 14 << 1;
    QTest::newRow("31 Dec 1917 across the switch") << 1917 << 12 << 31 << 1918 << 2 << 14 << 32;
    QTest::newRow("after the switch, no correction") << 1918 << 2 << 14 << 1918 << 3 << 1 << 15;
    QTest::newRow("same month") << 2024 << 5 << 5 << 2024 << 5 << 20 << 15;
    QTest::newRow("new year") << 1999 << 12 << 31 << 2000 << 1 << 1 << 1;
    QTest::newRow("2000 is leap") << 2000 << 2 << 28 << 2000 << 3 << 1 << 2;
    QTest::newRow("one year from 1 March 2000") << 2000 << 3 << 1 << 2001 << 3 << 1 << 365;
    QTest::newRow("2100 is a common Gregorian year") << 2100 << 2 << 28 << 2100 << 3 << 1 << 1;
    QTest::newRow("29 Feb 1900 exists (Julian)") << 1900 << 2 << 28 << 1918 << 2 << 14 << 6548;
    QTest::newRow("two days fewer from 1 March 1900") << 1900 << 3 << 1 << 1918 << 2 << 14 << 6546;
    QTest::newRow("year 0 is leap") << 0 << 1 << 1 << 2000 << 1 << 1 << 730487;
    QTest::newRow("the same day") << 2024 << 6 << 1 << 2024 << 6 << 1 << 0;
    QTest::newRow("the later year at full width") << 2024 << 1 << 1 << 99999 << 12 << 31 << 35784998;
}

void TestEngine::countDays() {
    QFETCH(int, ey);
    QFETCH(int, em);
    QFETCH(int, ed);
    QFETCH(int, ly);
    QFETCH(int, lm);
    QFETCH(int, ld);
    QFETCH(int, count);
    QCOMPARE(CountDays(ly, lm, ld, ey, em, ed), count);
    QCOMPARE(YearLoopCount(ly, lm, ld, ey, em, ed), count);
}

void TestEngine::weekdayMoves_data() {
    // Every direction, every weekday of today and every remainder of the
    // count, each remainder reached from a count of several weeks, so that a
    // slip in the wrap or in the remainder shows on some weekday.
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("today");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("weekday");
    const char* names[] = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (const int direction : {0, 1})
        for (int today = 1; today <= 7; ++today)
            for (int r = 0; r < 7; ++r) {
                const int count = r + 7 * (3 * today + 5 * r + direction);
                const int moved = direction == 1 ? today - 1 + r : today - 1 - r + 7;
                QTest::addRow("%s, today %s, %d days", direction == 1 ? "later" : "earlier", names[today], count)
                    << direction << today << count << moved % 7 + 1;
            }
    // Saturday 1 January 2000 and Friday 31 December 99999, 35793764 days apart.
    QTest::newRow("later, today Sat 1 Jan 2000, to 31 Dec 99999") << 1 << 7 << 35793764 << 6;
    QTest::newRow("earlier, today Fri 31 Dec 99999, to 1 Jan 2000") << 0 << 6 << 35793764 << 7;
}

void TestEngine::weekdayMoves() {
    QFETCH(int, direction);
    QFETCH(int, today);
    QFETCH(int, count);
    QFETCH(int, weekday);
    QCOMPARE(int(FindWeekday(static_cast<std::uint16_t>(direction), count, static_cast<std::uint16_t>(today))),
             weekday);
}

void TestEngine::chain_data() {
    QTest::addColumn<int>("ty");
    QTest::addColumn<int>("tm");
    QTest::addColumn<int>("td");
    QTest::addColumn<int>("tw");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("later");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("weekday");
    // Today Saturday 1 January 2000.
    QTest::newRow("1 Mar 2000, Wednesday") << 2000 << 1 << 1 << 7 << 2000 << 3 << 1 << 1 << 60 << 4;
    QTest::newRow("a week later, Saturday") << 2000 << 1 << 1 << 7 << 2000 << 1 << 8 << 1 << 7 << 7;
    QTest::newRow("today itself") << 2000 << 1 << 1 << 7 << 2000 << 1 << 1 << 0 << 0 << 7;
    QTest::newRow("yesterday, Friday") << 2000 << 1 << 1 << 7 << 1999 << 12 << 31 << 0 << 1 << 6;
    QTest::newRow("a week before") << 2000 << 1 << 1 << 7 << 1999 << 12 << 25 << 0 << 7 << 7;
    QTest::newRow("first Gregorian day, Thursday") << 2000 << 1 << 1 << 7 << 1918 << 2 << 14 << 0 << 29906 << 5;
    QTest::newRow("last Julian day, Wednesday") << 2000 << 1 << 1 << 7 << 1918 << 1 << 31 << 0 << 29907 << 4;
    QTest::newRow("1 Jan 0, Thursday") << 2000 << 1 << 1 << 7 << 0 << 1 << 1 << 0 << 730487 << 5;
    QTest::newRow("31 Dec 99999, Friday") << 2000 << 1 << 1 << 7 << 99999 << 12 << 31 << 1 << 35793764 << 6;
    QTest::newRow("1 Mar 2100, Monday") << 2000 << 1 << 1 << 7 << 2100 << 3 << 1 << 1 << 36584 << 2;
    QTest::newRow("the day after a Saturday is a Sunday") << 2000 << 1 << 1 << 7 << 2000 << 1 << 2 << 1 << 1 << 1;
    // Today Monday 15 January 2024: wrap-around both ways.
    QTest::newRow("backward wrap, Friday") << 2024 << 1 << 15 << 2 << 2024 << 1 << 12 << 0 << 3 << 6;
    QTest::newRow("forward, Saturday") << 2024 << 1 << 15 << 2 << 2024 << 1 << 20 << 1 << 5 << 7;
}

void TestEngine::chain() {
    QFETCH(int, ty);
    QFETCH(int, tm);
    QFETCH(int, td);
    QFETCH(int, tw);
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(int, later);
    QFETCH(int, count);
    QFETCH(int, weekday);
    TDateState entered = Today(ty, tm, td, tw);
    entered.EntryYear = y;
    entered.EntryMonth = m;
    entered.EntryDay = d;
    // The steps one by one, and the whole query in one call, agree.
    for (const TDateState& s : {RunChain(Today(ty, tm, td, tw), y, m, d), RunQuery(entered)}) {
        QCOMPARE(int(s.EntryIsLater), later);
        QCOMPARE(s.DayCount, count);
        QCOMPARE(int(s.ResultWeekday), weekday);
        QCOMPARE(int(s.ResultWeekday), WeekdayOf(y, m, d));
    }
}

void TestEngine::orderKeepsTodayWeekday() {
    const TDateState s = RunChain(Today(2000, 1, 1, 7), 2000, 1, 2);
    // After the exchange the today fields hold the entered date and the entry
    // fields today's; the weekday is still today's.
    QCOMPARE(s.TodayYear, 2000);
    QCOMPARE(int(s.TodayMonth), 1);
    QCOMPARE(int(s.TodayDay), 2);
    QCOMPARE(s.EntryDay, 1);
    QCOMPARE(int(s.TodayWeekday), 7);
}

void TestEngine::everyDayOfTheRange() {
    // Walks every day from 1 January 0 to 31 December 99999: the day number
    // goes up by one, the date round-trips, the weekday goes up by one, and
    // the next date is the one the month tables say.
    Date date{0, 1, 1};
    std::int32_t number = DayNumber(0, 1, 1);
    int weekday = WeekdayOf(0, 1, 1);
    QCOMPARE(weekday, 5); // 1 January 0 was a Thursday
    std::int64_t days = 0;
    while (!(date.y == MaxYear && date.m == 12 && date.d == 31)) {
        Date next = date;
        if (++next.d > MonthLength(next.y, next.m)) {
            next.d = 1;
            if (++next.m > 12) {
                next.m = 1;
                ++next.y;
            }
        }
        if (IsInSwitchGap(next.y, next.m, next.d)) next.d = FirstGregorianDay;
        const std::int32_t nextNumber = DayNumber(next.y, next.m, next.d);
        if (nextNumber != number + 1) QFAIL(qPrintable(QStringLiteral("day number jumps at %1-%2-%3").arg(next.y).arg(next.m).arg(next.d)));
        const CivilDate back = DateFromDayNumber(nextNumber);
        if (back != CivilDate{next.y, next.m, next.d})
            QFAIL(qPrintable(QStringLiteral("no round trip at %1-%2-%3").arg(next.y).arg(next.m).arg(next.d)));
        const int nextWeekday = WeekdayOf(next.y, next.m, next.d);
        if (nextWeekday != weekday % 7 + 1) QFAIL("weekday does not advance by one");
        date = next;
        number = nextNumber;
        weekday = nextWeekday;
        ++days;
    }
    QCOMPARE(weekday, 6); // 31 December 99999 is a Friday
    QCOMPARE(days, std::int64_t(ReferenceJdn(MaxYear, 12, 31) - ReferenceJdn(0, 1, 1)));
}

void TestEngine::randomPairsAgainstJulianDayNumbers() {
    std::mt19937 rng(20261215);
    for (int i = 0; i < 20000; ++i) {
        Date a = RandomDate(rng, MinYear);
        Date b = RandomDate(rng, MinYear);
        if (Before(b, a)) std::swap(a, b);
        const std::int32_t dayCount = CountDays(b.y, b.m, b.d, a.y, a.m, a.d);
        const std::int64_t expected = ReferenceJdn(b.y, b.m, b.d) - ReferenceJdn(a.y, a.m, a.d);
        if (dayCount != expected)
            QFAIL(qPrintable(QStringLiteral("%1-%2-%3 .. %4-%5-%6: %7, expected %8")
                                 .arg(a.y).arg(a.m).arg(a.d).arg(b.y).arg(b.m).arg(b.d)
                                 .arg(dayCount).arg(expected)));
        QCOMPARE(WeekdayOf(a.y, a.m, a.d), ReferenceWeekday(ReferenceJdn(a.y, a.m, a.d)));
    }
}

void TestEngine::randomPairsAgainstYearLoop() {
    // Where the later date is on or after the switch, as it always is for a
    // query, the count equals the year-by-year walk.
    std::mt19937 rng(1918);
    for (int i = 0; i < 5000; ++i) {
        const Date later = RandomDate(rng, SwitchYear + 1);
        const Date earlier = RandomDate(rng, MinYear);
        if (Before(later, earlier)) continue;
        QCOMPARE(CountDays(later.y, later.m, later.d, earlier.y, earlier.m, earlier.d), YearLoopCount(later.y, later.m, later.d, earlier.y, earlier.m, earlier.d));
    }
}

void TestEngine::anchoredWeekdays_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("weekday");
    QTest::newRow("first Gregorian day 14 Feb 1918, Thursday") << 1918 << 2 << 14 << 5;
    QTest::newRow("October revolution, 25 Oct 1917 old style, Wednesday") << 1917 << 10 << 25 << 4;
    QTest::newRow("Borodino, 26 Aug 1812 old style, Monday") << 1812 << 8 << 26 << 2;
    QTest::newRow("Gagarin's flight 12 Apr 1961, Wednesday") << 1961 << 4 << 12 << 4;
    QTest::newRow("1 Mar 2100, Monday") << 2100 << 3 << 1 << 2;
    QTest::newRow("14 Dec 2024, Saturday") << 2024 << 12 << 14 << 7;
}

void TestEngine::anchoredWeekdays() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(int, weekday);
    QCOMPARE(WeekdayOf(y, m, d), weekday);
    QCOMPARE(int(RunChain(Today(2024, 12, 14, 7), y, m, d).ResultWeekday), weekday);
}

void TestEngine::clockDatesBeforeTheSwitch() {
    // A clock gives proleptic Gregorian dates; before the switch the program
    // names the same day by its Julian date.
    QCOMPARE(FromProlepticGregorian(1918, 2, 13), (CivilDate{1918, 1, 31}));
    QCOMPARE(FromProlepticGregorian(1918, 2, 14), (CivilDate{1918, 2, 14}));
    QCOMPARE(FromProlepticGregorian(1917, 11, 7), (CivilDate{1917, 10, 25}));
    QCOMPARE(FromProlepticGregorian(2026, 12, 15), (CivilDate{2026, 12, 15}));
}

QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
