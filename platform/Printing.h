// Printing a window's picture on the current (default) printer, with no
// printer dialog.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace platform {

// One job with one page: the image at the top-left of the printable area,
// scaled so that logicalSize pixels at 96 per inch keep their physical size.
// Returns false on any failure: no printer, a job that could not be started,
// sent or accepted.
bool PrintImageOnCurrentPrinter(const QImage& image, QSize logicalSize);

// One job with one page drawn as vectors at the printer's resolution: draw
// paints the page inside the rectangle it is given (the printable area, in the
// painter's coordinates). With a parent, the print dialog opens first over the
// current printer (A4 portrait unless the user chooses otherwise).
enum class PrintResult { Printed, Failed, Cancelled };
PrintResult PrintDrawingOnCurrentPrinter(const QString& docName,
                                         const std::function<void(QPainter&, const QRectF&)>& draw,
                                         QWidget* dialogParent = nullptr);

} // namespace platform
