// The typed fields made into numbers: the date dialog's parser, and the year
// parser of the program's own fields and command line. No window here.
#include "core/Parsers.h"

#include <QTest>

#include <climits>
#include <optional>

class TestParsers : public QObject {
    Q_OBJECT
private slots:
    void parseFieldInteger_data();
    void parseFieldInteger();
    void parseYearText_data();
    void parseYearText();
};

// What a caller sees: whether the text converts, and the value it gives
// (the digits read so far when it does not: the dialog keeps that value).
void TestParsers::parseFieldInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("converts");
    QTest::newRow("plain") << "7" << 7 << true;
    QTest::newRow("leading zero") << "07" << 7 << true;
    QTest::newRow("leading blank") << " 7" << 7 << true;
    QTest::newRow("leading blanks") << "   42" << 42 << true;
    QTest::newRow("plus") << "+7" << 7 << true;
    QTest::newRow("minus") << "-1" << -1 << true;
    QTest::newRow("dollar hex") << "$7" << 7 << true;
    QTest::newRow("x hex") << "x7" << 7 << true;
    QTest::newRow("X hex") << "X1f" << 31 << true;
    QTest::newRow("dollar hex, 2015") << "$7DF" << 2015 << true;
    QTest::newRow("0x hex, 2015") << "0x7DF" << 2015 << true;
    QTest::newRow("0X hex, lower digits") << "0Xab" << 171 << true;
    QTest::newRow("trailing blank") << "7 " << 7 << false;
    QTest::newRow("letter after digits") << "1x" << 1 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("blanks only") << "   " << 0 << false;
    QTest::newRow("lone minus") << "-" << 0 << false;
    QTest::newRow("lone plus") << "+" << 0 << false;
    QTest::newRow("lone dollar") << "$" << 0 << false;
    QTest::newRow("0x without digits") << "0x" << 0 << false;
    QTest::newRow("hex after a sign is refused") << "-$5" << 0 << false;
    QTest::newRow("hex digit in a decimal") << "1A" << 1 << false;
    QTest::newRow("bad hex digit") << "$1G" << 1 << false;
    QTest::newRow("minus value of failed text has no sign") << "-12a" << 12 << false;
    QTest::newRow("year with a letter keeps its digits") << "1918x" << 1918 << false;
    QTest::newRow("Cyrillic letter") << "1д" << 1 << false;
    QTest::newRow("blank inside") << "1 2" << 1 << false;
    QTest::newRow("long digits saturate, no overflow") << "99999999999999999999" << INT32_MAX << true;
}

void TestParsers::parseFieldInteger() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, converts);
    const ParsedInteger parsed = ParseFieldInteger(text);
    QCOMPARE(parsed.value, value);
    QCOMPARE(parsed.errorPosition == 0, converts);
}

void TestParsers::parseYearText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year"); // -1: refused
    QTest::newRow("plain") << "2026" << 2026;
    QTest::newRow("the first year") << "0" << 0;
    QTest::newRow("the last year") << "99999" << 99999;
    QTest::newRow("leading zeros") << "00042" << 42;
    QTest::newRow("blanks around") << "  1918 " << 1918;
    QTest::newRow("tab and line end around") << "\t1918\n" << 1918;
    QTest::newRow("past the last year") << "100000" << -1;
    QTest::newRow("many digits") << "99999999999999999999" << -1;
    QTest::newRow("six digits that are small") << "000001" << -1;
    QTest::newRow("past the integers") << "2147483648" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("blanks only") << "   " << -1;
    QTest::newRow("minus") << "-5" << -1;
    QTest::newRow("plus") << "+5" << -1;
    QTest::newRow("hex") << "$7DF" << -1;
    QTest::newRow("0x hex") << "0x7DF" << -1;
    QTest::newRow("x hex") << "x10" << -1;
    QTest::newRow("letter after") << "2026г" << -1;
    QTest::newRow("blank inside") << "20 26" << -1;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0662\u0660\u0662\u0666") << -1;
    QTest::newRow("full-width digits") << QString::fromUtf8("\uff12\uff10") << -1;
}

void TestParsers::parseYearText() {
    QFETCH(QString, text);
    QFETCH(int, year);
    const std::optional<int> parsed = ParseYearText(text);
    QCOMPARE(parsed.has_value(), year >= 0);
    if (parsed) QCOMPARE(*parsed, year);
}

QTEST_GUILESS_MAIN(TestParsers)
#include "tst_parsers.moc"
