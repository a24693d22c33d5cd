// The date entry dialog, shared by the weekday, day-count and month-sheet
// commands. It converts and checks what was typed and gives the converted
// date with its outcome to the command that showed it; it shows no message
// itself. Created once at start-up and never cleared, so what was typed stays
// for the next showing.
#pragma once

#include "core/Parsers.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// What one showing of the dialog gave: its outcome and, for outcomes 0 and 2,
// the converted entry. A showing closed in any way but OK is cancelled.
struct DateEntry {
    std::int32_t EntryStatus = EntryCancelled;
    std::int32_t EntryYear = 0;
    std::int32_t EntryMonth = 0;
    std::int32_t EntryDay = 0;
};

class TCalBox : public QDialog {
    Q_OBJECT
public:
    // The first year and month shown are those of the day the program started
    // (none when the clock was outside the calendar's years then).
    explicit TCalBox(std::int32_t defaultYear = 0, std::int32_t defaultMonth = 0, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QFrame* Bevel1;
    QLineEdit* DayEdit;
    QComboBox* MonthBox;
    QLineEdit* YearEdit;
    QPushButton* OkButton;
    QPushButton* BitBtn1;

    // The day field with its caption: the month sheet asks no day.
    void ShowDayField(bool shown);

    // What the last showing gave.
    DateEntry Entry() const { return entry_; }

    void FormCreate(std::int32_t defaultYear, std::int32_t defaultMonth);
    void OkButtonClick();
    void CancButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void CreateControls();
    DateEntry entry_;
};

extern TCalBox* CalBox;
