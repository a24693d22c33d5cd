// The month sheet as data: the list of drawing steps for one month, and the
// drawing of such a list on an image. Neither needs a window, so the layout
// can be checked without drawing, and a page can be drawn without a screen.
#pragma once

#include "core/DayGrid.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

enum class SheetColor { Black, Blue, Red };

struct SheetStep {
    enum class Kind { Rectangle, FontColor, Text };
    Kind kind;
    // Rectangle: left, top, right, bottom, the right and bottom just outside.
    int left = 0, top = 0, right = 0, bottom = 0;
    SheetColor color = SheetColor::Black; // FontColor
    int x = 0, y = 0;                     // Text: top-left corner
    std::string text;                     // Text, UTF-8
    friend bool operator==(const SheetStep&, const SheetStep&) = default;
};

using SheetSteps = std::vector<SheetStep>;

inline constexpr int SheetWidth = 350;
inline constexpr int SheetHeight = 220;

// Blanks the whole sheet.
SheetSteps ClearSheetSteps();

// The frames, the header (Monday first, Sunday in red) and the day numbers of
// month 1..12 of the year, whose first shown day falls on firstWeekday
// (1 = Sunday .. 7 = Saturday). February 1918 starts with the 14th.
SheetSteps MonthSheetSteps(std::int32_t month, std::int32_t year, std::int32_t firstWeekday);

// Where each day of the month stands on the sheet: column 1 = Monday ..
// 7 = Sunday, row 0..5. February 1918 starts with the 14th.
using SheetDay = core::GridCell;
std::vector<SheetDay> MonthSheetDays(std::int32_t month, std::int32_t year, std::int32_t firstWeekday);

// The sheet as a screen reader reads it: "Январь 2003 года: 1 — среда,
// 2 — четверг, …, 31 — пятница."
std::string MonthSheetReading(std::int32_t month, std::int32_t year, std::int32_t firstWeekday);

// The title under the sheet: "Январь    2003".
std::string MonthSheetTitle(std::int32_t month, std::int32_t year);

// Draws the steps on the image with a black 1-pixel pen, a solid brush in the
// paper colour and the given face; texts stand on an opaque background.
void DrawSheetSteps(const SheetSteps& steps, QImage& image, const QColor& paper, const QFont& face);
