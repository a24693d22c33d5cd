// The year at a glance: the twelve months of one civil year with the church
// calendar's feasts and fasts, a card of the chosen day, printing and PDF.
// Built the first time it is asked for. The grid is the year page of
// core/YearPage drawn on paper, the same drawing that is printed; the card
// and the screen reader's sentences come from core/DayCard.
#pragma once

#include "YearField.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class QToolButton;

// The keys of the year window, as its help line and the grid's description give them.
QString YearHintText();

// The months drawn as the page draws them; keys and clicks go to the form.
class TYearGrid : public QWidget {
    Q_OBJECT
public:
    explicit TYearGrid(QWidget* parent = nullptr);
    void SetDays(std::int32_t year, std::int32_t today, std::int32_t selected);
    // The day number under a point of the widget, -1 between the days.
    std::int32_t DayAt(const QPointF& point) const;
    QSize sizeHint() const override { return {620, 560}; }
    QSize minimumSizeHint() const override { return {420, 420}; }

signals:
    void dayClicked(std::int32_t dayNumber);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::int32_t year_ = 0;
    std::int32_t today_ = -1;
    std::int32_t selected_ = -1;
};

class TYearForm : public QDialog {
    Q_OBJECT
public:
    explicit TYearForm(QWidget* parent = nullptr);

    QToolButton* PrevButton;
    TYearField* YearField;
    QLabel* YearMessage;
    QToolButton* NextButton;
    TYearGrid* Grid;
    QLabel* CardLabel;
    QLabel* HintLabel;
    QPushButton* PrintButton;
    QPushButton* PdfButton;
    QPushButton* CloseButton;

    // Opens on today: its year shown, the day chosen and its card.
    void ShowToday(std::int32_t todayNumber);
    // Shows a year 0..99999 with the same month and day chosen (the nearest
    // day of the month where that year lacks it).
    void ShowYear(std::int32_t year);
    // Moves the choice to a day, turning the year when the day is in another.
    void SelectDay(std::int32_t dayNumber);
    // Shows the chosen day's card.
    void ShowCard();

    std::int32_t Year() const { return year_; }
    std::int32_t Selected() const { return selected_; }
    QString CardText() const;

    void PrintYear();
    void SavePdf();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    bool GridKey(int key);
    void Refresh();
    TYearRow yearRow_;
    std::int32_t year_ = 0;
    std::int32_t today_ = -1;
    std::int32_t selected_ = -1;
};
