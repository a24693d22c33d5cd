#include "MessageBox.h"

#include "Desktop.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

namespace platform {

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

SavedBoxHandler& SavedHandler() {
    static SavedBoxHandler handler;
    return handler;
}

QMessageBox::Icon ToQtIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The window manager writes the caption in its title bar beside the window's
// icon and its buttons, and cuts a caption that does not fit. Qt guesses the
// title's face; title bars commonly set it in bold.
int CaptionRoom(const QString& caption) {
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    title.setBold(true);
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    constexpr int kIconAndButtons = 4; // the icon, minimise, maximise, close
    constexpr int kEdges = 2;          // the bar's margins on both sides
    return QFontMetrics(title).horizontalAdvance(caption) + (kIconAndButtons + kEdges) * bar;
}

// The box sizes itself to its layout when it is shown; a spacer across the
// whole layout keeps it at least as wide as its caption needs.
void KeepCaptionWhole(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(CaptionRoom(caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

void SetSavedBoxHandler(SavedBoxHandler handler) { SavedHandler() = std::move(handler); }

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption, BoxIcon icon) {
    // Texts use a lone carriage return as the line break; a plain-text label
    // needs a line feed.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto box = std::make_unique<QMessageBox>(ToQtIcon(icon), caption, shown, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    // A text can be selected and copied: an address, a file name, a message
    // to pass on.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    KeepCaptionWhole(*box, caption);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAccessibleName(caption.trimmed());
    box->setAccessibleDescription(shown);
    return box;
}

void ShowMessageBox(const QString& text, const QString& caption, BoxIcon icon) {
    if (Handler()) {
        Handler()(text, caption, icon);
        return;
    }
    MakeMessageBox(text, caption, icon)->exec();
}

std::unique_ptr<QMessageBox> MakeSavedBox(const QString& text, const QString& caption) {
    auto box = MakeMessageBox(text, caption, BoxIcon::Information);
    QPushButton* open = box->addButton(QStringLiteral("Открыть папку"), QMessageBox::ActionRole);
    open->setObjectName(QStringLiteral("OpenFolderButton"));
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

void ShowSavedBox(const QString& text, const QString& caption, const QString& path) {
    if (SavedHandler()) {
        if (SavedHandler()(text, caption, path)) OpenAddress(FolderAddress(path));
        return;
    }
    if (Handler()) {
        Handler()(text, caption, BoxIcon::Information);
        return;
    }
    const auto box = MakeSavedBox(text, caption);
    box->exec();
    if (box->clickedButton() && box->clickedButton()->objectName() == QLatin1String("OpenFolderButton"))
        OpenAddress(FolderAddress(path));
}

} // namespace platform
