// The days between two dates, and a date moved by a number of days: two dates
// typed as the date dialog takes them (day, month from a list, year), each
// with its other style shown beside it before 1918, and the answer in days,
// in weeks and days and in years, months and days, computed as the user
// types. No calendar widget: none can show February 1918 as it was. Built the
// first time it is asked for.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TBetweenForm : public QDialog {
    Q_OBJECT
public:
    explicit TBetweenForm(QWidget* parent = nullptr);

    struct Side {
        QGroupBox* box;
        QLineEdit* DayEdit;
        QComboBox* MonthBox;
        QLineEdit* YearEdit;
        QLabel* OtherLabel; // the same day in the other style, before 1918
    };
    Side First;
    Side Second;
    QCheckBox* InclusiveBox;
    QLineEdit* CountEdit;   // days to move the first date by
    QLabel* ResultLabel;    // the days between, in words
    QLabel* MovedLabel;     // the first date moved by the count
    QLabel* ProblemLabel;   // what is wrong with what is typed, while something is
    QPushButton* CloseButton;

    // Both dates on one day, and no days to move by.
    void ShowDay(std::int32_t dayNumber);
    // The answer in words, as Ctrl+C copies it.
    QString AnswerText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Side CreateSide(const char* name, const QString& title, const QStringList& captions);
    void Recount();
    std::optional<std::int32_t> ReadSide(const Side& side, const QString& which, QString* problem) const;
};
