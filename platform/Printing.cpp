#include "Printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace platform {

namespace {
constexpr double kScreenDpi = 96.0;
}

bool PrintImageOnCurrentPrinter(const QImage& image, QSize logicalSize) {
    if (image.isNull()) return false;
    const QPrinterInfo current = QPrinterInfo::defaultPrinter();
    if (current.isNull()) return false;

    QPrinter printer(current, QPrinter::HighResolution);
    printer.setFullPage(false); // the origin is the top-left of the printable area
    printer.setDocName(QStringLiteral("Календарик"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const int width = static_cast<int>(std::lround(logicalSize.width() * printer.logicalDpiX() / kScreenDpi));
    const int height = static_cast<int>(std::lround(logicalSize.height() * printer.logicalDpiY() / kScreenDpi));
    painter.drawImage(QRect(0, 0, width, height), image);
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error;
}

} // namespace platform
