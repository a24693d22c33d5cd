#include "TrimmedPaste.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSpinBox>

namespace {

enum class Blanks { Kept, Trimmed };

// The text goes in where the cursor stands, over the selection, if it fits
// there whole; else the field stays as it was and the user hears why not.
void InsertWhole(QLineEdit* field, const QString& text) {
    const qsizetype kept = field->text().size() - field->selectedText().size();
    if (kept + text.size() > field->maxLength()) {
        QApplication::beep();
        return;
    }
    field->insert(text);
}

void PasteInto(QLineEdit* field, QClipboard::Mode mode, Blanks blanks) {
    if (field->isReadOnly()) return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    const QString text = blanks == Blanks::Trimmed ? pasted.trimmed() : pasted;
    if (text.isEmpty()) return;
    InsertWhole(field, text);
}

// The menu's «Вставить»: named so from Qt 6.5 on, known by its text before.
bool IsPasteAction(const QAction* action) {
    return action->objectName() == QLatin1String("edit-paste") ||
           action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste") + QLatin1Char('\t'));
}

class PasteWatcher : public QObject {
public:
    // The keys and the context menu reach `box` (the field itself, or the
    // spin box around it); the mouse and a drop reach the field.
    PasteWatcher(QLineEdit* field, QWidget* box, Blanks blanks) : QObject(field), field_(field), box_(box), blanks_(blanks) {
        field->installEventFilter(this);
        if (box != field) box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && WatchBox(event)) return true;
        if (watched == field_ && WatchField(event)) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool WatchBox(QEvent* event) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
            event->accept();
            if (event->type() == QEvent::KeyPress) PasteInto(field_, QClipboard::Clipboard, blanks_);
            return true;
        case QEvent::ContextMenu:
            ShowMenu(static_cast<QContextMenuEvent*>(event));
            return true;
        default:
            return false;
        }
    }

    bool WatchField(QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
            field_->setCursorPosition(field_->cursorPositionAt(mouse->position().toPoint()));
            field_->deselect();
            PasteInto(field_, QClipboard::Selection, blanks_);
            return true;
        }
        case QEvent::Drop: {
            // A text moved inside the field itself keeps its length: the
            // field's own handling stays.
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->source() == field_ || !drop->mimeData()->hasText() || field_->isReadOnly()) return false;
            const QString dropped = drop->mimeData()->text();
            field_->setCursorPosition(field_->cursorPositionAt(drop->position().toPoint()));
            field_->deselect();
            InsertWhole(field_, blanks_ == Blanks::Trimmed ? dropped.trimmed() : dropped);
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
        }
    }

    // The field's own menu, its «Вставить» going through the same check; a
    // spin box's menu keeps its two steps.
    void ShowMenu(const QContextMenuEvent* event) {
        QMenu* menu = field_->createStandardContextMenu();
        for (QAction* action : menu->actions())
            if (IsPasteAction(action)) {
                QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, field_,
                        [field = field_, blanks = blanks_] { PasteInto(field, QClipboard::Clipboard, blanks); });
            }
        if (auto* spin = qobject_cast<QSpinBox*>(box_)) {
            menu->addSeparator();
            QAction* up = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "&Step up"));
            up->setEnabled(spin->isEnabled() && !spin->isReadOnly() && (spin->wrapping() || spin->value() < spin->maximum()));
            connect(up, &QAction::triggered, spin, [spin] { spin->stepBy(1); });
            QAction* down = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "Step &down"));
            down->setEnabled(spin->isEnabled() && !spin->isReadOnly() && (spin->wrapping() || spin->value() > spin->minimum()));
            connect(down, &QAction::triggered, spin, [spin] { spin->stepBy(-1); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QPoint at = event->reason() == QContextMenuEvent::Mouse
                              ? event->globalPos()
                              : box_->mapToGlobal(QPoint(box_->width() / 2, box_->height() / 2));
        menu->popup(at);
    }

    QLineEdit* field_;
    QWidget* box_;
    Blanks blanks_;
};

} // namespace

void TrimPastes(QLineEdit* field) { new PasteWatcher(field, field, Blanks::Trimmed); }

void RefuseLongPastes(QLineEdit* field) { new PasteWatcher(field, field, Blanks::Kept); }

void RefuseLongPastes(QAbstractSpinBox* box) {
    if (auto* field = box->findChild<QLineEdit*>()) new PasteWatcher(field, box, Blanks::Kept);
}
