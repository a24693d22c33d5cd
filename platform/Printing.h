// Printing a window's picture on the current (default) printer, with no
// printer dialog, and a page drawn as vectors. The printing itself is a module
// of the program's own (PrintModule.h), loaded at the first print.
#pragma once

#include "PrintModule.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QWidget;

namespace platform {

// What became of a print. A failure may say why: today only a printing module
// that cannot be loaded does (which file, and what is wrong with it); a failure
// of the print service itself leaves the reason empty.
struct PrintOutcome {
    PrintResult result = PrintResult::Failed;
    QString reason;
};

// One job with one page: the image at the top-left of the printable area,
// scaled so that logicalSize pixels at 96 per inch keep their physical size.
// Failed on any failure: no printer, a job that could not be started, sent or
// accepted, no printing module.
PrintOutcome PrintImageOnCurrentPrinter(const QImage& image, QSize logicalSize);

// One job with one page drawn as vectors at the printer's resolution: draw
// paints the page inside the rectangle it is given (the printable area, in the
// painter's coordinates). With a parent, the print dialog opens first over the
// current printer (A4 portrait unless the user chooses otherwise).
PrintOutcome PrintDrawingOnCurrentPrinter(const QString& docName, const DrawPage& draw,
                                          QWidget* dialogParent = nullptr);

// The text of a failed print's box: `headline` («Ошибка печати!») and, on a
// line under it, the reason when the failure has one.
QString PrintFailureText(const QString& headline, const PrintOutcome& outcome);

} // namespace platform
