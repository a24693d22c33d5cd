#include "TrimmedPaste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace {

void PasteInto(QLineEdit* field, QClipboard::Mode mode) {
    if (field->isReadOnly()) return;
    const QString text = QGuiApplication::clipboard()->text(mode).trimmed();
    if (text.isEmpty()) return;
    const qsizetype kept = field->text().size() - field->selectedText().size();
    if (kept + text.size() > field->maxLength()) {
        QApplication::beep();
        return;
    }
    field->insert(text);
}

class PasteWatcher : public QObject {
public:
    explicit PasteWatcher(QLineEdit* field) : QObject(field), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_) return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                event->accept();
                if (event->type() == QEvent::KeyPress) PasteInto(field_, QClipboard::Clipboard);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                field_->setCursorPosition(field_->cursorPositionAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
                field_->deselect();
                PasteInto(field_, QClipboard::Selection);
                return true;
            }
            break;
        case QEvent::ContextMenu: {
            // The field's own menu, its «Вставить» going through the same check.
            QMenu* menu = field_->createStandardContextMenu();
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String("edit-paste")) {
                    action->disconnect();
                    connect(action, &QAction::triggered, field_, [field = field_] { PasteInto(field, QClipboard::Clipboard); });
                }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* field_;
};

} // namespace

void TrimPastes(QLineEdit* field) { field->installEventFilter(new PasteWatcher(field)); }
