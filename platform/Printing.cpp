#include "Printing.h"

#include "PrintModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace platform {

namespace {

// The module's entry point, with the signature both sides take from one header.
using PrintImage = decltype(&TarvelPrintImage);

// The printing module sits at a fixed place relative to the program, in the
// build tree as when installed; it is taken from there and from nowhere else.
QString PrintModulePath() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral(TARVEL_PRINT_MODULE_FROM_BIN "/" TARVEL_PRINT_MODULE_NAME));
}

PrintImage LoadPrintModule() {
    static const PrintImage print = [] {
        QLibrary module(PrintModulePath());
        return reinterpret_cast<PrintImage>(module.resolve(PrintEntryName));
    }();
    return print;
}

} // namespace

bool PrintImageOnCurrentPrinter(const QImage& image, QSize logicalSize) {
    const PrintImage print = LoadPrintModule();
    return print && print(image, logicalSize.width(), logicalSize.height());
}

} // namespace platform
