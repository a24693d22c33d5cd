// Printing the month sheet through the print service to a queue of the tests'
// own print server (tests/print_fixture.sh), and the error box when printing
// cannot be done.
//   tst_print print      -- TARVEL_PDF_OUT names the folder the queue writes each job to
//   tst_print failure    -- run with a default printer that cannot print
#include "AppFixture.h"

#include "CalUnit.h"
#include "MainUnit.h"
#include "PrnUnit.h"
#include "platform/ErrorHandler.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF files that arrived in the folder since the given moment.
QFileInfoList NewPdfs(const QString& folder, const QDateTime& since) {
    QFileInfoList found;
    for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time))
        if (file.lastModified() >= since) found.append(file);
    return found;
}

// Opens a month sheet and presses "Печать" in its window.
void PrintSheet(AppFixture& app, const QString& year, int month) {
    app.script.add(EnterDate(QString(), month, year));
    app.script.add([](QWidget*) { QTest::mouseClick(CalForm->PrnBtn, Qt::LeftButton); });
    MainForm->Cal1->trigger();
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareTestApplication(); }
    void print();
    void failure();
};

void TestPrint::print() {
    const QString out = qEnvironmentVariable("TARVEL_PDF_OUT");
    if (out.isEmpty()) QSKIP("run through ctest, which starts the print server");
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    AppFixture app(QDate(2024, 12, 14));
    app.boxes.clear();
    PrintSheet(app, QStringLiteral("2003"), 0);
    QVERIFY2(app.boxes.isEmpty(), app.boxes.isEmpty() ? "" : qPrintable(app.boxes[0].text));
    QVERIFY(!CalForm->isVisible()); // closed after the attempt

    QElapsedTimer wait;
    wait.start();
    while (NewPdfs(out, start).isEmpty() && wait.elapsed() < 60000) QTest::qWait(200);
    QCOMPARE(NewPdfs(out, start).size(), 1);
    const QString pdf = NewPdfs(out, start).first().filePath(); // each job arrives whole

    // The queue's page: A4, printable from 0.25 in at the left and 0.5 in at the top.
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts"))),
             qPrintable(info));

    // Rasterise at 100 dots per inch and find the printed picture: the
    // window's face is not white, the page is.
    QTemporaryDir work;
    const QString base = work.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), pdf, base});
    const QImage page(base + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QRect picture;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) != QColor(Qt::white)) picture |= QRect(x, y, 1, 1);
    // 344 x 258 pixels at 96 per inch: 3.58 x 2.69 inches, 358 x 269 dots here.
    QVERIFY2(qAbs(picture.width() - 358) <= 3, qPrintable(QString::number(picture.width())));
    QVERIFY2(qAbs(picture.height() - 269) <= 3, qPrintable(QString::number(picture.height())));
    // At the top-left of the printable area: 25 and 50 dots in.
    QVERIFY2(qAbs(picture.left() - 25) <= 1, qPrintable(QString::number(picture.left())));
    QVERIFY2(qAbs(picture.top() - 50) <= 1, qPrintable(QString::number(picture.top())));
    // The sheet's frame: its top-left corner at (52, 15) of the window.
    const double scale = 100.0 / 96.0;
    const QPoint corner(picture.left() + qRound(52.5 * scale), picture.top() + qRound(15.5 * scale));
    QVERIFY2(page.pixelColor(corner).lightness() < 100, qPrintable(page.pixelColor(corner).name()));
    const QPoint inside(picture.left() + qRound(150 * scale), picture.top() + qRound(25 * scale));
    QVERIFY(page.pixelColor(inside).lightness() > 150);
}

void TestPrint::failure() {
    if (qEnvironmentVariable("TARVEL_PRINT_EXPECT") != QStringLiteral("failure"))
        QSKIP("run through ctest with a printer that cannot print");
    AppFixture app(QDate(2024, 12, 14));
    app.boxes.clear();
    PrintSheet(app, QStringLiteral("2003"), 0);
    QCOMPARE(app.boxes.size(), 1);
    QCOMPARE(app.boxes[0].text, QStringLiteral("Ошибка печати!"));
    QCOMPARE(app.boxes[0].caption, QStringLiteral(" Календарь"));
    QCOMPARE(app.boxes[0].icon, platform::BoxIcon::Error);
    QVERIFY(!CalForm->isVisible());
    // The program goes on: the month sheet opens again.
    app.script.add(EnterDate(QString(), 1, "2024"));
    app.script.add([](QWidget* w) { w->close(); });
    MainForm->Cal1->trigger();
    QCOMPARE(app.script.shown.last(), QStringLiteral("CalForm"));
    QCOMPARE(app.script.unexpected(), 0);
}

int main(int argc, char** argv) {
    platform::TApplication app(argc, argv);
    TestPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print.moc"
