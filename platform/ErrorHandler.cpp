#include "ErrorHandler.h"

#include "Application.h"
#include "MessageBox.h"

#include <new>

namespace platform {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

QString CurrentErrorMessage() {
    try {
        throw;
    } catch (const AppError& error) {
        return QString::fromUtf8(error.what());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Недостаточно памяти.");
    } catch (const std::exception& error) {
        qWarning("unexpected error: %s", error.what());
    } catch (...) {
        qWarning("unexpected error of an unknown kind");
    }
    return QStringLiteral("Непредвиденная ошибка программы.");
}

void ShowApplicationError(const QString& message) {
    ShowMessageBox(ErrorBoxText(message), ApplicationTitle(), BoxIcon::Error);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowApplicationError(CurrentErrorMessage());
        return true;
    }
}

} // namespace platform
