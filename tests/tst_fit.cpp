// Every window of the program whole on the screen, as a user meets it: run by
// fit_check.sh on a private X server with a window manager and a panel that
// reserves part of the screen, at several screen sizes and scales. Each
// window, opened as its command opens it, must stand with its frame and every
// button inside the screen's available area.
//   TARVEL_FIT_MAIN=corner  the main window first moved to the lower right
//                           corner, where nothing fits beside it
#include "AppFixture.h"

#include "AboutUnit.h"
#include "EasterUnit.h"
#include "HelpUnit.h"
#include "IcsUnit.h"
#include "MainUnit.h"
#include "StyleUnit.h"
#include "WindowList.h"
#include "YearUnit.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QLayout>
#include <QTest>

#include <cstdlib>
#include <cstring>

namespace {

bool Framed(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

// Where the X server has the window's client, and the frame the window
// manager put round it: asked of the server itself, since the position Qt
// keeps can lag behind where the window manager put the window.
QRect ClientOnServer(const QWidget* window) {
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    if (!info.waitForFinished(5000)) return {};
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    auto field = [&text](const char* name) {
        const QRegularExpressionMatch m = QRegularExpression(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)")).match(text);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    // The server counts physical pixels; the program's coordinates are scaled.
    const qreal scale = window->devicePixelRatioF();
    return QRect(QPoint(qRound(field("Absolute upper-left X") / scale), qRound(field("Absolute upper-left Y") / scale)),
                 QSize(qRound(field("Width") / scale), qRound(field("Height") / scale)));
}

QMargins FrameOnServer(const QWidget* window) {
    QProcess prop;
    prop.start(QStringLiteral("xprop"),
               {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!prop.waitForFinished(5000)) return {};
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                                          .match(QString::fromLocal8Bit(prop.readAllStandardOutput()));
    if (!m.hasMatch()) return {};
    const qreal scale = window->devicePixelRatioF();
    auto at = [&m, scale](int i) { return qRound(m.captured(i).toInt() / scale); };
    return {at(1), at(3), at(2), at(4)};
}

QRect FrameOnScreen(const QWidget* window) { return ClientOnServer(window).marginsAdded(FrameOnServer(window)); }

QString Describe(const QRect& r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The window once the window manager has framed it and the program has
// fitted it (the fitting follows the frame by a few tenths of a second).
bool Settled(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window, 5000)) return false;
    // A window manager that drew no frame would leave it as it is.
    static_cast<void>(QTest::qWaitFor([window] { return Framed(window); }, 5000));
    QRect last;
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(100);
        const QRect now = FrameOnScreen(window);
        if (now == last && i >= 6) break;
        last = now;
    }
    return true;
}

// What stands outside the available area: the frame, then each button.
QStringList Outside(QWidget* window) {
    QStringList outside;
    const QRect room = window->screen()->availableGeometry();
    const QRect client = ClientOnServer(window);
    const QRect frame = client.marginsAdded(FrameOnServer(window));
    if (!room.contains(frame))
        outside << QStringLiteral("the frame %1 (room %2)").arg(Describe(frame), Describe(room));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window || !button->isVisibleTo(window)) continue;
        const QRect place(client.topLeft() + button->mapTo(window, QPoint(0, 0)), button->size());
        if (!room.contains(place))
            outside << QStringLiteral("«%1» %2").arg(button->text().isEmpty() ? button->objectName() : button->text(),
                                                     Describe(place));
    }
    return outside;
}

void ExpectWhole(QWidget* window) {
    QVERIFY2(Settled(window), qPrintable(window->objectName() + QStringLiteral(" did not appear")));
    const QStringList outside = Outside(window);
    QVERIFY2(outside.isEmpty(),
             qPrintable(window->objectName() + QStringLiteral(" stands outside the screen's room: ") +
                        outside.join(QStringLiteral("; ")) + QStringLiteral(" (its client %3, its least size %1x%2)")
                            .arg(window->minimumSizeHint().width())
                            .arg(window->minimumSizeHint().height())
                            .arg(Describe(window->geometry()))));
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareTestApplication(); }
    void everyWindowWhole();
};

void TestFit::everyWindowWhole() {
    AppFixture app(QDate(2027, 1, 4));
    MainForm->show();
    ExpectWhole(MainForm);
    const QRect room = MainForm->screen()->availableGeometry();
    // The check means nothing unless the panel's room is taken from the screen.
    QVERIFY2(room.height() < MainForm->screen()->geometry().height(),
             qPrintable(QStringLiteral("no panel: the room is the whole screen, ") + Describe(room)));
    if (const char* where = std::getenv("TARVEL_FIT_MAIN"); where && std::strcmp(where, "corner") == 0) {
        MainForm->move(MainForm->pos() + (room.bottomRight() - FrameOnScreen(MainForm).bottomRight()));
        QVERIFY(QTest::qWaitFor([&] { return FrameOnScreen(MainForm).bottomRight() == room.bottomRight(); }, 3000));
    }

    // The windows of their own, from their commands, each beside or over the
    // others as the commands leave them.
    const std::pair<const char*, void (TMainForm::*)()> commands[] = {
        {"EasterForm", &TMainForm::Easter1Click}, {"StyleForm", &TMainForm::Style1Click},
        {"YearForm", &TMainForm::Year1Click},     {"HelpBox", &TMainForm::Contents1Click}};
    for (const auto& [name, command] : commands) {
        (MainForm->*command)();
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible()) window = top;
        QVERIFY2(window, name);
        // The year window's picture, as the screen shows it, to be looked at.
        if (const char* shot = std::getenv("TARVEL_FIT_SHOT"); shot && *shot && qobject_cast<TYearForm*>(window)) {
            QVERIFY(Settled(window));
            window->screen()->grabWindow(0).save(QString::fromLocal8Bit(shot));
        }
        ExpectWhole(window);
        if (QTest::currentTestFailed()) return;
        // A window that can be resized is never made larger than the room.
        QVERIFY(FrameOnScreen(window).width() <= room.width() && FrameOnScreen(window).height() <= room.height());
    }

    // The export's dialog, as its command opens it, in front of the program.
    bool icsSeen = false;
    app.script.add([&icsSeen](QWidget* box) {
        icsSeen = true;
        ExpectWhole(box);
    });
    MainForm->Ics1Click();
    QVERIFY(icsSeen);
    if (QTest::currentTestFailed()) return;

    // Every other window of the program where it is placed, its fixed
    // geometry kept: only moved, if at all.
    for (const ProgramWindow& entry : WindowList()) {
        QWidget* window = entry.open();
        if (window == MainForm || window->isVisible() || qobject_cast<TIcsBox*>(window)) continue;
        // A window sized by its layout takes its size when the layout first runs.
        if (window->layout()) window->layout()->activate();
        const QSize size = window->size();
        window->show();
        ExpectWhole(window);
        if (window->minimumSize() == window->maximumSize()) QCOMPARE(window->size(), size);
        window->hide();
        if (QTest::currentTestFailed()) return;
    }

    // A window left partly off the screen comes back whole when shown again,
    // and one made larger than the screen is made to fit it.
    AboutBox->move(room.bottomRight() - QPoint(40, 40));
    AboutBox->show();
    ExpectWhole(AboutBox);
    AboutBox->hide();
    if (QTest::currentTestFailed()) return;
    QWidget* easter = MainForm->EasterForm.get();
    easter->hide();
    easter->resize(room.size() * 2);
    MainForm->Easter1Click();
    ExpectWhole(easter);
    QVERIFY(FrameOnScreen(easter).width() <= room.width() && FrameOnScreen(easter).height() <= room.height());

    // A box with a long text and several lines, as a print failure gives one.
    const auto box = platform::MakeMessageBox(
        QStringLiteral("Ошибка печати!\nСервер печати не отвечает: задание не отправлено, проверьте, "
                       "запущена ли служба печати и доступен ли принтер по сети."),
        QStringLiteral(" Ошибка"), platform::BoxIcon::Error);
    box->setObjectName(QStringLiteral("LongBox"));
    bool boxSeen = false;
    app.script.add([&boxSeen](QWidget* shown) {
        boxSeen = true;
        ExpectWhole(shown);
    });
    box->exec();
    QVERIFY(boxSeen);
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
