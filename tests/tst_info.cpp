// The About and help windows and the addresses handed to the desktop.
#include "AppFixture.h"
#include "UrlCatcher.h"

#include "AboutUnit.h"
#include "HelpUnit.h"
#include "MainUnit.h"
#include "MakerSettings.h"
#include "ShadowLabel.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QTextLayout>
#include <QTest>
#include <QTextEdit>
#include <QTextBlock>

class TestInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareTestApplication(); }
    void aboutWindow();
    void shadowLabelDrawsTwice();
    void linksOpenTheirAddresses();
    void homePageWithoutTheAboutWindow();
    void enterClosesAbout();
    void helpText();
    void helpWindow();
};

void TestInfo::aboutWindow() {
    AppFixture app(QDate(2024, 12, 14));
    QCOMPARE(AboutBox->windowTitle(), QStringLiteral("О программе..."));
    QVERIFY(AboutBox->Image1->hasScaledContents());
    QVERIFY(!AboutBox->Image1->pixmap().isNull());
    QCOMPARE(AboutBox->RxLabel1->text(), QStringLiteral("Version " TARVEL_VERSION));
    QCOMPARE(AboutBox->RxLabel3->text(), QStringLiteral("E-mail:"));
    QCOMPARE(AboutBox->RxLabel4->text(), QStringLiteral("Web:"));
    QCOMPARE(AboutBox->RxLabel5->text(), QStringLiteral("\"Тарвель\" календарь"));
    QVERIFY(AboutBox->RxLabel5->font().bold());
    for (TLinkLabel* link : {AboutBox->Label4, AboutBox->Label5}) {
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
    QCOMPARE(AboutBox->Label4->toolTip(), QStringLiteral("Присылайте замечания и предложения..."));
    QCOMPARE(AboutBox->Label5->toolTip(), QStringLiteral("Здесь можно получить свежие версии программ..."));
    QVERIFY(AboutBox->BitBtn1->isDefault());
    // As it stands on the screen: the picture left of the frame; the title,
    // the version and the captions inside it, one above the other; each
    // address right of its caption on the same line; OK under the frame.
    app.script.add([](QWidget* w) {
        const QRect frame = AboutBox->Bevel1->geometry();
        QVERIFY(AboutBox->Image1->geometry().right() < frame.left());
        const QList<QWidget*> column{AboutBox->RxLabel5, AboutBox->RxLabel1, AboutBox->RxLabel2, AboutBox->RxLabel3,
                                     AboutBox->RxLabel4};
        for (qsizetype i = 0; i < column.size(); ++i) {
            QVERIFY2(frame.contains(column[i]->geometry()), qPrintable(column[i]->objectName()));
            if (i > 0) QVERIFY(column[i - 1]->geometry().bottom() <= column[i]->geometry().top());
        }
        for (const auto& [caption, link] : {std::pair<QWidget*, QWidget*>{AboutBox->RxLabel3, AboutBox->Label4},
                                            {AboutBox->RxLabel4, AboutBox->Label5}}) {
            QVERIFY(link->isVisible());
            QVERIFY2(frame.contains(link->geometry()), qPrintable(link->objectName()));
            QCOMPARE(link->y(), caption->y());
            QVERIFY(link->x() > caption->geometry().right());
            QCOMPARE(w->childAt(link->geometry().center()), link);
        }
        QVERIFY(AboutBox->BitBtn1->y() > frame.bottom());
        QVERIFY(w->rect().contains(AboutBox->BitBtn1->geometry()));
        QTest::mouseClick(w->childAt(AboutBox->BitBtn1->geometry().center()), Qt::LeftButton);
    });
    AboutBox->exec();
    QCOMPARE(app.script.pending(), 0);
    QCOMPARE(AboutBox->result(), int(QDialog::Accepted));
}

void TestInfo::shadowLabelDrawsTwice() {
    // A caption in black over the window colour: the shadow pixels one step
    // right and down are the highlight colour.
    TShadowLabel label(QStringLiteral("W"));
    QFont font = platform::DialogFont();
    font.setPixelSize(20);
    label.setFont(font);
    // Measured when it comes on the screen, and again when its text changes there.
    label.show();
    QCOMPARE(label.size(), label.sizeHint());
    const QSize oneLetter = label.size();
    label.setText(QStringLiteral("WW"));
    QVERIFY(label.width() > oneLetter.width());
    QCOMPARE(label.size(), label.sizeHint());
    label.setText(QStringLiteral("W"));
    const QImage image = label.grab().toImage();
    const QColor face = platform::ButtonFaceColor();
    const QColor light = platform::HighlightColor();
    int shadow = 0, text = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == light && c != face) ++shadow;
            if (c.lightness() < 60) ++text;
        }
    QVERIFY(text > 10);
    QVERIFY(shadow > 3);
    QCOMPARE(image.pixelColor(0, image.height() - 1), face);
}

void TestInfo::linksOpenTheirAddresses() {
    AppFixture app(QDate(2024, 12, 14));
    UrlCatcher urls;
    AboutBox->show();
    // On the screen the links and captions are sized to their texts.
    for (QWidget* label : std::initializer_list<QWidget*>{AboutBox->Label4, AboutBox->Label5, AboutBox->RxLabel5})
        QCOMPARE(label->size(), label->sizeHint());
    QTest::mouseClick(AboutBox->Label4, Qt::LeftButton);
    QTest::mouseClick(AboutBox->Label5, Qt::LeftButton);
    QVERIFY(AboutBox->isVisible()); // a link click leaves the window open
    AboutBox->hide();
    MainForm->N3->trigger();
    QCOMPARE(urls.urls, (QStringList{QStringLiteral("mailto:") + AboutBox->Label4->text(), AboutBox->Label5->text(),
                                     AboutBox->Label5->text() + QStringLiteral("/card.htm")}));
    for (const QString& url : urls.urls) QVERIFY(url.size() <= 127);
}

void TestInfo::homePageWithoutTheAboutWindow() {
    AppFixture app(QDate(2024, 12, 14));
    UrlCatcher urls;
    QTest::keyClick(MainForm, Qt::Key_F1, Qt::ShiftModifier);
    MainForm->Home1->trigger();
    QVERIFY(!AboutBox->isVisible());
    QVERIFY(!urls.urls.isEmpty());
    QCOMPARE(urls.urls.last(), AboutBox->Label5->text());
    QCOMPARE(app.script.unexpected(), 0);
}

void TestInfo::enterClosesAbout() {
    AppFixture app(QDate(2024, 12, 14));
    app.script.add([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    const int result = AboutBox->exec();
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestInfo::helpText() {
    const QStringList lines = HelpLines();
    QCOMPARE(lines.size(), 20);
    const QStringList expected{
        "Эту программу можно использовать как ", "универсальный календарь. Она позволяет ",
        "определить день недели интересующей ", "Вас даты, вычислить количество дней до ",
        "заданной  Вами  даты,  отобразить ", "календарик на выбранный месяц, а также ",
        "дать информацию о текущем дне. Вам ", "необходимо лишь численно ввести дату. ",
        "Номер года может лежать в пределах от ", "0 до 99999. В случае ошибки ввода даты, ",
        "производится  повторный  запрос. ", "Программа учитывает переход на",
        "григорианский календарь 14 (1ст.ст.) ", "февраля 1918 года. При необходимости ",
        "можно  распечатать  календарик  на ", "нужный месяц.", "Замечания и предложения шлите сюда: ",
        QString::fromUtf8(settings::MakerEmail.data(), qsizetype(settings::MakerEmail.size())),
        QString(25, QLatin1Char(' ')), "Удачи Вам! "};
    for (int i = 0; i < 20; ++i) QCOMPARE(lines[i], expected[i]);
    // The memo holds the lines as they are, blanks included, each centred.
    AppFixture app(QDate(2024, 12, 14));
    QTextBlock block = HelpBox->HelpMemo->document()->begin();
    for (int i = 0; i < 20; ++i, block = block.next()) {
        QCOMPARE(block.text(), expected[i]);
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void TestInfo::helpWindow() {
    AppFixture app(QDate(2024, 12, 14));
    QCOMPARE(HelpBox->windowTitle(), QStringLiteral("Справка"));
    QCOMPARE(HelpBox->minimumSize(), HelpBox->maximumSize());
    const Qt::WindowFlags flags = HelpBox->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(HelpBox->HelpMemo->isReadOnly());
    HelpBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(HelpBox));
    // As it shows: the text fills the window, each line of it whole on one
    // line of the screen, with nothing to scroll sideways, on the hint colour.
    QTextEdit* memo = HelpBox->HelpMemo;
    QCOMPARE(memo->geometry(), HelpBox->rect());
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    const QImage drawn = memo->viewport()->grab().toImage();
    QCOMPARE(drawn.pixelColor(1, drawn.height() / 2), platform::InfoColor());
    // Typing does not change the text.
    const QString before = HelpBox->HelpMemo->toPlainText();
    QTest::keyClicks(HelpBox->HelpMemo, "abc");
    QTest::keyClick(HelpBox->HelpMemo, Qt::Key_Delete);
    QCOMPARE(HelpBox->HelpMemo->toPlainText(), before);
    // The main window stays usable beside it: a second F1 brings the same window.
    MainForm->Contents1->trigger();
    QVERIFY(HelpBox->isVisible());
    QCOMPARE(MainForm->isEnabled(), true);
}

int main(int argc, char** argv) {
    platform::TApplication app(argc, argv);
    TestInfo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_info.moc"
