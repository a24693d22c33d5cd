// The printing module's interface (tarvel-print), which the program loads at
// the first print: the module implements it, Printing.cpp reaches it through
// platform::LoadModule. What crosses the edge are the program's own types.
#pragma once

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace platform {

enum class PrintResult { Printed, Failed, Cancelled };

// Paints the page inside `page`, the printable area in the painter's device pixels.
using DrawPage = std::function<void(QPainter& painter, const QRectF& page)>;

class PrintModuleInterface {
public:
    virtual ~PrintModuleInterface() = default;

    // One job with one page on the default printer, with no printer dialog:
    // the image at the top-left of the printable area, logicalSize pixels at
    // 96 per inch keeping their physical size. False on any failure.
    virtual bool PrintImage(const QImage& image, QSize logicalSize) = 0;

    // A page drawn as vectors. With a parent the print dialog asks first (its
    // page size and orientation are honoured). Cancelled when the user closes
    // the dialog.
    virtual PrintResult PrintDrawing(const QString& docName, const DrawPage& draw, QWidget* dialogParent) = 0;
};

inline constexpr char PrintModuleName[] = "tarvel-print";

} // namespace platform

// The version after the slash changes with every change to the interface: a
// module of another version is refused before it is mapped.
#define TARVEL_PRINT_MODULE_IID "org.example.TarvelCalendar.Print/1"
Q_DECLARE_INTERFACE(platform::PrintModuleInterface, TARVEL_PRINT_MODULE_IID)
