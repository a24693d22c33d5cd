// The almanac: the shape and form of its whole content, and today's entry
// shown by the menu command.
#include "AppFixture.h"

#include "MainUnit.h"
#include "Text.h"
#include "almanac/Almanac.h"
#include "engine/CalendarRules.h"
#include "engine/DateState.h"
#include "platform/ErrorHandler.h"

#include <QAction>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <set>
#include <utility>

using almanac::DayEvents;
using almanac::NameDays;

namespace {

using DaySet = std::set<std::pair<int, int>>;

DaySet Days(int month, std::initializer_list<int> days) {
    DaySet set;
    for (int d : days) set.insert({month, d});
    return set;
}
DaySet Range(int month, int from, int to) {
    DaySet set;
    for (int d = from; d <= to; ++d) set.insert({month, d});
    return set;
}
DaySet Join(std::initializer_list<DaySet> parts) {
    DaySet all;
    for (const DaySet& p : parts) all.insert(p.begin(), p.end());
    return all;
}

// Real dates whose name days stay "нет.".
const DaySet kNoNameDays = Join({Days(1, {7, 8, 13, 16, 19}), Days(2, {5, 15, 20, 28, 29}), Days(3, {5, 9, 11, 16, 24}),
                                 Days(4, {15, 19, 26}), Days(5, {4, 10, 19, 23}), Days(6, {12}),
                                 Days(7, {2, 10, 15, 26, 27}), Days(8, {28, 29}), Days(9, {2, 3, 4, 5, 12, 21, 26}),
                                 Days(10, {16, 19, 25, 29}), Days(11, {4, 7, 13, 15, 17, 26, 29}),
                                 Days(12, {5, 24, 27, 29})});
// Real dates without events.
const DaySet kNoEvents =
    Join({Range(1, 3, 31), Range(2, 1, 6), Days(2, {13, 29}), Range(2, 21, 25), Days(3, {5}), Range(4, 3, 8),
          Range(5, 8, 11), Days(5, {13}), Range(5, 29, 31), Range(6, 1, 3), Range(7, 17, 22), Range(8, 16, 23),
          Days(8, {31}), Days(9, {1, 2}), Range(10, 1, 3), Range(10, 22, 31), Range(11, 8, 14), Range(11, 26, 28)});

bool RealDate(int month, int day) { return day <= engine::LeapMonthDays[month]; }

} // namespace

class TestAlmanac : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        PrepareTestApplication();
        almanac::FillAlmanac();
    }
    void wholeContent();
    void tellingRows();
    void todaysEntry_data();
    void todaysEntry();
    void todayAfterALaterQuery();
};

void TestAlmanac::wholeContent() {
    QCOMPARE(kNoNameDays.size(), size_t(52));
    QCOMPARE(kNoEvents.size(), size_t(100));
    // No date given twice, none that does not exist, 29 February left alone.
    std::set<std::tuple<int, int, bool>> given;
    for (std::size_t i = 0; i < almanac::AlmanacContentSize; ++i) {
        const almanac::ContentEntry& e = almanac::AlmanacContent[i];
        QVERIFY2(e.month >= 1 && e.month <= 12 && e.day >= 1 && RealDate(e.month, e.day) &&
                     !(e.month == 2 && e.day == 29),
                 qPrintable(QStringLiteral("%1.%2").arg(e.day).arg(e.month)));
        QVERIFY(e.nameDays.empty() != e.events.empty());
        QVERIFY2(given.insert({e.month, e.day, e.events.empty()}).second,
                 qPrintable(QStringLiteral("given twice: %1.%2").arg(e.day).arg(e.month)));
    }

    const QRegularExpression names(QStringLiteral(
        "^[А-ЯЁ][а-яё]+(-[А-ЯЁ][а-яё]+)?(, [А-ЯЁ][а-яё]+(-[А-ЯЁ][а-яё]+)?)*\\.$"));
    const QRegularExpression control(QStringLiteral("[\\x00-\\x1f\\x7f]"));
    int nameTexts = 0, eventTexts = 0, nameChars = 0, eventChars = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            const QString name = Q(NameDays[m - 1][d - 1]);
            const QString events = Q(DayEvents[m - 1][d - 1]);
            const QString where = QStringLiteral("%1.%2").arg(d).arg(m);
            const bool real = RealDate(m, d);
            const bool nameDefault = name == QStringLiteral("нет.");
            const bool eventDefault = events.isEmpty();
            QVERIFY2(nameDefault == (!real || kNoNameDays.count({m, d})), qPrintable(where));
            QVERIFY2(eventDefault == (!real || kNoEvents.count({m, d})), qPrintable(where));
            if (!nameDefault) {
                ++nameTexts;
                nameChars += name.size();
                QVERIFY2(names.match(name).hasMatch(), qPrintable(where + ": " + name));
                QVERIFY(name.size() <= 254);
            }
            if (!eventDefault) {
                ++eventTexts;
                eventChars += events.size();
                QVERIFY2(events.size() <= 254, qPrintable(where));
                QVERIFY2(events.endsWith('.') && !events.startsWith(' ') && !events.contains("  ") &&
                             !events.contains(" .") && !control.match(events).hasMatch(),
                         qPrintable(where + ": " + events));
            }
        }
    }
    QCOMPARE(nameTexts, 314);
    QCOMPARE(eventTexts, 266);
    // About five thousand characters of names and forty-odd thousand of events.
    QVERIFY2(nameChars > 4500 && nameChars < 6500, qPrintable(QString::number(nameChars)));
    QVERIFY2(eventChars > 40000 && eventChars < 55000, qPrintable(QString::number(eventChars)));
}

void TestAlmanac::tellingRows() {
    QCOMPARE(Q(NameDays[0][0]), QStringLiteral("Григорий, Тимофей."));
    QCOMPARE(Q(DayEvents[0][0]), QStringLiteral("Новый Год. Всемирный день мира. 1958-вступил в силу Договор об "
                                                 "учреждении ЕЭС(Европейский Союз)."));
    QCOMPARE(Q(NameDays[0][2]), QStringLiteral("Пётр."));
    QCOMPARE(Q(NameDays[3][25]), QStringLiteral("нет."));
    QCOMPARE(Q(DayEvents[3][25]), QStringLiteral("День памяти погибших в радиационных авариях и катастрофах. "
                                                  "1986-произошла чернобыльская катастрофа."));
    QCOMPARE(Q(NameDays[11][24]), QStringLiteral("Александр."));
    QCOMPARE(Q(DayEvents[11][24]), QStringLiteral("1917-образована Украинская ССР."));
    QCOMPARE(Q(NameDays[2][2]), QStringLiteral("Лев."));
    QCOMPARE(Q(NameDays[6][6]).count(','), 13); // 7 July: fourteen names
}

void TestAlmanac::todaysEntry_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("message");
    QTest::newRow("1 January") << QDate(2025, 1, 1)
                               << "Именинники: Григорий, Тимофей.\rНовый Год. Всемирный день мира. 1958-вступил в силу "
                                  "Договор об учреждении ЕЭС(Европейский Союз).\rИдёт Рождественский пост.";
    // The day's feast or fast, a line of its own, follows the almanac's texts.
    QTest::newRow("3 January") << QDate(2025, 1, 3) << "Именинники: Пётр.\r\rИдёт Рождественский пост.";
    QTest::newRow("7 January") << QDate(2025, 1, 7) << "Именинники: нет.\r\rСегодня Рождество Христово.";
    QTest::newRow("29 February 2024") << QDate(2024, 2, 29) << "Именинники: нет.\r";
    QTest::newRow("26 April") << QDate(2025, 4, 26)
                              << "Именинники: нет.\rДень памяти погибших в радиационных авариях и катастрофах. "
                                 "1986-произошла чернобыльская катастрофа.";
}

void TestAlmanac::todaysEntry() {
    QFETCH(QDate, today);
    QFETCH(QString, message);
    AppFixture app(today);
    app.boxes.clear();
    MainForm->Today1->trigger();
    QCOMPARE(app.boxes.size(), 1);
    QCOMPARE(app.boxes[0].text, message);
    QCOMPARE(app.boxes[0].caption, QStringLiteral(" Сегодня"));
    QCOMPARE(app.boxes[0].icon, platform::BoxIcon::Information);
}

void TestAlmanac::todayAfterALaterQuery() {
    AppFixture app(QDate(2025, 1, 3));
    app.script.add(EnterDate(QStringLiteral("26"), 3, QStringLiteral("2025")));
    MainForm->Week1->trigger();
    app.boxes.clear();
    MainForm->Today1->trigger();
    QCOMPARE(app.boxes.size(), 1);
    QCOMPARE(app.boxes[0].text, QStringLiteral("Именинники: Пётр.\r\rИдёт Рождественский пост."));
}

int main(int argc, char** argv) {
    platform::TApplication app(argc, argv);
    TestAlmanac test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_almanac.moc"
