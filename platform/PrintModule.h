// The entry point of the printing module (tarvel-print), which the program
// loads at the first print. The module defines it; Printing.cpp looks it up by
// this name and calls it through this signature.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;
#include <QtGlobal>

// One job with one page on the default printer, with no printer dialog: the
// image at the top-left of the printable area, logicalWidth x logicalHeight
// pixels at 96 per inch keeping their physical size. False on any failure.
extern "C" Q_DECL_EXPORT bool TarvelPrintImage(const QImage& image, int logicalWidth, int logicalHeight);

// A page drawn as vectors: draw(painter, page, context) paints the page inside
// `page`, the printable area in the painter's device pixels. With a parent the
// print dialog asks first (its page size and orientation are honoured); 1 when
// the job was taken, 0 on any failure, -1 when the user cancelled the dialog.
using TarvelDrawPage = void (*)(QPainter& painter, const QRectF& page, void* context);
extern "C" Q_DECL_EXPORT int TarvelPrintDrawing(const QString& docName, TarvelDrawPage draw, void* context,
                                                QWidget* dialogParent);

namespace platform {
inline constexpr char PrintModuleName[] = "tarvel-print";
inline constexpr char PrintEntryName[] = "TarvelPrintImage";
inline constexpr char PrintDrawingEntryName[] = "TarvelPrintDrawing";
} // namespace platform
