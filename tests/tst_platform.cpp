// The platform layer: reading Repl.dat into lines, the Windows-1251 decoding,
// the error box text, the generator and the clock.
#include "platform/Clock.h"
#include "platform/ErrorHandler.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void splitLines_data();
    void splitLines();
    void decodeEveryByte();
    void readsWholeFile();
    void unreadableFiles();
    void errorBoxText_data();
    void errorBoxText();
    void randomBelow();
    void clockWeekdays_data();
    void clockWeekdays();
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
    QCOMPARE(ReadTextFileLines(file.fileName()), lines);
}

void TestPlatform::decodeEveryByte() {
    QByteArray all;
    for (int b = 1; b < 256; ++b) all.append(char(b));
    const QString text = DecodeWindows1251(all);
    QCOMPARE(text.size(), 255);
    QCOMPARE(text.at(0x41 - 1), QChar('A'));
    QCOMPARE(text.at(0xC0 - 1), QChar(0x0410)); // А
    QCOMPARE(text.at(0xFF - 1), QChar(0x044F)); // я
    QCOMPARE(text.at(0xA8 - 1), QChar(0x0401)); // Ё
    QCOMPARE(text.at(0xB8 - 1), QChar(0x0451)); // ё
    QCOMPARE(text.at(0x98 - 1), QChar(0xFFFD));
    QCOMPARE(text.count(QChar(0xFFFD)), 1);
}

void TestPlatform::readsWholeFile() {
    QTemporaryDir dir;
    QFile file(dir.filePath("big.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 20000; ++i) file.write(QByteArray::number(i) + "\r\n");
    file.close();
    const QStringList lines = ReadTextFileLines(file.fileName());
    QCOMPARE(lines.size(), 20000);
    QCOMPARE(lines.last(), QStringLiteral("19999"));
}

void TestPlatform::unreadableFiles() {
    QTemporaryDir dir;
    auto message = [](const QString& path) {
        try {
            ReadTextFileLines(path);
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

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
