#include "Stacking.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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

} // namespace

void KeepOpeningWindowsInFront() {
    static QPointer<FrontKeeper> keeper;
    if (keeper) return;
    keeper = new FrontKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace platform
