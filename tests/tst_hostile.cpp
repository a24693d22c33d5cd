// Hostile files named Repl.dat: huge, with a huge line, every byte value, a
// folder, a pipe, a device, a dangling link, a file that cannot be read. The
// program either loads the file or shows a clear error box, and goes on.
#include "AppFixture.h"

#include "MainUnit.h"
#include "RepUnit.h"
#include "platform/ErrorHandler.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Peak resident memory of this process so far, in bytes.
qint64 PeakResident() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

// Runs the program in a fresh folder prepared by `prepare`, then checks
// that it still answers: the line-of-the-day button works or reports.
struct Outcome {
    QVector<RecordedBox> startBoxes;
    int lines = 0;
    qint64 peakGrowth = 0;
    qint64 milliseconds = 0;
};

template <typename Prepare>
Outcome StartIn(Prepare prepare) {
    QTemporaryDir folder;
    prepare(folder.path() + QStringLiteral("/Repl.dat"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const qint64 before = PeakResident(); // run the large cases one to a process
    QElapsedTimer clock;
    clock.start();
    Outcome outcome;
    {
        AppFixture app(QDate(2024, 12, 14), 3u, AppFixture::UseCurrentFolder);
        outcome.milliseconds = clock.elapsed();
        outcome.peakGrowth = PeakResident() - before;
        outcome.startBoxes = app.boxes;
        outcome.lines = RepBox->Lines->rowCount();
        QTest::mouseClick(RepBox->BitBtn1, Qt::LeftButton); // never a crash
    }
    QDir::setCurrent(previous);
    return outcome;
}

// Whether this process reads a file that nobody may read: root does, through
// its capabilities CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH.
bool ReadsForbiddenFiles() {
    QTemporaryDir folder;
    QFile probe(folder.filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.close();
    probe.setPermissions(QFileDevice::Permissions());
    return probe.open(QIODevice::ReadOnly);
}

void WriteRepeated(const QString& path, const QByteArray& chunk, qint64 total) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (qint64 written = 0; written < total; written += chunk.size()) file.write(chunk);
}

} // namespace

class TestHostile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareTestApplication(); }
    void hundredMegabytes();
    void tenMegabyteLine();
    void everyByteValue();
    void notARegularFile_data();
    void notARegularFile();
    void unreadableFile();
};


void TestHostile::hundredMegabytes() {
    if (QCoreApplication::arguments().size() < 2) QSKIP("run on its own: tst_hostile hundredMegabytes");
    const QByteArray line = QByteArray(62, '\xe0') + "\r\n"; // 64 bytes: "аааа..."
    const qint64 size = 100 * 1024 * 1024;
    const Outcome outcome = StartIn([&](const QString& path) { WriteRepeated(path, line, size); });
    QVERIFY(outcome.startBoxes.isEmpty());
    QCOMPARE(outcome.lines, int(size / line.size()));
    qInfo("100 MB: loaded in %lld ms, peak memory grew by %lld MB", outcome.milliseconds, outcome.peakGrowth >> 20);
    // The file's bytes once, its text as UTF-16 and a small cost per line;
    // AddressSanitizer adds its red zones around every line.
#if defined(__SANITIZE_ADDRESS__)
    const qint64 bound = 8 * size;
#else
    const qint64 bound = 5 * size;
#endif
    QVERIFY2(outcome.peakGrowth < bound, qPrintable(QString::number(outcome.peakGrowth >> 20)));
}

void TestHostile::tenMegabyteLine() {
    if (QCoreApplication::arguments().size() < 2) QSKIP("run on its own: tst_hostile tenMegabyteLine");
    const Outcome outcome = StartIn([](const QString& path) {
        WriteRepeated(path, QByteArray(1024 * 1024, 'x'), 10 * 1024 * 1024);
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("\r\nshort\r\n");
    });
    QVERIFY(outcome.startBoxes.isEmpty());
    QCOMPARE(outcome.lines, 2);
    qInfo("10 MB line: loaded in %lld ms, peak memory grew by %lld MB", outcome.milliseconds, outcome.peakGrowth >> 20);
    QVERIFY(outcome.peakGrowth < 10 * 10 * 1024 * 1024);
}

void TestHostile::everyByteValue() {
    QByteArray all;
    for (int b = 255; b >= 0; --b) all.append(char(b)); // NUL comes last
    const Outcome outcome = StartIn([&](const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(all);
    });
    QVERIFY(outcome.startBoxes.isEmpty());
    // CR (0x0D) and, two bytes later, LF (0x0A) each end a line; the NUL ends the text.
    QCOMPARE(outcome.lines, 3);
    const QStringList lines = platform::SplitLines(platform::DecodeWindows1251(all));
    QCOMPARE(lines, (QStringList{lines[0], QStringLiteral("\x0c\x0b"), QStringLiteral("\t\x08\x07\x06\x05\x04\x03\x02\x01")}));
    QCOMPARE(lines[0].size(), 255 - 0x0D);
    QVERIFY(lines[0].contains(QChar(0xFFFD)));
}

void TestHostile::notARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder named Repl.dat") << "folder";
    QTest::newRow("a pipe that nobody writes to") << "pipe";
    QTest::newRow("a link to an endless device") << "device";
    QTest::newRow("a link whose file has vanished") << "dangling";
}

void TestHostile::notARegularFile() {
    QFETCH(QString, kind);
    const Outcome outcome = StartIn([&](const QString& path) {
        if (kind == "folder") QVERIFY(QDir().mkdir(path));
        if (kind == "pipe") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "device") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        if (kind == "dangling") {
            QVERIFY(QFile::link(path + QStringLiteral(".gone"), path));
        }
    });
    QCOMPARE(outcome.startBoxes.size(), 1);
    QCOMPARE(outcome.startBoxes[0].text, QStringLiteral("Не удаётся открыть файл Repl.dat."));
    QCOMPARE(outcome.lines, 0);
    QVERIFY(outcome.milliseconds < 10000);
}

void TestHostile::unreadableFile() {
    if (ReadsForbiddenFiles()) {
        if (QCoreApplication::arguments().size() < 2) QSKIP("this process reads every file; ctest runs the case without");
        QFAIL("this process reads every file, so an unreadable one cannot be made: run it as an ordinary user,"
              " or as root without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH");
    }
    const Outcome outcome = StartIn([](const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("line\r\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::Permissions()));
    });
    QCOMPARE(outcome.startBoxes.size(), 1);
    QCOMPARE(outcome.startBoxes[0].text, QStringLiteral("Не удаётся открыть файл Repl.dat."));
}

int main(int argc, char** argv) {
    platform::TApplication app(argc, argv);
    TestHostile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostile.moc"
