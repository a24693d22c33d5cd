#include "Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLabel>
#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QVariant>
#include <QWidget>

namespace {

const char* const kDecoration = "tarvelDecoration";
const char* const kRole = "tarvelAccessibleRole";

bool IsDecoration(const QObject* object) { return object->property(kDecoration).toBool(); }

// The children a screen reader meets: the widgets inside, decorations and
// windows of their own left out.
QList<QWidget*> MetChildren(const QWidget* widget) {
    QList<QWidget*> children;
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow() && !IsDecoration(w)) children.append(w);
    return children;
}

// A container whose decorations are left out, announced in its own role.
class ContainerFace : public QAccessibleWidget {
public:
    ContainerFace(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    int childCount() const override { return int(MetChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = MetChildren(widget());
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(MetChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }
};

// The chosen entry of a drop-down list is the selected entry of its list of
// entries, where a screen reader looks for it over AT-SPI: the value text
// alone does not reach it there, and it would hear the name and no month.
void SelectChosenEntry(QComboBox* box) {
    QItemSelectionModel* selection = box->view()->selectionModel();
    if (!selection) return;
    const QModelIndex chosen = box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
    if (chosen.isValid()) selection->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    else selection->clear();
}

// A drop-down list is known by its name, which says what is chosen
// («Месяц»), with the chosen entry as its value and as the selected entry of
// its list, which stays its child. A list without a name is known by its
// chosen entry, as before. (The face may be made while the list is being
// built, before it has its name.)
class NamedListFace : public QAccessibleWidget {
public:
    explicit NamedListFace(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { SelectChosenEntry(box); });
        SelectChosenEntry(box);
    }
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value || (which == QAccessible::Name && box()->accessibleName().isEmpty()))
            return box()->currentText();
        return QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) box()->showPopup();
        else QAccessibleWidget::doAction(action);
    }
};

bool HoldsDecorations(const QWidget* widget) {
    for (const QObject* child : widget->children())
        if (IsDecoration(child)) return true;
    return false;
}

QAccessible::Role ContainerRole(const QWidget* widget) {
    if (const QVariant role = widget->property(kRole); role.isValid()) return QAccessible::Role(role.toInt());
    if (qobject_cast<const QDialog*>(widget)) return QAccessible::Dialog;
    return widget->isWindow() ? QAccessible::Window : QAccessible::Client;
}

QAccessibleInterface* ProgramFace(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* box = qobject_cast<QComboBox*>(widget); box && !box->isEditable()) return new NamedListFace(box);
    if (widget->property(kRole).isValid() || HoldsDecorations(widget))
        return new ContainerFace(widget, ContainerRole(widget));
    return nullptr;
}

} // namespace

void InstallAccessibleFaces() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(ProgramFace);
}

void MarkDecoration(QWidget* widget) { widget->setProperty(kDecoration, true); }

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) { widget->setProperty(kRole, int(role)); }

void ShowRefusal(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    label->setAccessibleName(text);
    label->setVisible(!text.isEmpty());
    if (!text.isEmpty()) {
        QAccessibleEvent alert(label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
