// The About and help windows and the addresses handed to the desktop.
#include "AppFixture.h"
#include "UrlCatcher.h"

#include "AboutUnit.h"
#include "HelpUnit.h"
#include "MainUnit.h"
#include "MakerSettings.h"
#include "ShadowLabel.h"
#include "platform/Desktop.h"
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
    void unopenedAddresses_data();
    void unopenedAddresses();
    void linkClickedAgainWhileOpening();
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
    // Each opener is left to end before the next command, so that the
    // addresses are noted in the order they were handed over.
    QTest::mouseClick(AboutBox->Label4, Qt::LeftButton);
    UrlCatcher::WaitForOpeners();
    QTest::mouseClick(AboutBox->Label5, Qt::LeftButton);
    UrlCatcher::WaitForOpeners();
    QVERIFY(AboutBox->isVisible()); // a link click leaves the window open
    AboutBox->hide();
    MainForm->N3->trigger();
    QCOMPARE(urls.urls(), (QStringList{QStringLiteral("mailto:") + AboutBox->Label4->text(), AboutBox->Label5->text(),
                                     AboutBox->Label5->text() + QStringLiteral("/card.htm")}));
    for (const QString& url : urls.urls()) QVERIFY(url.size() <= 127);
}

void TestInfo::homePageWithoutTheAboutWindow() {
    AppFixture app(QDate(2024, 12, 14));
    UrlCatcher urls;
    QTest::keyClick(MainForm, Qt::Key_F1, Qt::ShiftModifier);
    MainForm->Home1->trigger();
    QVERIFY(!AboutBox->isVisible());
    QVERIFY(!urls.urls().isEmpty());
    QCOMPARE(urls.urls().last(), AboutBox->Label5->text());
    QCOMPARE(app.script.unexpected(), 0);
}

// What the desktop's opener says decides whether the user is told: it ends
// with 0 when the address was opened, with another status when nothing could
// open it.
void TestInfo::unopenedAddresses_data() {
    QTest::addColumn<QByteArray>("opener");
    QTest::addColumn<bool>("told");
    QTest::newRow("opened") << QByteArray("exit 0") << false;
    QTest::newRow("opened, after a while") << QByteArray("sleep 1; exit 0") << false;
    QTest::newRow("no program for the address") << QByteArray("exit 3") << true;
    QTest::newRow("the program failed") << QByteArray("exit 4") << true;
    QTest::newRow("no program, found after a while") << QByteArray("sleep 1; exit 3") << true;
    QTest::newRow("the opener killed") << QByteArray("kill -KILL $$") << true;
}

void TestInfo::unopenedAddresses() {
    QFETCH(QByteArray, opener);
    QFETCH(bool, told);
    AppFixture app(QDate(2024, 12, 14));
    UrlCatcher urls(opener.constData());
    app.boxes.clear();
    MainForm->N3->trigger();
    // The command returns while the opener runs: the window is not held up.
    QCOMPARE(platform::OpenersRunning(), 1);
    QVERIFY(app.boxes.isEmpty());
    const QString address = AboutBox->Label5->text() + QStringLiteral("/card.htm");
    QCOMPARE(urls.urls(), QStringList{address});
    QCOMPARE(platform::OpenersRunning(), 0);
    if (!told) {
        QVERIFY(app.boxes.isEmpty());
        return;
    }
    QCOMPARE(app.boxes.size(), 1);
    QCOMPARE(app.boxes[0].caption, QStringLiteral(" Ошибка"));
    QCOMPARE(app.boxes[0].icon, platform::BoxIcon::Error);
    QCOMPARE(app.boxes[0].text, QStringLiteral("Не удалось открыть адрес:\r") + address);
}

// A link clicked again while its opener still runs (a slow browser, an opener
// that hangs) starts nothing new: one opener per address, one box per failure.
void TestInfo::linkClickedAgainWhileOpening() {
    AppFixture app(QDate(2024, 12, 14));
    UrlCatcher urls("sleep 1; exit 3");
    app.boxes.clear();
    for (int click = 0; click < 20; ++click) MainForm->N3->trigger();
    QCOMPARE(platform::OpenersRunning(), 1);
    // Another address is another opener.
    MainForm->Home1->trigger();
    QCOMPARE(platform::OpenersRunning(), 2);
    QCOMPARE(urls.urls().size(), 2);
    QCOMPARE(app.boxes.size(), 2);
    // Once it has ended, a click opens it again.
    MainForm->N3->trigger();
    QCOMPARE(platform::OpenersRunning(), 1);
    QCOMPARE(urls.urls().size(), 3);
    QCOMPARE(app.boxes.size(), 3);
}

void TestInfo::enterClosesAbout() {
    AppFixture app(QDate(2024, 12, 14));
    app.script.add([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    const int result = AboutBox->exec();
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestInfo::helpText() {
    // The lines the help has always had stay, in their order; the paragraph
    // on the church calendar's two commands comes after the month sheet's,
    // and the one on reading its list after that.
    const QString email = QString::fromUtf8(settings::MakerEmail.data(), qsizetype(settings::MakerEmail.size()));
    const QStringList expected{
        "Эту программу можно использовать как ", "универсальный календарь. Она позволяет ",
        "определить день недели интересующей ", "Вас даты, вычислить количество дней до ",
        "заданной  Вами  даты,  отобразить ", "календарик на выбранный месяц, а также ",
        "дать информацию о текущем дне. Вам ", "необходимо лишь численно ввести дату. ",
        "Номер года может лежать в пределах от ", "0 до 99999. В случае ошибки ввода даты, ",
        "производится  повторный  запрос. ", "Программа учитывает переход на",
        "григорианский календарь 14 (1ст.ст.) ", "февраля 1918 года. При необходимости ",
        "можно  распечатать  календарик  на ", "нужный месяц.",
        "«Пасха и праздники» покажет даты ", "Пасхи, праздников и постов любого ",
        "года, «Старый и новый стиль» ", "переведёт дату со старого стиля ", "на новый и обратно.",
        // How to read the church calendar's list, and the keys of its two windows.
        "Строка над списком праздников ", "говорит, по какому стилю даты; ",
        "у неподвижных праздников в скобках ", "дата по старому стилю. Красным — ",
        "Пасха, двунадесятые и великие ", "праздники, жирным — Пасха и ",
        "двунадесятые. Посты, сплошные ", "седмицы и дни поминовения усопших ",
        "идут отдельно. В поле года Enter ", "показывает год, PgUp и PgDn — ",
        "предыдущий и следующий; Ctrl+C ", "копирует список или пару дат.",
        "Замечания и предложения шлите сюда: ", email, QString(25, QLatin1Char(' ')), "Удачи Вам! "};
    QCOMPARE(HelpLines(), expected);
    // The memo holds the lines as they are, blanks included, each centred.
    AppFixture app(QDate(2024, 12, 14));
    QTextBlock block = HelpBox->HelpMemo->document()->begin();
    for (qsizetype i = 0; i < expected.size(); ++i, block = block.next()) {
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
    // Every line is in sight: nothing is left below the window.
    QVERIFY(int(memo->document()->size().height()) <= memo->viewport()->height());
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
