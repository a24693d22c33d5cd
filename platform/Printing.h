// Printing a window's picture on the current (default) printer, with no
// printer dialog.
#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// One job with one page: the image at the top-left of the printable area,
// scaled so that logicalSize pixels at 96 per inch keep their physical size.
// Returns false on any failure: no printer, a job that could not be started,
// sent or accepted.
bool PrintImageOnCurrentPrinter(const QImage& image, QSize logicalSize);

} // namespace platform
