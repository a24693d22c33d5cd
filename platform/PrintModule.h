// The entry point of the printing module (tarvel-print), which the program
// loads at the first print. The module defines it; Printing.cpp looks it up by
// this name and calls it through this signature.
#pragma once

#include <QImage>
#include <QtGlobal>

// One job with one page on the default printer, with no printer dialog: the
// image at the top-left of the printable area, logicalWidth x logicalHeight
// pixels at 96 per inch keeping their physical size. False on any failure.
extern "C" Q_DECL_EXPORT bool TarvelPrintImage(const QImage& image, int logicalWidth, int logicalHeight);

namespace platform {
inline constexpr char PrintEntryName[] = "TarvelPrintImage";
} // namespace platform
