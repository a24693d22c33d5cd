#include "Stacking.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <QScreen>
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

// Where a window of its own first opens: beside the main window where the
// screen has room for it (right, left, below), else where it covers the least
// of it, and never over the main window's menu bar.
void PlaceBeside(QWidget* window, const QMainWindow* main) {
    const QScreen* screen = main->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect owner = main->frameGeometry();
    // The frame is not known before the first showing: the main window's own
    // margins stand in for it, or, while the window manager has not told them
    // yet, a title bar and thin borders.
    QMargins frame(main->geometry().left() - owner.left(), main->geometry().top() - owner.top(),
                   owner.right() - main->geometry().right(), owner.bottom() - main->geometry().bottom());
    if (frame.isNull() && QGuiApplication::platformName() == QLatin1String("xcb")) frame = QMargins(4, 30, 4, 4);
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
        // No room beside it: below the menu bar, inside the screen as far as
        // it goes; a window that can be made shorter is, to fit there.
        const int menuBottom = main->mapToGlobal(QPoint(0, main->menuWidget() ? main->menuWidget()->geometry().bottom() : 0)).y();
        const int below = room.bottom() - menuBottom;
        if (size.height() > below && window->minimumHeight() < window->maximumHeight()) {
            window->resize(window->width(), std::max(window->minimumSizeHint().height(), below - frame.top() - frame.bottom()));
            size = window->size().grownBy(frame);
        }
        QPoint at(owner.right() + 1 + gap, menuBottom + 1);
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width() + 1)));
        at.setY(std::clamp(at.y(), std::min(menuBottom + 1, room.bottom()), std::max(menuBottom + 1, room.bottom() - size.height() + 1)));
        place = QRect(at, size);
    }
    // Before its first showing a window is placed by its client area, its
    // frame being unknown yet: the frame then reaches out by the margins.
    window->move(place.topLeft() + QPoint(frame.left(), frame.top()));
}

} // namespace

void KeepOpeningWindowsInFront() {
    static QPointer<FrontKeeper> keeper;
    if (keeper) return;
    keeper = new FrontKeeper(qApp);
    qApp->installEventFilter(keeper);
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
    }
}

void PresentBeside(QWidget* window, const QMainWindow* main) {
    if (!window->testAttribute(Qt::WA_Moved)) PlaceBeside(window, main);
    Present(window);
}

} // namespace platform
