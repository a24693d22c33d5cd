#include "CopyKeys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

bool FieldWithSelection(QObject* object) {
    const auto* field = qobject_cast<QLineEdit*>(object);
    // A spin box takes the keys for the field inside it.
    if (const auto* spin = qobject_cast<QAbstractSpinBox*>(object)) field = spin->findChild<QLineEdit*>();
    return field && field->hasSelectedText();
}

} // namespace

TCopyKeys::TCopyKeys(QWidget* window, std::function<void()> copyAll) : QObject(window), copyAll_(std::move(copyAll)) {
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TCopyKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) || FieldWithSelection(watched))
        return QObject::eventFilter(watched, event);
    // Taking the override keeps the application's shortcut from firing; the
    // key press that follows copies.
    event->accept();
    if (event->type() == QEvent::KeyPress) copyAll_();
    return true;
}
