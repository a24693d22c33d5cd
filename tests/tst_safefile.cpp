// The safe writer in process, for what the command line cannot hand it: names
// that only a QString can carry, a writer that fails on its own, a device that
// stops taking bytes half way; and the UTF-8 test the command line relies on.
// The hostile targets themselves are write_check.py's table.
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

platform::Status WriteText(QIODevice& device, const QByteArray& text) {
    device.write(text);
    return {};
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

const QByteArray kOld("the old calendar\n");

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void namesRefused_data();
    void namesRefused();
    void writerFailureKeepsOldFile_data();
    void writerFailureKeepsOldFile();
    void newFileTakesTheUmask();
    void utf8Text_data();
    void utf8Text();
};

// Names a QString can hold but no file has: each would reach the system as
// another name (cut at the NUL, a lone surrogate spelled as something else).
void TestSafeFile::namesRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("empty") << QString() << "не задано имя файла";
    QTest::newRow("a NUL inside") << QString::fromUtf16(u"cal\0.ics", 8) << "знаки, которых нет в UTF-8";
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + QStringLiteral(".ics") << "знаки, которых нет в UTF-8";
}

void TestSafeFile::namesRefused() {
    QFETCH(QString, name);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    bool called = false;
    const platform::Status written = platform::WriteFileSafely(name, [&](QIODevice& device) {
        called = true;
        return WriteText(device, "x");
    });
    QDir::setCurrent(previous);
    QVERIFY(!written);
    QVERIFY2(written.error().startsWith(QStringLiteral("Не удалось записать файл «")), qPrintable(written.error()));
    QVERIFY2(written.error().contains(why), qPrintable(written.error()));
    QVERIFY(!called);
    QCOMPARE(Entries(folder.path()), QStringList());
}

// A writer that gives up, and a device that stops taking bytes: the old file
// stays whole, its mode too, no temporary file is left, and the message is the
// writer's own or the system's reason in Russian.
void TestSafeFile::writerFailureKeepsOldFile_data() {
    QTest::addColumn<bool>("deviceFails");
    QTest::addColumn<QString>("message");
    QTest::newRow("the writer gives up") << false << "Экспорт отменён: файл не записан.";
    QTest::newRow("the file may not grow") << true << "файл больше, чем разрешено записывать.";
}

void TestSafeFile::writerFailureKeepsOldFile() {
    QFETCH(bool, deviceFails);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cal.ics"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOld);
    }
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    if (deviceFails) QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const platform::Status written = platform::WriteFileSafely(path, [&](QIODevice& device) -> platform::Status {
        if (!deviceFails) {
            device.write("a beginning that must not stay");
            return platform::Fail(message);
        }
        // More than the device takes, in pieces: a writer that goes on after a
        // refused write must not hide why the file was not written.
        for (int i = 0; i < 100; ++i) device.write(QByteArray(1000, 'x'));
        return platform::Fail(QStringLiteral("the writer's own words, which the system's reason outranks"));
    });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!written);
    QVERIFY2(written.error().endsWith(message), qPrintable(written.error()));
    QCOMPARE(Contents(path), kOld);
    QCOMPARE(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                           QFileDevice::WriteUser | QFileDevice::ReadGroup);
    QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("cal.ics")});
}

// A new file is made as any program makes one: what the umask leaves of rw for all.
void TestSafeFile::newFileTakesTheUmask() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("new.ics"));
    const mode_t previous = ::umask(027);
    const platform::Status written = platform::WriteFileSafely(path, [](QIODevice& device) { return WriteText(device, "new\n"); });
    ::umask(previous);
    QVERIFY2(written, qPrintable(written.error()));
    QCOMPARE(Contents(path), QByteArray("new\n"));
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("new.ics")});
}

void TestSafeFile::utf8Text_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    QTest::newRow("ASCII") << QByteArray("year.ics") << true;
    QTest::newRow("Cyrillic") << QByteArray("\xd0\xb3\xd0\xbe\xd0\xb4.ics") << true; // "год.ics"
    QTest::newRow("a Latin-1 byte") << QByteArray("\xff.ics") << false;
    QTest::newRow("a sequence cut short") << QByteArray("\xd0.ics") << false;
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("a surrogate spelled out") << QByteArray("\xed\xa0\x80") << false;
}

void TestSafeFile::utf8Text() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    QCOMPARE(platform::IsUtf8Text(bytes), text);
    const platform::Result<QString> name = platform::FileNameOfBytes(bytes);
    QCOMPARE(name.ok(), text);
    if (text) QCOMPARE(QFile::encodeName(*name), bytes);
}

QTEST_APPLESS_MAIN(TestSafeFile)

#include "tst_safefile.moc"
