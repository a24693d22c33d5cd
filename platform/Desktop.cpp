#include "Desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void OpenAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace platform
