// The name days by name: a name typed with completion from every form the
// almanac holds (any form leads to the name its lists write), a year, and the
// days of that name in the year, each a line that opens in the year window.
// Built the first time it is asked for.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TNamesForm : public QDialog {
    Q_OBJECT
public:
    explicit TNamesForm(QWidget* parent = nullptr);

    QLineEdit* NameEdit;
    QLineEdit* YearEdit;
    QLabel* FormsLabel;   // the name found and its other forms, or what is wrong
    QListWidget* DaysList;
    QPushButton* OpenButton;
    QPushButton* CloseButton;

    // Where a day of the list is opened; the main window sets it.
    std::function<void(std::int32_t dayNumber)> OpenDay;

    // Opens on a year with the name field empty.
    void ShowYear(std::int32_t year);
    // The answer as Ctrl+C copies it: the name's line and its days.
    QString AnswerText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Recount();
    void OpenCurrent();
};
