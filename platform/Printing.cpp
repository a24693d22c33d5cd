#include "Printing.h"

#include "Module.h"
#include "PrintModule.h"

namespace platform {

namespace {

// The module's entry point, with the signature both sides take from one header.
using PrintImage = decltype(&TarvelPrintImage);

using PrintDrawing = decltype(&TarvelPrintDrawing);

QFunctionPointer LoadPrintEntry(const char* name) { return ModuleEntry(PrintModuleName, name); }

PrintImage LoadPrintModule() {
    static const PrintImage print = reinterpret_cast<PrintImage>(LoadPrintEntry(PrintEntryName));
    return print;
}

void DrawThrough(QPainter& painter, const QRectF& page, void* context) {
    (*static_cast<const std::function<void(QPainter&, const QRectF&)>*>(context))(painter, page);
}

} // namespace

bool PrintImageOnCurrentPrinter(const QImage& image, QSize logicalSize) {
    const PrintImage print = LoadPrintModule();
    return print && print(image, logicalSize.width(), logicalSize.height());
}

PrintResult PrintDrawingOnCurrentPrinter(const QString& docName,
                                         const std::function<void(QPainter&, const QRectF&)>& draw,
                                         QWidget* dialogParent) {
    static const PrintDrawing print = reinterpret_cast<PrintDrawing>(LoadPrintEntry(PrintDrawingEntryName));
    if (!print || !draw) return PrintResult::Failed;
    auto function = draw;
    switch (print(docName, &DrawThrough, &function, dialogParent)) {
    case 1: return PrintResult::Printed;
    case -1: return PrintResult::Cancelled;
    default: return PrintResult::Failed;
    }
}

} // namespace platform
