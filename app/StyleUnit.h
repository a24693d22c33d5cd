// The converter between the old style (Julian) and the new style (Gregorian):
// two dates side by side, each checked in its own calendar; a change on
// either side writes the other. Built the first time it is asked for.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TStyleForm : public QDialog {
    Q_OBJECT
public:
    explicit TStyleForm(QWidget* parent = nullptr);

    struct Side {
        QGroupBox* box;
        QLineEdit* DayEdit;
        QComboBox* MonthBox;
        QLineEdit* YearEdit;
    };
    Side OldStyle;
    Side NewStyle;
    QLabel* DiffLabel;
    QPushButton* CloseButton;

    // Both sides for one day.
    void ShowDay(std::int32_t dayNumber);
    // The pair as one line, or what stands instead of it.
    QString PairText() const;

private:
    Side CreateSide(const char* name, const QString& style);
    void SideEdited(bool oldSide);
    void SetResult(const QString& text);
    bool updating_ = false;
    std::optional<std::int32_t> day_; // the day both sides show
};
