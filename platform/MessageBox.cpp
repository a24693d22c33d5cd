#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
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

} // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text, const QString& caption, BoxIcon icon) {
    // Texts use a lone carriage return as the line break; a plain-text label
    // needs a line feed.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto box = std::make_unique<QMessageBox>(ToQtIcon(icon), caption, shown, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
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

} // namespace platform
