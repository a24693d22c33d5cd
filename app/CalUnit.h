// The date entry dialog, shared by the weekday, day-count and month-sheet
// commands. It converts and checks what was typed, stores the values in the
// entry fields of DateState and leaves its outcome in EntryStatus; it shows no
// message itself. Created once at start-up and never cleared, so what was
// typed stays for the next showing.
#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Outcomes of the dialog.
enum EntryOutcome : std::int32_t {
    EntryAccepted = 0,
    EntryInvalid = 1,
    EntryInSwitchGap = 2,
    EntryCancelled = 3,
};

extern std::int32_t EntryStatus;

// The result of converting a field's text: the value and the 1-based position
// at which conversion failed (0 on success).
struct ParsedInteger {
    std::int32_t value;
    int errorPosition;
    friend bool operator==(const ParsedInteger&, const ParsedInteger&) = default;
};

// Strict conversion of a field's text: optional leading blanks, then a decimal
// number with an optional "-" or "+", or a hexadecimal one after "$", "x", "X"
// or "0x"/"0X". Anything else, a trailing blank included, fails there.
ParsedInteger ParseFieldInteger(const QString& text);

// The outcome for the converted entry (month 0 when none is chosen).
std::int32_t ValidateEntry(const ParsedInteger& year, std::int32_t month, const ParsedInteger& day);

class TCalBox : public QDialog {
    Q_OBJECT
public:
    explicit TCalBox(QWidget* parent = nullptr);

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

    void FormCreate();
    void OkButtonClick();
    void CancButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void CreateControls();
};

extern TCalBox* CalBox;
