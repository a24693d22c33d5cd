#include "SheetPicture.h"

#include "platform/Look.h"

std::unique_ptr<QImage> SheetBitmap;

void ReplaySheetSteps(const SheetSteps& steps, QImage& image) {
    DrawSheetSteps(steps, image, platform::PaperColor(), platform::DialogFont());
}
