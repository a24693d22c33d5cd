#include "SheetPicture.h"

#include "platform/Look.h"

#include <QGuiApplication>

#include <cstdlib>
#include <new>

std::unique_ptr<QImage> SheetBitmap;

namespace {

// Every month sheet begins by clearing the whole bitmap in the window colour,
// so its pixels are not needed before that: it starts black, in zeroed memory
// that the system hands out untouched, and start-up does not write 300 KB
// (1.2 MB at double density) of pixels that no one looks at.
std::unique_ptr<QImage> BlankSheet(QSize size) {
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    void* pixels = std::calloc(size_t(size.height()), size_t(bytesPerLine));
    if (!pixels) throw std::bad_alloc();
    return std::make_unique<QImage>(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine,
                                    QImage::Format_RGB32, [](void* memory) { std::free(memory); }, pixels);
}

} // namespace

void CreateSheetBitmap() {
    const qreal ratio = qApp->devicePixelRatio();
    SheetBitmap = BlankSheet(QSize(SheetWidth, SheetHeight) * ratio);
    SheetBitmap->setDevicePixelRatio(ratio);
}

void ReleaseSheetBitmap() { SheetBitmap.reset(); }

void DrawOnSheetBitmap(const SheetSteps& steps) {
    if (SheetBitmap) ReplaySheetSteps(steps, *SheetBitmap);
}

void ReplaySheetSteps(const SheetSteps& steps, QImage& image) {
    DrawSheetSteps(steps, image, platform::PaperColor(), platform::DialogFont());
}
