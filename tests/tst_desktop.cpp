// What a desktop user expects beyond the windows' own texts: Qt's texts in
// Russian, names for screen readers, keyboard access, sharp pictures on a
// high-density screen.
#include "AppFixture.h"

#include "AboutUnit.h"
#include "CalUnit.h"
#include "HelpUnit.h"
#include "MainUnit.h"
#include "MonthSheet.h"
#include "PrnUnit.h"
#include "RepUnit.h"
#include "ShadowLabel.h"
#include "AboutUnit.h"
#include "platform/ErrorHandler.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

namespace {

QList<QWidget*> AllWindows() {
    return {MainForm, CalBox, AboutBox, CalForm, HelpBox, RepBox};
}

QString AccessibleText(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(which) : QString();
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareTestApplication(); }
    void contextMenusInRussian();
    void everyControlHasAName();
    void everyCommandHasAKey();
    void highDensity();
    void defaultFontsOnly();
    void noProgramForAddresses();
};

void TestDesktop::contextMenusInRussian() {
    AppFixture app(QDate(2024, 12, 14));
    const std::unique_ptr<QMenu> memo(RepBox->RepMemo->createStandardContextMenu());
    const std::unique_ptr<QMenu> help(HelpBox->HelpMemo->createStandardContextMenu());
    const std::unique_ptr<QMenu> edit(CalBox->DayEdit->createStandardContextMenu());
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-я]"));
    for (QMenu* menu : {memo.get(), help.get(), edit.get()}) {
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text();
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts) QVERIFY2(cyrillic.match(text).hasMatch(), qPrintable(texts.join('|')));
        QVERIFY2(texts.join('|').contains(QStringLiteral("Копировать")), qPrintable(texts.join('|')));
    }
}

void TestDesktop::everyControlHasAName() {
    AppFixture app(QDate(2024, 12, 14));
    for (QWidget* window : AllWindows()) {
        QVERIFY(!AccessibleText(window, QAccessible::Name).isEmpty());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                                 qobject_cast<QTextEdit*>(w) || qobject_cast<TShadowLabel*>(w) ||
                                 (qobject_cast<QLabel*>(w) && w->parent() != static_cast<QObject*>(w->window()) &&
                                  !qobject_cast<QLabel*>(w)->text().isEmpty());
            if (!control || (w->isHidden() && w != CalBox->DayEdit) || w->objectName().startsWith("qt_")) continue;
            const QString where = window->objectName() + "/" + w->objectName();
            QVERIFY2(!AccessibleText(w, QAccessible::Name).isEmpty(), qPrintable(where));
        }
    }
    // The fields say what they take.
    for (QWidget* field : {static_cast<QWidget*>(CalBox->DayEdit), static_cast<QWidget*>(CalBox->MonthBox),
                           static_cast<QWidget*>(CalBox->YearEdit)})
        QVERIFY(!AccessibleText(field, QAccessible::Description).isEmpty());
    QCOMPARE(AccessibleText(AboutBox->RxLabel1, QAccessible::Name), QStringLiteral("Version " TARVEL_VERSION));
    QCOMPARE(QAccessible::queryAccessibleInterface(AboutBox->RxLabel1)->role(), QAccessible::StaticText);
}

void TestDesktop::everyCommandHasAKey() {
    AppFixture app(QDate(2024, 12, 14));
    // Every menu and every item is reached with Alt and its underlined letter,
    // each letter once in its menu. (That each toolbar button does what a menu
    // item does is seen in the start-up test, by pressing both.)
    QSet<QChar> menuKeys;
    for (QAction* top : MainForm->MainMenu1->actions()) {
        const qsizetype amp = top->text().indexOf('&');
        QVERIFY(amp >= 0);
        QVERIFY(!menuKeys.contains(top->text().at(amp + 1).toLower()));
        menuKeys.insert(top->text().at(amp + 1).toLower());
        QSet<QChar> keys;
        for (QAction* item : top->menu()->actions()) {
            if (item->isSeparator()) continue;
            const qsizetype at = item->text().indexOf('&');
            QVERIFY2(at >= 0, qPrintable(item->text()));
            const QChar key = item->text().at(at + 1).toLower();
            QVERIFY2(!keys.contains(key) || item->shortcut() != QKeySequence(), qPrintable(item->text()));
            keys.insert(key);
        }
    }
}

void TestDesktop::highDensity() {
    if (qApp->devicePixelRatio() < 2) QSKIP("run with QT_SCALE_FACTOR=2");
    AppFixture app(QDate(2024, 12, 14));
    // The window is drawn at twice the density, its lines still whole across
    // their labels; the sheet too.
    const QPixmap main = MainForm->centralWidget()->grab();
    QCOMPARE(main.devicePixelRatio(), 2.0);
    QCOMPARE(main.size(), MainForm->centralWidget()->size() * 2);
    for (QLabel* label : {MainForm->Label1, MainForm->DateLabel})
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
    QCOMPARE(SheetBitmap->devicePixelRatio(), 2.0);
    QCOMPARE(SheetBitmap->size(), QSize(700, 440));
    ReplaySheetSteps(ClearSheetSteps(), *SheetBitmap);
    ReplaySheetSteps(MonthSheetSteps(1, 2003, 4), *SheetBitmap);
    // A frame line is two device pixels wide and sharp: black, with the menu
    // colour right beside it, no grey fringe.
    const QColor menu = SheetBitmap->pixelColor(20, 20);
    QCOMPARE(SheetBitmap->pixelColor(104, 100), QColor(Qt::black));
    QCOMPARE(SheetBitmap->pixelColor(105, 100), QColor(Qt::black));
    QCOMPARE(SheetBitmap->pixelColor(103, 100), menu);
    QCOMPARE(SheetBitmap->pixelColor(106, 100), menu);
    // The window shows it at full density.
    const QPixmap shown = CalForm->grab();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), QSize(688, 516));
    // The pictures come in their double-size drawings.
    const QPixmap printer = CalForm->PrnBtn->icon().pixmap(QSize(16, 16), 2.0);
    QCOMPARE(printer.size(), QSize(32, 32));
}

void TestDesktop::defaultFontsOnly() {
    if (qEnvironmentVariable("TARVEL_FONTS") != QStringLiteral("minimal")) QSKIP("run with tests/fonts-minimal.conf");
    AppFixture app(QDate(2024, 12, 14));
    // The preferred faces are missing; the texts still show, in a face that is there.
    QVERIFY(!QFontInfo(MainForm->DateLabel->font()).family().contains(QStringLiteral("Liberation")));
    QCOMPARE(MainForm->DateLabel->text(), QStringLiteral("Сегодня 14 декабря 2024 года, суббота."));
    for (QWidget* window : AllWindows()) {
        const QImage image = window->grab().toImage();
        QVERIFY(!image.isNull());
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) dark += image.pixelColor(x, y).lightness() < 100;
        QVERIFY2(dark > 20, qPrintable(window->objectName())); // text was drawn
    }
}

void TestDesktop::noProgramForAddresses() {
    if (qEnvironmentVariable("TARVEL_NO_OPENER") != QStringLiteral("1")) QSKIP("run with no program on PATH");
    // No browser, no mail program, not even the desktop's opener: the
    // commands do nothing visible and the program goes on.
    AppFixture app(QDate(2024, 12, 14));
    app.boxes.clear();
    MainForm->Home1->trigger();
    MainForm->N3->trigger();
    AboutBox->show();
    QTest::mouseClick(AboutBox->Label4, Qt::LeftButton);
    QTest::mouseClick(AboutBox->Label5, Qt::LeftButton);
    QVERIFY(AboutBox->isVisible());
    AboutBox->hide();
    QVERIFY(app.boxes.isEmpty());
    app.script.add(PressCancel());
    MainForm->Week1->trigger();
    QCOMPARE(app.script.pending(), 0);
}

int main(int argc, char** argv) {
    platform::TApplication app(argc, argv);
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
