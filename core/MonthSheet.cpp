#include "MonthSheet.h"

#include "core/DayGrid.h"
#include "core/Text.h"
#include "engine/CalendarRules.h"
#include "engine/RussianWords.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>

namespace {

constexpr int kHeaderY = 18;
constexpr int kFirstRowY = 45;
constexpr int kRowStep = 19;
constexpr int kColumnStep = 35;
constexpr int HeaderX(int column) { return kColumnStep * column + 25; }
constexpr int NumberX(int column) { return kColumnStep * column + 28; }
constexpr int NumberY(int row) { return kFirstRowY + kRowStep * row; }

SheetStep Rectangle(int left, int top, int right, int bottom) {
    return {SheetStep::Kind::Rectangle, left, top, right, bottom, SheetColor::Black, 0, 0, {}};
}
SheetStep FontColor(SheetColor color) { return {SheetStep::Kind::FontColor, 0, 0, 0, 0, color, 0, 0, {}}; }
SheetStep Text(int x, int y, std::string text) {
    return {SheetStep::Kind::Text, 0, 0, 0, 0, SheetColor::Black, x, y, std::move(text)};
}

QColor ToQColor(SheetColor color) {
    switch (color) {
    case SheetColor::Blue: return Qt::blue;
    case SheetColor::Red: return Qt::red;
    case SheetColor::Black: break;
    }
    return Qt::black;
}

} // namespace

SheetSteps ClearSheetSteps() { return {Rectangle(-1, -1, SheetWidth, 320)}; }

std::vector<SheetDay> MonthSheetDays(std::int32_t month, std::int32_t year, std::int32_t firstWeekday) {
    return core::LayOutMonth(engine::FirstShownDay(year, month), engine::MonthLength(year, month),
                             core::ColumnOfWeekday(firstWeekday));
}

SheetSteps MonthSheetSteps(std::int32_t month, std::int32_t year, std::int32_t firstWeekday) {
    SheetSteps steps{Rectangle(52, 15, 292, 161), Rectangle(52, 35, 292, 161), FontColor(SheetColor::Blue)};
    for (int column = 1; column <= 6; ++column)
        steps.push_back(Text(HeaderX(column), kHeaderY, std::string(engine::WeekdayHeadings[column])));
    steps.push_back(FontColor(SheetColor::Red));
    steps.push_back(Text(HeaderX(7), kHeaderY, std::string(engine::WeekdayHeadings[7])));
    steps.push_back(FontColor(SheetColor::Black));
    for (const SheetDay& day : MonthSheetDays(month, year, firstWeekday))
        steps.push_back(Text(NumberX(day.column), NumberY(day.row), std::to_string(day.day)));
    return steps;
}

std::string MonthSheetReading(std::int32_t month, std::int32_t year, std::int32_t firstWeekday) {
    std::string reading = std::string(engine::MonthNames[month]) + " " + engine::YearText(year) + ":";
    const char* separator = " ";
    for (const SheetDay& day : MonthSheetDays(month, year, firstWeekday)) {
        // Column 1 is Monday, weekday 2; column 7 is Sunday, weekday 1.
        const std::string_view name = engine::WeekdayName(day.column % 7 + 1);
        reading += separator + std::to_string(day.day) + " — " + std::string(name);
        separator = ", ";
    }
    return reading + ".";
}

std::string MonthSheetTitle(std::int32_t month, std::int32_t year) {
    return std::string(engine::MonthNames[month]) + "    " + std::to_string(year);
}

void DrawSheetSteps(const SheetSteps& steps, QImage& image, const QColor& paper, const QFont& face) {
    QPainter painter(&image);
    const QColor& menu = paper;
    painter.setBackground(menu);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setFont(face);
    const QFontMetrics metrics = painter.fontMetrics();
    QColor fontColor = Qt::black;
    for (const SheetStep& step : steps) {
        switch (step.kind) {
        case SheetStep::Kind::Rectangle: {
            // Filled, then outlined on the first and last pixel inside the
            // bounds. Drawn as filled strips, so that a one-pixel line covers
            // exactly one logical pixel at any pixel density.
            const int width = step.right - step.left;
            const int height = step.bottom - step.top;
            painter.fillRect(step.left, step.top, width, height, menu);
            painter.fillRect(step.left, step.top, width, 1, Qt::black);
            painter.fillRect(step.left, step.bottom - 1, width, 1, Qt::black);
            painter.fillRect(step.left, step.top, 1, height, Qt::black);
            painter.fillRect(step.right - 1, step.top, 1, height, Qt::black);
            break;
        }
        case SheetStep::Kind::FontColor:
            fontColor = ToQColor(step.color);
            break;
        case SheetStep::Kind::Text: {
            const QString text = Q(step.text);
            const QRect box(step.x, step.y, metrics.horizontalAdvance(text), metrics.height());
            painter.fillRect(box, menu);
            painter.setPen(fontColor);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
            break;
        }
        }
    }
}
