// The page of a whole civil year: twelve month grids with the church
// calendar's marks, a title and a legend. One drawing serves the year window,
// the printer and the PDF; it needs no widget.
#pragma once

#include "platform/Result.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

namespace core {

struct YearPageOptions {
    QColor paper = Qt::white;    // the page is paper: the window passes the paper of its palette
    std::int32_t today = -1;     // the day number ringed as today; -1: none (paper has no today)
    std::int32_t selected = -1;  // the day number framed as the window's cursor; -1: none
    bool title = true;           // «2027 год» above the months
    int columns = 0;             // 3 or 4; 0: 4 when the page is wider than tall, else 3
};

// The red of Sundays and the highest feasts, the tint of fast days.
QColor FeastRed();
QColor FastTint();

// «2027 год».
QString YearPageTitle(std::int32_t year);

// «Календарь на 2027 год»: the year window's caption, the printed job's and
// the PDF's title.
QString YearCalendarTitle(std::int32_t year);

// Where each day of the year stands on the page, in order of the days.
struct YearPageCell {
    std::int32_t dayNumber;
    QRectF rect;
};
std::vector<YearPageCell> YearPageCells(const QRectF& page, std::int32_t year, const YearPageOptions& options);

// Draws the year 0..99999 inside the page rectangle, in the painter's
// coordinates, as vector text and shapes.
void DrawYearPage(QPainter& painter, const QRectF& page, int year, const YearPageOptions& options);

// Writes the year's page as a one-page A4 portrait PDF, through
// platform::WriteFileSafely: whole or not at all, never into a pipe, a device
// or a folder; on any failure the old file as it was, and a Russian message.
platform::Status WriteYearPdf(const QString& path, int year);

} // namespace core
