#include "ErrorHandler.h"

#include "Application.h"
#include "MessageBox.h"

namespace platform {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ShowApplicationError(const QString& message) {
    ShowMessageBox(ErrorBoxText(message), ApplicationTitle(), BoxIcon::Error);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowApplicationError(QString::fromUtf8(error.what()));
        return true;
    }
}

} // namespace platform
