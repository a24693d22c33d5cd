#include "Stacking.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

bool ShownAndNotMinimised(const QWidget* window) { return window->isVisible() && !window->isMinimized(); }

// The window of the program that a window about to open must stand above.
QWidget* FrontWindow(const QWidget* opening) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != opening && ShownAndNotMinimised(modal))
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != opening && window->testAttribute(Qt::WA_WState_Created) &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && ShownAndNotMinimised(window))
            return window;
    if (QWidget* active = QApplication::activeWindow(); active && active != opening) return active;
    return nullptr;
}

// Before a dialog reaches the screen (the show event comes before the window
// is mapped), it is made to belong to the front window.
class FrontKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->windowType() == Qt::Dialog && widget->windowHandle()) {
                const QWidget* front = FrontWindow(widget);
                widget->windowHandle()->setTransientParent(front ? front->windowHandle() : nullptr);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The decorations round a shown window's client, as the window manager has
// put them; none while it has not (or for a window that has none).
QMargins KnownFrame(const QWidget* window) {
    if (!window->isVisible()) return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame a window has or will have: its own once known; before that the
// frame of another shown window of the program (the window manager draws
// them alike), or, on X with none shown yet, a title bar and thin borders.
QMargins FrameOf(const QWidget* window) {
    if (const QMargins own = KnownFrame(window); !own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog) &&
            ShownAndNotMinimised(other))
            if (const QMargins theirs = KnownFrame(other); !theirs.isNull()) return theirs;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return {4, 30, 4, 4};
    return {};
}

// Where a window's client stands. Once shown, it is asked of the window
// system: the position Qt keeps can lag behind where the window manager put
// the window (some place the frame, not the client, where asked).
QRect ClientOnScreen(const QWidget* window) {
    if (!window->isVisible()) return window->geometry();
    return QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
}

bool Framed(const QWidget* widget) {
    return widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog) &&
           !widget->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The least height at which a window's contents are laid out whole at the
// given width: a layout with wrapped text needs more than its plain minimum
// says, since the text takes more lines the narrower it is.
int LeastHeight(const QWidget* window, int width) {
    int least = std::max(window->minimumHeight(), window->minimumSizeHint().height());
    if (const QLayout* layout = window->layout(); layout && layout->hasHeightForWidth())
        least = std::max(least, layout->totalMinimumHeightForWidth(width));
    return least;
}

// Every window of the program is fitted on its screen as it is shown, and
// again while the window manager frames and places it, which it does after
// the window is mapped: for a second, once its frame is known (a window
// manager that draws no frame leaves the first fitting standing).
class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (Framed(widget)) {
                FitOnScreen(widget);
                AwaitFrame(widget, 20);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void AwaitFrame(QWidget* widget, int triesLeft) {
        QTimer::singleShot(50, widget, [widget, triesLeft] {
            if (!widget->isVisible()) return;
            if (!KnownFrame(widget).isNull()) FitOnScreen(widget);
            if (triesLeft > 1) AwaitFrame(widget, triesLeft - 1);
        });
    }
};

// Where a window of its own first opens: beside the main window where the
// screen has room for the whole of it (right, left, below), else below the
// main window's menu bar as far as the screen allows; the fitting that
// follows makes it whole on the screen.
void PlaceBeside(QWidget* window, const QMainWindow* main) {
    const QScreen* screen = main->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect owner = main->frameGeometry();
    const QMargins frame = FrameOf(window);
    // Its own size once its layout has set it (a window of fixed size takes it then).
    if (window->layout()) window->layout()->activate();
    QSize size = window->size().grownBy(frame);
    constexpr int gap = 8;
    const QPoint tries[] = {{owner.right() + 1 + gap, owner.top()},
                            {owner.left() - gap - size.width(), owner.top()},
                            {owner.left(), owner.bottom() + 1 + gap}};
    QRect place;
    for (const QPoint& at : tries)
        if (room.contains(QRect(at, size))) {
            place = QRect(at, size);
            break;
        }
    if (place.isNull()) {
        // No room beside it: below the menu bar where the screen has room;
        // a window that can be made shorter is, to fit there.
        // Qt can know the main window a title bar higher than the window
        // manager put it (it places some frames where the client was asked
        // to go): a title bar's height is left clear below the menu bar.
        const int menuBottom = main->mapToGlobal(QPoint(0, main->menuWidget() ? main->menuWidget()->geometry().bottom() : 0)).y() + frame.top();
        const int below = room.bottom() - menuBottom;
        if (size.height() > below && window->minimumHeight() < window->maximumHeight()) {
            window->resize(window->width(), std::max(LeastHeight(window, window->width()), below - frame.top() - frame.bottom()));
            size = window->size().grownBy(frame);
        }
        QPoint at(owner.right() + 1 + gap, menuBottom + 1);
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width() + 1)));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - size.height() + 1)));
        place = QRect(at, size);
    }
    // Before its first showing a window is placed by its client area, its
    // frame being unknown yet: the frame then reaches out by the margins.
    window->move(place.topLeft() + QPoint(frame.left(), frame.top()));
    FitOnScreen(window);
}

} // namespace

void KeepOpeningWindowsInFront() {
    static QPointer<FrontKeeper> keeper;
    if (keeper) return;
    keeper = new FrontKeeper(qApp);
    qApp->installEventFilter(keeper);
}

void KeepWindowsOnScreen() {
    static QPointer<ScreenKeeper> keeper;
    if (keeper) return;
    keeper = new ScreenKeeper(qApp);
    qApp->installEventFilter(keeper);
}

QSize RoomForClient(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size().shrunkBy(FrameOf(window));
}

void FitOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize most = room.size().shrunkBy(frame);
    // Made smaller only in a direction the user could resize it in: a window
    // of fixed size keeps the size its contents are laid out for.
    // Never below the height its contents need at that width, so that its
    // buttons are not cut off by its own edge instead.
    const QSize now = window->size();
    const int width =
        window->minimumWidth() < window->maximumWidth() ? std::min(now.width(), most.width()) : now.width();
    const int height = window->minimumHeight() < window->maximumHeight()
                           ? std::min(std::max(std::min(now.height(), most.height()), LeastHeight(window, width)),
                                      window->maximumHeight())
                           : now.height();
    const QSize fitted(width, height);
    if (fitted != now) window->resize(fitted);
    // Moved by as much as it stands out, and no more; a window larger than the
    // room keeps its title bar (and its top left) on the screen.
    const QRect outer = ClientOnScreen(window).marginsAdded(frame);
    int dx = std::min(0, room.right() - outer.right());
    int dy = std::min(0, room.bottom() - outer.bottom());
    dx = std::max(dx, room.left() - outer.left());
    dy = std::max(dy, room.top() - outer.top());
    if (dx != 0 || dy != 0) window->move(window->pos() + QPoint(dx, dy));
}

void Present(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
        FitOnScreen(window);
    }
}

void PresentBeside(QWidget* window, const QMainWindow* main) {
    if (!window->testAttribute(Qt::WA_Moved)) PlaceBeside(window, main);
    Present(window);
}

} // namespace platform
