// The platform layer: reading Repl.dat into lines, the Windows-1251 decoding,
// the error box text, the generator and the clock.
#include "platform/Clock.h"
#include "platform/ErrorHandler.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

#include "FileLines.h"
#include "LocalZone.h"

#include <QDir>
#include <QSet>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <new>
#include <stdexcept>

using namespace platform;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void splitLines_data();
    void splitLines();
    void decodeEveryByte_data();
    void decodeEveryByte();
    void readsWholeFile();
    void unreadableFiles();
    void errorBoxText_data();
    void errorBoxText();
    void errorsInHandlers_data();
    void errorsInHandlers();
    void randomBelow();
    void clockWeekdays_data();
    void clockWeekdays();
    void clockOutsideTheCalendar_data();
    void clockOutsideTheCalendar();
    void clockMoments();
    void nextDayStart_data();
    void nextDayStart();
};

void TestPlatform::splitLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList abc{"a", "b", "c"};
    QTest::newRow("CR LF with a final CR LF") << QByteArray("a\r\nb\r\nc\r\n") << abc;
    QTest::newRow("LF only") << QByteArray("a\nb\nc\n") << abc;
    QTest::newRow("CR only") << QByteArray("a\rb\rc\r") << abc;
    QTest::newRow("last line without a line end") << QByteArray("a\r\nb\r\nc") << abc;
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("an empty line is an entry") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("a lone CR LF is one empty line") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("a lone CR") << QByteArray("\r") << QStringList{""};
    QTest::newRow("a lone LF") << QByteArray("\n") << QStringList{""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("a NUL ends the text") << QByteArray("a\r\nb\0c\r\nd\r\n", 11) << QStringList{"a", "b"};
    QTest::newRow("a NUL at the start") << QByteArray("\0a\r\n", 4) << QStringList{};
    QTest::newRow("blanks are kept") << QByteArray("  a \r\n") << QStringList{"  a "};
    QTest::newRow("Cyrillic in Windows-1251") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\n\xa8\xb8")
                                              << QStringList{"Привет", "Ёё"};
    QTest::newRow("the undefined byte 0x98 keeps its line") << QByteArray("x\x98y\r\nz")
                                                            << QStringList{QString("x") + QChar(0xFFFD) + "y", "z"};
    QTest::newRow("dashes and quotes") << QByteArray("\x97 \xab\xbb \x85") << QStringList{"— «» …"};
}

void TestPlatform::splitLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    QFile file(dir.filePath("Repl.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(FileLines(file.fileName()), lines);
}

void TestPlatform::decodeEveryByte_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    // One byte from each range of the code page, and the ends of each range.
    QTest::newRow("0x01, first of the ASCII half") << 0x01 << 0x0001;
    QTest::newRow("0x41, Latin A") << 0x41 << 0x0041;
    QTest::newRow("0x7F, last of the ASCII half") << 0x7F << 0x007F;
    QTest::newRow("0x80, Serbian Dje") << 0x80 << 0x0402;
    QTest::newRow("0x88, euro sign") << 0x88 << 0x20AC;
    QTest::newRow("0x91, left single quote") << 0x91 << 0x2018;
    QTest::newRow("0x92, right single quote") << 0x92 << 0x2019;
    QTest::newRow("0x97, em dash") << 0x97 << 0x2014;
    QTest::newRow("0x98, the one undefined byte") << 0x98 << 0xFFFD;
    QTest::newRow("0x9F, small dzhe") << 0x9F << 0x045F;
    QTest::newRow("0xA0, no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("0xA8, capital Yo") << 0xA8 << 0x0401;
    QTest::newRow("0xAB, left guillemet") << 0xAB << 0x00AB;
    QTest::newRow("0xB8, small yo") << 0xB8 << 0x0451;
    QTest::newRow("0xB9, numero sign") << 0xB9 << 0x2116;
    QTest::newRow("0xBF, small yi") << 0xBF << 0x0457;
    QTest::newRow("0xC0, capital A") << 0xC0 << 0x0410;
    QTest::newRow("0xDF, capital Ya") << 0xDF << 0x042F;
    QTest::newRow("0xE0, small a") << 0xE0 << 0x0430;
    QTest::newRow("0xFF, small ya") << 0xFF << 0x044F;
}

void TestPlatform::decodeEveryByte() {
    QFETCH(int, byte);
    QFETCH(int, unicode);
    const QString one = DecodeWindows1251(QByteArray(1, char(byte)));
    QCOMPARE(one.size(), 1);
    QCOMPARE(int(one.at(0).unicode()), unicode);
    // Across the whole code page each byte has a character of its own, and
    // only 0x98 has none.
    QByteArray all;
    for (int b = 1; b < 256; ++b) all.append(char(b));
    const QString text = DecodeWindows1251(all);
    QCOMPARE(text.size(), 255);
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 255);
    QCOMPARE(text.count(QChar(0xFFFD)), 1);
}

void TestPlatform::readsWholeFile() {
    // Many lines, every kind of line end and a few empty lines, so each line
    // is found from a start that lies some lines before it.
    QTemporaryDir dir;
    QFile file(dir.filePath("big.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::array<QByteArray, 4> ends{"\r\n", "\n", "\r", "\n\r"};
    QStringList expected;
    for (int i = 0; i < 20000; ++i) {
        // (an empty line after a lone CR would make a CR LF pair with its end)
        const bool empty = i % 97 == 0 && i % 4 != 3;
        file.write((empty ? QByteArray() : QByteArray::number(i) + " \xe4\xed\xff") + ends[i % 4]); // "дня"
        expected << (empty ? QString() : QString::number(i) + QStringLiteral(" дня"));
        if (i % 4 == 3) expected << QString(); // LF CR ends an empty line too
    }
    file.write("last");
    expected << QStringLiteral("last");
    file.close();
    const LineFile lines = LineFile::Read(file.fileName());
    QCOMPARE(lines.count(), expected.size());
    for (qsizetype i = 0; i < lines.count(); ++i) QCOMPARE(lines.line(i), expected[i]);
    QCOMPARE(lines.line(1, 2), QStringLiteral("1 "));
    QCOMPARE(lines.line(1, 0), QString());
}

void TestPlatform::unreadableFiles() {
    QTemporaryDir dir;
    auto message = [](const QString& path) {
        try {
            LineFile::Read(path);
        } catch (const AppError& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    QCOMPARE(message(dir.filePath("missing/Repl.dat")),
             QStringLiteral("Не удаётся открыть файл %1").arg(dir.filePath("missing/Repl.dat")));
    QVERIFY(QDir(dir.path()).mkdir("Repl.dat"));
    QVERIFY(message(dir.filePath("Repl.dat")).startsWith(QStringLiteral("Не удаётся открыть файл")));
}

void TestPlatform::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a letter gets a full stop") << "Не удаётся открыть файл Repl.dat" << "Не удаётся открыть файл Repl.dat.";
    QTest::newRow("a closing parenthesis does not") << "Индекс списка вне границ (0)" << "Индекс списка вне границ (0)";
    QTest::newRow("a full stop stays single") << "Готово." << "Готово.";
    QTest::newRow("a digit sorts after the full stop") << "код 5" << "код 5.";
    QTest::newRow("an exclamation mark sorts before") << "Стоп!" << "Стоп!";
    QTest::newRow("empty") << "" << "";
}

void TestPlatform::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void TestPlatform::errorsInHandlers_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the program's own error keeps its words") << 0 << "Не удаётся открыть файл Repl.dat.";
    QTest::newRow("out of memory") << 1 << "Недостаточно памяти.";
    QTest::newRow("a library's error in English") << 2 << "Непредвиденная ошибка программы.";
    QTest::newRow("something that is no std::exception") << 3 << "Непредвиденная ошибка программы.";
}

void TestPlatform::errorsInHandlers() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    QStringList texts;
    QList<BoxIcon> icons;
    SetMessageBoxHandler([&](const QString& text, const QString&, BoxIcon icon) {
        texts << text;
        icons << icon;
    });
    // The error ends the handler and is shown; the caller goes on.
    RunGuarded([&] {
        if (kind == 0) throw AppError(QStringLiteral("Не удаётся открыть файл Repl.dat"));
        if (kind == 1) throw std::bad_alloc();
        if (kind == 2) throw std::out_of_range("vector::_M_range_check");
        throw 42;
    });
    SetMessageBoxHandler({});
    QCOMPARE(texts, QStringList{shown});
    QCOMPARE(icons, QList<BoxIcon>{BoxIcon::Error});
}

void TestPlatform::randomBelow() {
    SetRandomSeedForTesting(42u);
    SeedRandomFromClock();
    QList<int> first;
    for (int i = 0; i < 50; ++i) first.append(RandomBelow(3));
    SeedRandomFromClock();
    QList<int> second;
    for (int i = 0; i < 50; ++i) second.append(RandomBelow(3));
    QCOMPARE(first, second);                 // a fixed seed repeats itself
    QVERIFY(first.contains(0) && first.contains(1) && first.contains(2));
    QCOMPARE(RandomBelow(0), 0);
    QCOMPARE(RandomBelow(-5), 0);
    QCOMPARE(RandomBelow(1), 0);
    SetRandomSeedForTesting(std::nullopt);
}

void TestPlatform::clockWeekdays_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("weekday");
    QTest::newRow("Sunday is 1") << QDate(2024, 12, 15) << 2024 << 12 << 15 << 1;
    QTest::newRow("Saturday is 7") << QDate(2024, 12, 14) << 2024 << 12 << 14 << 7;
    QTest::newRow("before the switch, the Julian date") << QDate(1918, 2, 13) << 1918 << 1 << 31 << 4;
    // The clock names 1 BC as -1; the program names it 0. Julian 1 January
    // of year 1 was a Saturday, the clock's 30 December 1 BC.
    QTest::newRow("1 BC is the year 0") << QDate(-1, 6, 15) << 0 << 6 << 17 << 5;
    QTest::newRow("the first day of year 1") << QDate(-1, 12, 30) << 1 << 1 << 1 << 7;
    QTest::newRow("the clock's first day of year 0") << QDate(-1, 1, 1) << 0 << 1 << 3 << 7;
    // The Gregorian weekdays repeat every 400 years: as on 31 December 2399.
    QTest::newRow("the last day of the calendar") << QDate(99999, 12, 31) << 99999 << 12 << 31 << 6;
}

void TestPlatform::clockWeekdays() {
    QFETCH(QDate, date);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, weekday);
    SetClockForTesting(date);
    const Today today = ReadClock();
    SetClockForTesting({});
    QCOMPARE(today.year, year);
    QCOMPARE(today.month, month);
    QCOMPARE(today.day, day);
    QCOMPARE(today.weekday, weekday);
}

void TestPlatform::clockOutsideTheCalendar_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("year");
    // A year before the era is told as a reader counts it, not as the
    // program's year number (5 BC is the program's year -4).
    QTest::newRow("5 BC") << QDate(-5, 12, 31) << "5 год до н. э.";
    QTest::newRow("2 BC, the last year before the calendar") << QDate(-2, 12, 31) << "2 год до н. э.";
    QTest::newRow("the year 100000") << QDate(100000, 1, 1) << "100000 год";
    QTest::newRow("far in the past") << QDate(-4000000, 1, 1) << "4000000 год до н. э.";
    QTest::newRow("far in the future") << QDate(6000000, 1, 1) << "6000000 год";
}

void TestPlatform::clockOutsideTheCalendar() {
    QFETCH(QDate, date);
    QFETCH(QString, year);
    SetClockForTesting(date);
    QString message;
    try {
        ReadClock();
    } catch (const AppError& error) {
        message = QString::fromUtf8(error.what());
    }
    SetClockForTesting({});
    QCOMPARE(message, QStringLiteral("Системные часы показывают %1, а календарь знает только годы с 0 по 99999")
                          .arg(year));
}

void TestPlatform::clockMoments() {
    // A fixed moment moves on by its step at each reading; the wait for the
    // next day is measured from the moment as it stands.
    SetClockMomentForTesting(QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59, 900)), 200);
    QCOMPARE(NextDayStart().msecsAway, 100);
    QCOMPARE(ReadClock().day, 1);
    QCOMPARE(ReadClock().day, 2);
    SetClockForTesting({});
    const qint64 away = NextDayStart().msecsAway;
    QVERIFY(away >= 1 && away <= 25 * 3600 * 1000);
}

// The next day begins at midnight, or at 01:00 where the zone skips from
// 23:59:59 to 01:00 (daylight saving time beginning at midnight); where the
// zone leaves a whole date out, the day after it is the next day.
void TestPlatform::nextDayStart_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<qint64>("away");
    const QTime midnight(0, 0), one(1, 0);
    const auto before = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(23, 59, 47)); };
    const auto at = [](int y, int m, int d, QTime time) { return QDateTime(QDate(y, m, d), time); };
    QTest::newRow("Moscow, at noon") << QByteArray("Europe/Moscow") << QDateTime(QDate(2024, 3, 1), QTime(12, 0))
                                     << at(2024, 3, 2, midnight) << qint64(12 * 3600 * 1000);
    QTest::newRow("Moscow, a tenth of a second before")
        << QByteArray("Europe/Moscow") << QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59, 900))
        << at(2024, 3, 2, midnight) << qint64(100);
    QTest::newRow("UTC, the last day of the calendar") << QByteArray("UTC") << before(99999, 12, 31)
                                                       << at(100000, 1, 1, midnight) << qint64(13000);
    QTest::newRow("Santiago, 3 September 2023 begins at 01:00")
        << QByteArray("America/Santiago") << before(2023, 9, 2) << at(2023, 9, 3, one) << qint64(13000);
    QTest::newRow("Havana, 10 March 2024 begins at 01:00")
        << QByteArray("America/Havana") << before(2024, 3, 9) << at(2024, 3, 10, one) << qint64(13000);
    QTest::newRow("Beirut, 31 March 2024 begins at 01:00")
        << QByteArray("Asia/Beirut") << before(2024, 3, 30) << at(2024, 3, 31, one) << qint64(13000);
    QTest::newRow("Cairo, 26 April 2024 begins at 01:00")
        << QByteArray("Africa/Cairo") << before(2024, 4, 25) << at(2024, 4, 26, one) << qint64(13000);
    QTest::newRow("Santiago, the day after the skip")
        << QByteArray("America/Santiago") << QDateTime(QDate(2023, 9, 3), QTime(1, 0)) << at(2023, 9, 4, midnight)
        << qint64(23 * 3600 * 1000);
    // Samoa left out 30 December 2011, and the Line Islands 31 December 1994.
    QTest::newRow("Apia, at noon before the left-out day")
        << QByteArray("Pacific/Apia") << QDateTime(QDate(2011, 12, 29), QTime(12, 0)) << at(2011, 12, 31, midnight)
        << qint64(12 * 3600 * 1000);
    QTest::newRow("Apia, just before the left-out day")
        << QByteArray("Pacific/Apia") << before(2011, 12, 29) << at(2011, 12, 31, midnight) << qint64(13000);
    QTest::newRow("Kiritimati, just before the left-out day")
        << QByteArray("Pacific/Kiritimati") << before(1994, 12, 30) << at(1995, 1, 1, midnight) << qint64(13000);
}

void TestPlatform::nextDayStart() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, start);
    QFETCH(qint64, away);
    const LocalZone local(zone.constData());
    // The moment is taken as a wall-clock time of the zone under test.
    SetClockMomentForTesting(QDateTime(now.date(), now.time()));
    const NextDay next = NextDayStart();
    SetClockForTesting({});
    QVERIFY(next.start.isValid());
    QCOMPARE(next.start.date(), start.date());
    QCOMPARE(next.start.time(), start.time());
    QCOMPARE(next.msecsAway, away);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
