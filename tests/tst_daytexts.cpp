// What the main window shows of a day, computed without any window or
// application: the start-up greeting, the date line and when it is written
// again, and the answers of the weekday and day-count commands.
#include "core/DateLine.h"
#include "core/DateQuery.h"
#include "core/Greetings.h"

#include <QDate>
#include <QTest>

namespace {

// The program's weekday (1 = Sunday .. 7 = Saturday) of a civil date after 1918.
int WeekdayOf(QDate date) { return date.dayOfWeek() % 7 + 1; }

platform::Today TodayOf(QDate date) { return {date.year(), date.month(), date.day(), WeekdayOf(date)}; }

} // namespace

class TestDayTexts : public QObject {
    Q_OBJECT
private slots:
    void greetingDays_data();
    void greetingDays();
    void churchGreetings_data();
    void churchGreetings();
    void dateLine_data();
    void dateLine();
    void dateLineWait_data();
    void dateLineWait();
    void queryDates_data();
    void queryDates();
    void weekdayAnswer();
};

// Each greeting of the table with the days it greets on and the days around
// them, which it must not.
void TestDayTexts::greetingDays_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tone");
    QTest::addColumn<QList<QDate>>("greeted");
    QTest::addColumn<QList<QDate>>("passed");
    const QString holidays = QStringLiteral(" Праздники");
    const int festive = int(GreetingTone::Festive);
    auto row = [&](const char* name, const char* text, QList<QDate> greeted, QList<QDate> passed) {
        QTest::newRow(name) << QString::fromUtf8(text) << holidays << festive << greeted << passed;
    };
    row("New Year", "С Новым Годом!!!", {{2024, 12, 31}, {2025, 1, 1}, {2025, 1, 2}}, {{2024, 12, 30}, {2025, 1, 3}});
    row("Christmas", "Счастливого Рождества!", {{2025, 1, 7}}, {{2025, 1, 6}, {2025, 1, 8}});
    row("8 March", "С Восьмым Марта!", {{2025, 3, 8}}, {{2025, 3, 7}, {2025, 3, 9}});
    row("1 May", "Да здравствует 1 Мая!", {{2025, 5, 1}, {2025, 5, 2}}, {{2025, 4, 30}, {2025, 5, 3}});
    row("Victory Day", "С Днём Победы Вас!", {{2025, 5, 9}}, {{2025, 5, 8}, {2025, 5, 10}});
    row("the author's birthday", "С Днем Рождения Автора!", {{2025, 7, 30}}, {{2025, 7, 29}, {2025, 7, 31}});
    row("Constitution Day", "Сегодня День Конституции Украины!", {{2025, 6, 28}}, {{2025, 6, 27}, {2025, 6, 29}});
    row("Independence Day", "Сегодня День Независимости Украины!", {{2025, 8, 24}}, {{2025, 8, 23}, {2025, 8, 25}});
    // Only a Friday that is the 13th; a Thursday 13th and a Friday 14th pass.
    QTest::newRow("Friday the 13th") << QStringLiteral("Пятница 13-е. Не самый хороший день.")
                                     << QStringLiteral(" Праздники ???") << int(GreetingTone::Ominous)
                                     << QList<QDate>{{2024, 12, 13}, {2025, 6, 13}}
                                     << QList<QDate>{{2025, 3, 13}, {2025, 3, 14}, {2025, 6, 12}};
}

void TestDayTexts::greetingDays() {
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(int, tone);
    QFETCH(QList<QDate>, greeted);
    QFETCH(QList<QDate>, passed);
    for (QDate date : greeted) {
        const std::optional<Greeting> greeting = FindDayGreeting(date.year(), date.month(), date.day(), WeekdayOf(date));
        QVERIFY2(greeting, qPrintable(date.toString(Qt::ISODate)));
        QCOMPARE(greeting->text, text);
        QCOMPARE(greeting->caption, caption);
        QCOMPARE(int(greeting->tone), tone);
    }
    for (QDate date : passed)
        QVERIFY2(!FindDayGreeting(date.year(), date.month(), date.day(), WeekdayOf(date)),
                 qPrintable(date.toString(Qt::ISODate)));
}

// The church calendar's greetings join the table's in one box, the table's
// first; after 2100 the church's Christmas takes the place of 7 January's.
void TestDayTexts::churchGreetings_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("text"); // empty: no greeting
    const QString easter = QStringLiteral("Христос воскресе!");
    const QString christmas = QStringLiteral("Счастливого Рождества!");
    QTest::newRow("Easter 2026 alone") << QDate(2026, 4, 12) << easter;
    QTest::newRow("Easter 2027 on 2 May") << QDate(2027, 5, 2) << QStringLiteral("Да здравствует 1 Мая!\r") + easter;
    QTest::newRow("Easter 2173 on 9 May") << QDate(2173, 5, 9) << QStringLiteral("С Днём Победы Вас!\r") + easter;
    QTest::newRow("7 January 2100") << QDate(2100, 1, 7) << christmas;
    QTest::newRow("7 January 2101, in the fast") << QDate(2101, 1, 7) << QString();
    QTest::newRow("8 January 2101, the church's") << QDate(2101, 1, 8) << christmas;
}

void TestDayTexts::churchGreetings() {
    QFETCH(QDate, day);
    QFETCH(QString, text);
    const std::optional<Greeting> greeting = FindDayGreeting(day.year(), day.month(), day.day(), WeekdayOf(day));
    QCOMPARE(greeting ? greeting->text : QString(), text);
    if (greeting) {
        QCOMPARE(greeting->caption, QStringLiteral(" Праздники"));
        QCOMPARE(greeting->tone, GreetingTone::Festive);
    }
}

// A week of date lines: every weekday's name, and months of both ends.
void TestDayTexts::dateLine_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("line");
    const char* lines[] = {"Сегодня 14 декабря 2024 года, суббота.", "Сегодня 15 декабря 2024 года, воскресенье.",
                           "Сегодня 16 декабря 2024 года, понедельник.", "Сегодня 17 декабря 2024 года, вторник.",
                           "Сегодня 18 декабря 2024 года, среда.", "Сегодня 19 декабря 2024 года, четверг.",
                           "Сегодня 20 декабря 2024 года, пятница."};
    for (int i = 0; i < 7; ++i) {
        const QDate day = QDate(2024, 12, 14).addDays(i);
        QTest::newRow(qPrintable(day.toString(Qt::ISODate))) << day << QString::fromUtf8(lines[i]);
    }
    QTest::newRow("January") << QDate(2025, 1, 1) << QStringLiteral("Сегодня 1 января 2025 года, среда.");
}

void TestDayTexts::dateLine() {
    QFETCH(QDate, day);
    QFETCH(QString, line);
    QCOMPARE(DateLineText(day.year(), day.month(), day.day(), WeekdayOf(day)), line);
}

// The date line's timer: a minute at the most, the day's start when it is
// nearer, and a few seconds at least when the awaited day has not come.
void TestDayTexts::dateLineWait_data() {
    QTest::addColumn<qint64>("away");
    QTest::addColumn<bool>("sameDayAwaited");
    QTest::addColumn<qint64>("wait");
    QTest::addColumn<bool>("awaits");
    QTest::newRow("hours away: a minute") << qint64(5 * 3600 * 1000) << false << qint64(60000) << false;
    QTest::newRow("just over a minute") << qint64(60001) << false << qint64(60000) << false;
    QTest::newRow("a minute: the day start") << qint64(60000) << false << qint64(60000) << true;
    QTest::newRow("seconds away") << qint64(1500) << false << qint64(1500) << true;
    QTest::newRow("woke early for it") << qint64(1) << true << qint64(5000) << true;
    QTest::newRow("a clock that stands still") << qint64(30000) << true << qint64(30000) << true;
}

void TestDayTexts::dateLineWait() {
    QFETCH(qint64, away);
    QFETCH(bool, sameDayAwaited);
    QFETCH(qint64, wait);
    QFETCH(bool, awaits);
    const QDateTime start(QDate(2024, 3, 2), QTime(0, 0));
    const QDateTime awaited = sameDayAwaited ? start : start.addDays(-1);
    const DateLineWait next = NextDateLineWait(start, away, awaited);
    QCOMPARE(next.msecs, wait);
    QCOMPARE(next.awaited, awaits ? start : QDateTime());
}

// The dates of a command as the dialog gives them, against today: the count,
// which way it goes and the given day's weekday, and the answer's words.
void TestDayTexts::queryDates_data() {
    QTest::addColumn<QDate>("given");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("answer");
    QTest::newRow("later") << QDate(2024, 12, 20) << 6 << 6 << QStringLiteral("До указанной даты 6 дней (дня).");
    QTest::newRow("earlier") << QDate(2024, 12, 1) << 13 << 1
                             << QStringLiteral("С указанного момента прошло 13 дней (дня).");
    QTest::newRow("today") << QDate(2024, 12, 14) << 0 << 7
                           << QStringLiteral("С указанного момента прошло 0 дней (дня).");
    QTest::newRow("next year") << QDate(2025, 3, 1) << 77 << 7 << QStringLiteral("До указанной даты 77 дней (дня).");
}

void TestDayTexts::queryDates() {
    QFETCH(QDate, given);
    QFETCH(int, count);
    QFETCH(int, weekday);
    QFETCH(QString, answer);
    const engine::TDateState state =
        QueryDates(TodayOf(QDate(2024, 12, 14)), GivenDate{given.year(), given.month(), given.day()});
    QCOMPARE(state.DayCount, count);
    QCOMPARE(int(state.ResultWeekday), weekday);
    QCOMPARE(DaysAnswerText(state), answer);
}

void TestDayTexts::weekdayAnswer() {
    // The day and year as typed stand in the answer as they are.
    QCOMPARE(WeekdayAnswerText(QStringLiteral("1"), 3, QStringLiteral("2000"), 4),
             QStringLiteral("1 марта 2000 года, день недели - среда."));
    QCOMPARE(WeekdayAnswerText(QStringLiteral("31"), 12, QStringLiteral("99999"), 6),
             QStringLiteral("31 декабря 99999 года, день недели - пятница."));
}

QTEST_APPLESS_MAIN(TestDayTexts)

#include "tst_daytexts.moc"
