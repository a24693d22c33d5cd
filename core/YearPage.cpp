#include "YearPage.h"

#include "DayGrid.h"
#include "TarvelIdentity.h"
#include "core/Text.h"
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "platform/SafeFile.h"
#include "engine/RussianWords.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>

#include <algorithm>
#include <array>

namespace core {

namespace {

constexpr int kRowsInMonth = 8; // the month's name, the weekdays, six weeks

// The parts of the page, all from its rectangle: the title on top, the legend
// at the foot, the months between them in columns x rows blocks.
struct Layout {
    QRectF title;
    QRectF grid;
    QRectF legend;
    int columns;
    int rows;
    double cellWidth;
    double cellHeight;
    double numberPixels; // the height of the day numbers' face

    QRectF Block(int monthIndex) const {
        const double w = grid.width() / columns;
        const double h = grid.height() / rows;
        return {grid.left() + (monthIndex % columns) * w, grid.top() + (monthIndex / columns) * h, w, h};
    }
    // Cell (column 1..7, row) of the month's grid; row -2 is the name, -1 the weekdays.
    QRectF Cell(int monthIndex, int column, int row) const {
        const QRectF block = Block(monthIndex);
        const double left = block.center().x() - 3.5 * cellWidth;
        const double top = block.center().y() - kRowsInMonth / 2.0 * cellHeight;
        return {left + (column - 1) * cellWidth, top + (row + 2) * cellHeight, cellWidth, cellHeight};
    }
};

Layout LayOut(const QRectF& page, const YearPageOptions& options) {
    Layout l{};
    const double margin = 0.04 * std::min(page.width(), page.height());
    const QRectF inner = page.adjusted(margin, margin, -margin, -margin);
    l.columns = options.columns == 3 || options.columns == 4 ? options.columns : page.width() > page.height() ? 4 : 3;
    l.rows = 12 / l.columns;
    const double titleHeight = options.title ? inner.height() * 0.07 : 0.0;
    const double legendHeight = inner.height() * (l.columns == 4 ? 0.09 : 0.07);
    l.title = QRectF(inner.left(), inner.top(), inner.width(), titleHeight);
    l.legend = QRectF(inner.left(), inner.bottom() - legendHeight, inner.width(), legendHeight);
    l.grid = QRectF(inner.left(), l.title.bottom(), inner.width(), l.legend.top() - l.title.bottom());
    // A little air between the months: nine tenths of a block for the cells.
    l.cellWidth = l.grid.width() / l.columns * 0.9 / 7;
    l.cellHeight = std::min(l.grid.height() / l.rows * 0.92 / kRowsInMonth, l.cellWidth * 0.9);
    l.numberPixels = std::min(l.cellHeight * 0.58, l.cellWidth * 0.5);
    return l;
}

QFont Face(double pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    font.setBold(bold);
    return font;
}

// Whether the page's faces, as the desktop's fonts resolve them for Russian
// text, draw the digits and every Russian letter: without such a font Qt
// draws each character as an empty box, and a page of boxes would be written
// as if it were the calendar.
bool FacesDrawThePage() {
    // With no font at all Qt resolves every face to its box engine, which
    // claims every character: only the font list tells.
    if (QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty()) return false;
    for (const bool bold : {false, true}) {
        const QRawFont font = QRawFont::fromFont(Face(48, bold), QFontDatabase::Cyrillic);
        if (!font.isValid()) return false;
        for (char16_t c = u'0'; c <= u'9'; ++c)
            if (!font.supportsCharacter(QChar(c))) return false;
        for (char16_t c = u'А'; c <= u'я'; ++c)
            if (!font.supportsCharacter(QChar(c))) return false;
    }
    return true;
}

// The marks of one day, read once for the whole page.
struct DayLook {
    bool red;
    bool bold;
    bool fast;
    bool parental;
    bool continuous;
};

DayLook LookOf(std::int32_t dayNumber, int column) {
    const engine::DayMarks marks = engine::MarksOfDay(dayNumber);
    return {column == 7 || marks.pascha || marks.twelve || marks.great, marks.pascha, marks.fast,
            marks.parentalSaturday, marks.continuousWeek};
}

// The small signs, drawn the same in the grid and in the legend.
void DrawParentalDot(QPainter& painter, const QRectF& cell) {
    const double r = cell.height() * 0.09;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(cell.right() - 2.2 * r, cell.top() + 2.2 * r), r, r);
    painter.setBrush(Qt::NoBrush);
}

void DrawContinuousLine(QPainter& painter, const QRectF& cell) {
    const double y = cell.bottom() - cell.height() * 0.12;
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), cell.height() * 0.07));
    painter.drawLine(QPointF(cell.left() + cell.width() * 0.2, y), QPointF(cell.right() - cell.width() * 0.2, y));
}

void DrawTodayRing(QPainter& painter, const QRectF& cell) {
    painter.setPen(QPen(QColor(0x1a, 0x5f, 0xb4), cell.height() * 0.08));
    painter.setBrush(Qt::NoBrush);
    const double r = std::min(cell.width(), cell.height()) * 0.46;
    painter.drawEllipse(cell.center(), r, r);
}

// The day numbers' faces and texts, made once for a page: a page draws some
// 370 numbers, and a text laid out in a box for each costs more than the rest
// of the page.
struct NumberInk {
    explicit NumberInk(double pixels)
        : regular(Face(pixels)), bold(Face(pixels, true)), regularMetrics(regular), boldMetrics(bold) {
        for (std::size_t day = 1; day < texts.size(); ++day) texts[day] = QString::number(day);
    }
    QFont regular;
    QFont bold;
    QFontMetricsF regularMetrics;
    QFontMetricsF boldMetrics;
    std::array<QString, 32> texts;
};

void DrawDay(QPainter& painter, const QRectF& cell, std::int32_t day, const DayLook& look, const NumberInk& ink) {
    if (look.fast) painter.fillRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), FastTint());
    const QFontMetricsF& metrics = look.bold ? ink.boldMetrics : ink.regularMetrics;
    const QString& text = ink.texts[static_cast<std::size_t>(day)];
    painter.setFont(look.bold ? ink.bold : ink.regular);
    painter.setPen(look.red ? FeastRed() : QColor(Qt::black));
    // Centred in the cell, the figures' height (ascent) about the middle.
    painter.drawText(QPointF(cell.center().x() - metrics.horizontalAdvance(text) / 2,
                             cell.center().y() + (metrics.ascent() - metrics.descent()) / 2),
                     text);
    if (look.parental) DrawParentalDot(painter, cell);
    if (look.continuous) DrawContinuousLine(painter, cell);
}

// Where the month's days stand, in order.
void PlaceMonth(const Layout& l, const MonthGrid& grid, std::vector<YearPageCell>& cells) {
    for (const GridCell& cell : grid.cells)
        cells.push_back({grid.DayNumberOf(cell), l.Cell(grid.month - 1, cell.column, cell.row)});
}

void DrawMonth(QPainter& painter, const Layout& l, const MonthGrid& grid, const YearPageOptions& options,
               const NumberInk& ink) {
    const int index = grid.month - 1;
    const QRectF nameRow = l.Cell(index, 1, -2).united(l.Cell(index, 7, -2));
    {
        painter.setFont(Face(l.numberPixels * 1.05, true));
        painter.setPen(Qt::black);
        painter.drawText(nameRow, Qt::AlignCenter, Q(engine::MonthNames[static_cast<std::size_t>(grid.month)]));
        painter.setFont(Face(l.numberPixels * 0.85));
        for (int column = 1; column <= 7; ++column) {
            painter.setPen(column == 7 ? FeastRed() : QColor(0x55, 0x55, 0x55));
            painter.drawText(l.Cell(index, column, -1), Qt::AlignCenter, Q(engine::WeekdayHeadings[static_cast<std::size_t>(column)]));
        }
    }
    for (const GridCell& cell : grid.cells) {
        const QRectF rect = l.Cell(index, cell.column, cell.row);
        const std::int32_t number = grid.DayNumberOf(cell);
        DrawDay(painter, rect, cell.day, LookOf(number, cell.column), ink);
        if (number == options.today) DrawTodayRing(painter, rect);
        if (number == options.selected) {
            painter.setPen(QPen(Qt::black, std::max(1.0, l.cellHeight * 0.06)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(1, 1, -1, -1));
        }
    }
}

// The legend: a sample of each mark with its meaning, in a flowing line.
void DrawLegend(QPainter& painter, const Layout& l, const YearPageOptions& options) {
    const double pixels = l.numberPixels * 0.8;
    const QFont text = Face(pixels);
    const NumberInk ink(pixels);
    const QFontMetricsF metrics(text);
    const double sample = l.cellHeight * 0.9;
    const double gap = sample * 0.6;
    struct Entry {
        int sign; // 0 red number, 1 fast tint, 2 parental dot, 3 continuous line, 4 today's ring
        QString meaning;
    };
    std::vector<Entry> entries{
        {0, QStringLiteral("воскресенья, Пасха, %1 и %2 %3")
                .arg(Q(engine::RankPluralWord(engine::FeastRank::Twelve)), Q(engine::RankPluralWord(engine::FeastRank::Great)),
                     Q(engine::FeastsWord))},
        {1, QStringLiteral("постные дни")},
        {2, QStringLiteral("родительская суббота")},
        {3, QStringLiteral("сплошная седмица")},
    };
    if (options.today >= 0) entries.push_back({4, QStringLiteral("сегодня")});
    double x = l.legend.left();
    double y = l.legend.top() + sample * 0.3;
    for (const Entry& entry : entries) {
        const double width = sample + gap * 0.4 + metrics.horizontalAdvance(entry.meaning);
        if (x > l.legend.left() && x + width > l.legend.right()) {
            x = l.legend.left();
            y += sample * 1.2;
        }
        const QRectF cell(x, y, sample * 1.1, sample);
        switch (entry.sign) {
        case 0: DrawDay(painter, cell, 7, {true, false, false, false, false}, ink); break;
        case 1: DrawDay(painter, cell, 8, {false, false, true, false, false}, ink); break;
        case 2: DrawDay(painter, cell, 9, {false, false, false, true, false}, ink); break;
        case 3: DrawDay(painter, cell, 10, {false, false, false, false, true}, ink); break;
        default:
            DrawDay(painter, cell, 11, {false, false, false, false, false}, ink);
            DrawTodayRing(painter, cell);
        }
        painter.setFont(text);
        painter.setPen(Qt::black);
        const QRectF words(cell.right() + gap * 0.4, y, metrics.horizontalAdvance(entry.meaning) + 2, sample);
        painter.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, entry.meaning);
        x = words.right() + gap;
    }
}

} // namespace

QColor FeastRed() { return QColor(Qt::red); }
QColor FastTint() { return QColor(0xe4, 0xdc, 0xf2); }

QString YearPageTitle(std::int32_t year) { return QStringLiteral("%1 год").arg(year); }

QString YearCalendarTitle(std::int32_t year) { return QStringLiteral("Календарь на %1 год").arg(year); }

std::vector<YearPageCell> YearPageCells(const QRectF& page, std::int32_t year, const YearPageOptions& options) {
    const Layout l = LayOut(page, options);
    std::vector<YearPageCell> cells;
    for (std::int32_t month = 1; month <= 12; ++month) PlaceMonth(l, MonthGridOf(year, month), cells);
    return cells;
}

void DrawYearPage(QPainter& painter, const QRectF& page, int year, const YearPageOptions& options) {
    const Layout l = LayOut(page, options);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(page, options.paper);
    if (options.title) {
        painter.setFont(Face(l.title.height() * 0.6, true));
        painter.setPen(Qt::black);
        painter.drawText(l.title, Qt::AlignHCenter | Qt::AlignTop, YearPageTitle(year));
    }
    const NumberInk ink(l.numberPixels);
    for (std::int32_t month = 1; month <= 12; ++month) DrawMonth(painter, l, MonthGridOf(year, month), options, ink);
    DrawLegend(painter, l, options);
    painter.restore();
}

platform::Status WriteYearPdf(const QString& path, int year) {
    if (year < engine::MinYear || year > engine::MaxYear)
        return platform::Fail(
            QStringLiteral("Год должен быть числом от %1 до %2.").arg(engine::MinYear).arg(engine::MaxYear));
    // Before anything is written: the old file stays as it was.
    if (!FacesDrawThePage())
        return platform::Fail(QStringLiteral("Страница PDF не записана: в системе нет шрифта с русскими буквами и "
                                             "цифрами, все надписи вышли бы пустыми квадратами."));
    return platform::WriteFileSafely(path, [year](QIODevice& device) -> platform::Status {
        QPdfWriter writer(&device);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        writer.setTitle(YearCalendarTitle(year));
        writer.setCreator(Q(identity::Title));
        QPainter painter;
        if (!painter.begin(&writer)) return platform::Fail(QStringLiteral("Не удалось начать страницу PDF."));
        DrawYearPage(painter, QRectF(painter.viewport()), year, {});
        painter.end();
        return {};
    });
}

} // namespace core
