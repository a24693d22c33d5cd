// The command line without a window: what each list of arguments is parsed
// into, the page's year read from the clock, and text answers that run with
// no application object and no platform plugin. ctest runs it with a
// platform that does not exist, so an answer that made a QGuiApplication
// would end the test there. How a script meets it: cli_check.py.
#include "core/CommandLine.h"
#include "core/CommandRequest.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace core;

namespace {

// A request as one line, to compare against the table.
QString Described(const CommandRequest& request) {
    struct Describe {
        QString operator()(const WindowsRequest&) const { return QStringLiteral("windows"); }
        QString operator()(const QtOptionsRequest& r) const {
            return QStringLiteral("qt ") + r.arguments.join(QLatin1Char(' '));
        }
        QString operator()(const HelpRequest&) const { return QStringLiteral("help"); }
        QString operator()(const VersionRequest&) const { return QStringLiteral("version"); }
        QString operator()(const IcsRequest& r) const {
            return QStringLiteral("ics %1 %2 %3").arg(r.path).arg(r.fromYear).arg(r.toYear);
        }
        QString operator()(const PdfRequest& r) const {
            return QStringLiteral("pdf %1 %2").arg(r.path, r.year ? QString::number(*r.year) : QStringLiteral("clock"));
        }
        QString operator()(const QuestionRequest& r) const {
            QStringList days;
            for (const std::int32_t day : r.days) days << IsoDate(day);
            return QStringLiteral("question %1 [%2]%3%4%5%6%7%8")
                .arg(QuestionOptionNames.value(static_cast<int>(r.question)), days.join(QLatin1Char(' ')),
                     r.year ? QStringLiteral(" year %1").arg(*r.year) : QString(),
                     r.month ? QStringLiteral(" month %1").arg(*r.month) : QString(),
                     r.count ? QStringLiteral(" count %1").arg(r.count) : QString(),
                     r.name.isEmpty() ? QString() : QStringLiteral(" name ") + r.name,
                     QString(r.json ? " json" : "") + (r.inclusive ? " inclusive" : ""),
                     r.color == ColorChoice::Always ? QStringLiteral(" color") : r.color == ColorChoice::Never ? QStringLiteral(" plain") : QString());
        }
        QString operator()(const DayRequest&) const { return QStringLiteral("day"); }
    };
    return std::visit(Describe{}, request);
}

// What is mapped into this process that only a display would bring: a
// platform plugin, or the library of the X one.
QStringList DisplayLibrariesMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(/proc/self/maps unreadable)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/platforms/") || line.contains("XcbQpa") || line.contains("WaylandClient"))
            found << QString::fromLocal8Bit(line);
    return found;
}

// Standard output and error sent to files of a folder while a run lasts.
class Captured {
public:
    // `closeOut`: standard output closed, as a script's `>&-` leaves it.
    explicit Captured(const QString& folder, bool closeOut = false)
        : outPath_(folder + QStringLiteral("/out")), errPath_(folder + QStringLiteral("/err")) {
        std::fflush(stdout);
        std::fflush(stderr);
        savedOut_ = ::dup(STDOUT_FILENO);
        savedErr_ = ::dup(STDERR_FILENO);
        Redirect(STDOUT_FILENO, outPath_);
        Redirect(STDERR_FILENO, errPath_);
        if (closeOut) ::close(STDOUT_FILENO);
    }
    ~Captured() { Restore(); }
    void Restore() {
        if (savedOut_ < 0) return;
        std::fflush(stdout);
        std::fflush(stderr);
        std::clearerr(stdout);
        ::dup2(savedOut_, STDOUT_FILENO);
        ::dup2(savedErr_, STDERR_FILENO);
        ::close(savedOut_);
        ::close(savedErr_);
        savedOut_ = savedErr_ = -1;
    }
    QString out() const { return Read(outPath_); }
    QString err() const { return Read(errPath_); }

private:
    static void Redirect(int stream, const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, stream);
        ::close(fd);
    }
    static QString Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }
    QString outPath_;
    QString errPath_;
    int savedOut_ = -1;
    int savedErr_ = -1;
};

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void pdfYear_data();
    void pdfYear();
    void textAnswersNeedNoDisplay_data();
    void textAnswersNeedNoDisplay();
};

void TestCli::parse_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QString>("request");       // or "error: " and the usage error's words
    const auto row = [](const char* name, const QStringList& arguments, const QString& request) {
        QTest::newRow(name) << arguments << request;
    };
    row("nothing", {}, "windows");
    row("only the end of options", {"--"}, "windows");
    row("help", {"--help"}, "help");
    row("help, short, with version", {"-hv"}, "help");
    row("help wins over a command", {"--ics", "a.ics", "--help"}, "help");
    row("version", {"-v"}, "version");
    row("an export", {"--ics", "a.ics", "--from", "2026", "--to", "2027"}, "ics a.ics 2026 2027");
    row("an export, the = form, blanks", {"--to=2027 ", "--ics=a.ics", "--from= 2026"}, "ics a.ics 2026 2027");
    row("a file named like Qt's option", {"--ics", "-reverse", "--from", "1", "--to", "2"}, "ics -reverse 1 2");
    row("a page of the clock's year", {"--pdf", "--platform"}, "pdf --platform clock");
    row("a page of a year", {"--pdf", "p.pdf", "--year", "1917"}, "pdf p.pdf 1917");
    row("a page of year 0", {"--pdf", "p.pdf", "--year=0"}, "pdf p.pdf 0");

    // Qt's options, with their values, are told apart from ours.
    row("Qt's platform", {"-platform", "offscreen"}, "qt -platform offscreen");
    row("Qt's platform, two dashes", {"--platform", "xcb"}, "qt --platform xcb");
    row("a session to restore", {"-session", "1a2b", "-name", "cal", "-title", "Календарь"},
        "qt -session 1a2b -name cal -title Календарь");
    row("Qt's options without a value", {"-reverse", "--reverse"}, "qt -reverse --reverse");
    row("a style after =", {"-style=fusion", "--stylesheet=a.qss", "-display", ":1"},
        "qt -style=fusion --stylesheet=a.qss -display :1");
    row("a style and its value", {"-style", "fusion", "-qwindowgeometry", "300x200+0+0"},
        "qt -style fusion -qwindowgeometry 300x200+0+0");
    row("a value that looks like an option", {"-platform", "--help"}, "qt -platform --help");
    row("Qt's platform theme and plugins", {"-platformtheme", "gtk3", "-plugin", "evdevtablet", "-widgetcount"},
        "qt -platformtheme gtk3 -plugin evdevtablet -widgetcount");
    row("a value missing at the end", {"-reverse", "-platform"}, "qt -reverse -platform");
    row("Qt's options, then the end of options", {"-reverse", "--"}, "qt -reverse");
    row("help wins over Qt's options", {"--help", "-reverse"}, "help");
    row("version wins over Qt's options", {"-session", "1a2b", "-v"}, "version");
    // A command of ours opens no window: the first of Qt's options is named whole.
    row("Qt's option with a page", {"-style=fusion", "--pdf", "p.pdf"},
        "error: «-style» — параметр Qt для окон программы, а «--pdf» окон не открывает");
    row("Qt's options with an export", {"--ics", "a.ics", "--from", "1", "--to", "2", "--session", "1a2b", "-reverse"},
        "error: «--session» — параметр Qt для окон программы, а «--ics» окон не открывает");
    row("our usage error first", {"-reverse", "--pdf"}, "error: после «--pdf» нет значения");
    row("after the end of options, not Qt's", {"--", "-platform"}, "error: лишний аргумент «-platform»");
    row("a prefix of Qt's option", {"-plat"}, "error: неизвестный параметр «-p»");
    row("a name Qt's option begins with", {"--platformthemes", "x"}, "error: неизвестный параметр «--platformthemes»");

    row("unknown", {"--frobnicate"}, "error: неизвестный параметр «--frobnicate»");
    row("a stray argument", {"2026"}, "error: лишний аргумент «2026»");
    row("no value", {"--ics", "a.ics", "--from", "1", "--to"}, "error: после «--to» нет значения");
    row("a value help does not take", {"--help=yes"}, "error: у «--help» не бывает значения");
    row("a year twice", {"--pdf", "p.pdf", "--year", "1", "--year", "2"}, "error: «--year» задан больше одного раза");
    row("a signed year", {"--pdf", "p.pdf", "--year", "+2027"},
        "error: неверный год в «--year»: «+2027» (нужно целое число без знака)");
    row("years the export cannot carry", {"--ics", "a.ics", "--from", "0", "--to", "10"},
        "error: Годы — от 1 до 9999: даты iCalendar записываются по григорианскому календарю, где нет года 0, "
        "а год пишется четырьмя цифрами");
    row("1001 years", {"--ics", "a.ics", "--from", "1000", "--to", "2000"},
        "error: За один раз можно выгрузить не больше 1000 лет, а выбрано 1001");
    row("both files", {"--ics", "a.ics", "--pdf", "p.pdf"}, "error: «--ics» и «--pdf» — за один запуск только одно");
    row("years alone", {"--year", "2026"}, "error: годы задают вместе с «--ics» или «--pdf»");

    // The questions: operands follow the option, a negative count among them.
    row("a weekday", {"--weekday", "14.02.1918"}, "question weekday [1918-02-14]");
    row("a count back", {"--add", "1.1.2000", "-5"}, "question add [2000-01-01] count -5");
    row("a count back, options after it", {"--add", "1.1.2000", "-5", "--json"}, "question add [2000-01-01] count -5 json");
    row("a count given after the end of options", {"--add", "1.1.2000", "--", "-5"}, "question add [2000-01-01] count -5");
    row("a negative number is still a year's value", {"--name", "Егор", "--year", "-5"},
        "error: неверный год «-5» (нужно целое число от 0 до 99999)");
    row("between, both ends", {"--inclusive", "--between", "31.1.1918", "1918-02-14"},
        "question between [1918-01-31 1918-02-14] inclusive");
    row("a sheet with its colour", {"--month", "2", "1918", "--color=always"}, "question month [] year 1918 month 2 color");
    row("the clock's sheet", {"--month", "--color", "never"}, "question month [] plain");
    row("a name in a year", {"--name", "Юрий", "--year", "2027"}, "question name [] year 2027 name Юрий");
    row("the name Qt's option has", {"--name", "-name"}, "error: после «--name» нужно ИМЯ");
    row("help wins over a question", {"--weekday", "x", "--help"}, "help");
    row("Qt's option with a question", {"--easter", "-reverse"},
        "error: «-reverse» — параметр Qt для окон программы, а «--easter» окон не открывает");
}

void TestCli::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, request);
    const platform::Result<CommandRequest> parsed = ParseCommandLine(QStringList{"tarvel-calendar"} + arguments);
    QCOMPARE(parsed ? Described(*parsed) : QStringLiteral("error: ") + parsed.error(), request);
}

void TestCli::pdfYear_data() {
    QTest::addColumn<QDate>("clock");
    QTest::addColumn<int>("asked"); // -1: none
    QTest::addColumn<QString>("year"); // or the message
    QTest::newRow("the clock's year") << QDate(2027, 1, 4) << -1 << "2027";
    // The program's calendar is Julian before 14 February 1918 (Gregorian).
    QTest::newRow("the clock in January 1918") << QDate(1918, 1, 10) << -1 << "1917";
    QTest::newRow("the clock in 1 BC, the program's year 0") << QDate(-1, 6, 1) << -1 << "0";
    QTest::newRow("the clock past the calendar") << QDate(100000, 1, 1) << -1
        << "Системные часы показывают 100000 год, а календарь знает только годы с 0 по 99999";
    QTest::newRow("the clock before it") << QDate(-2, 12, 31) << -1
        << "Системные часы показывают 2 год до н. э., а календарь знает только годы с 0 по 99999";
    QTest::newRow("a year asked for, whatever the clock") << QDate(100000, 1, 1) << 1917 << "1917";
}

void TestCli::pdfYear() {
    QFETCH(QDate, clock);
    QFETCH(int, asked);
    QFETCH(QString, year);
    platform::SetClockForTesting(clock);
    const platform::Result<int> got =
        PdfYear(PdfRequest{QStringLiteral("p.pdf"), asked < 0 ? std::nullopt : std::optional<int>(asked)});
    platform::SetClockForTesting({});
    QCOMPARE(got ? QString::number(*got) : got.error(), year);
}

void TestCli::textAnswersNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("closedOut"); // standard output closed
    QTest::addColumn<int>("status");     // -1: the windows are to start
    QTest::addColumn<QString>("out");    // how standard output begins
    QTest::addColumn<QString>("err");    // standard error, whole
    QTest::newRow("help") << QStringList{"--help"} << false << 0 << "Использование: tarvel-calendar [ПАРАМЕТР]...\n"
                          << "";
    QTest::newRow("version") << QStringList{"-v"} << false << 0
                             << "tarvel-calendar («\"Тарвель\" календарь») " TARVEL_VERSION "\n" << "";
    QTest::newRow("help, standard output closed") << QStringList{"--help"} << true << 1 << ""
        << "tarvel-calendar: Справка не выведена: стандартный вывод закрыт.\n";
    QTest::newRow("version, standard output closed") << QStringList{"--version"} << true << 1 << ""
        << "tarvel-calendar: Версия не выведена: стандартный вывод закрыт.\n";
    QTest::newRow("a usage error") << QStringList{"--pdf"} << false << 2 << ""
        << "tarvel-calendar: после «--pdf» нет значения. Справка: tarvel-calendar --help\n";
    // The caller's application object takes Qt's options: nothing is made or said here.
    QTest::newRow("Qt's options, for the windows") << QStringList{"-platform", "xcb", "-session", "1a2b"} << false << -1
                                                   << "" << "";
    QTest::newRow("a question") << QStringList{"--weekday", "14.02.1918"} << false << 0
                                << "14 февраля 1918 года — четверг.\n1 февраля 1918 года по старому стилю.\n" << "";
    QTest::newRow("a sheet") << QStringList{"--month", "2", "1918", "--color=always"} << false << 0
                             << "    Февраль 1918\n" << "";
    QTest::newRow("a question of today, the clock past the calendar") << QStringList{"--days", "1.1.2000"} << false << 1
        << ""
        << "tarvel-calendar: Системные часы показывают 100000 год, а календарь знает только годы с 0 по 99999\n";
    // The page's year is checked before any application is made.
    QTest::newRow("a page, the clock past the calendar") << QStringList{"--pdf", "p.pdf"} << false << 1 << ""
        << "tarvel-calendar: Системные часы показывают 100000 год, а календарь знает только годы с 0 по 99999\n";
}

void TestCli::textAnswersNeedNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, closedOut);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QVERIFY(qgetenv("QT_QPA_PLATFORM") == "nonexistent");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::vector<QByteArray> bytes{"tarvel-calendar"};
    for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : bytes) argv.push_back(argument.data());
    argv.push_back(nullptr);

    platform::SetClockForTesting(QDate(100000, 1, 1));
    Captured captured(folder.path(), closedOut);
    const std::optional<int> got = RunCommandLine(static_cast<int>(bytes.size()), argv.data());
    captured.Restore();
    platform::SetClockForTesting({});

    QCOMPARE(got, status < 0 ? std::nullopt : std::optional<int>(status));
    if (out.isEmpty()) QVERIFY2(captured.out().isEmpty(), qPrintable(captured.out()));
    else QVERIFY2(captured.out().startsWith(out), qPrintable(captured.out()));
    QCOMPARE(captured.err(), err);
    QVERIFY(!QCoreApplication::instance());
    QCOMPARE(DisplayLibrariesMapped(), QStringList());
}

QTEST_APPLESS_MAIN(TestCli)
#include "tst_cli.moc"
