// The window of Easter, the feasts and the fasts of one civil year. Built the
// first time it is asked for; it reads the church calendar of the engine and
// keeps nothing but the year it shows.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class TEasterForm : public QDialog {
    Q_OBJECT
public:
    explicit TEasterForm(QWidget* parent = nullptr);

    QToolButton* PrevButton;
    QLineEdit* YearEdit;
    QToolButton* NextButton;
    QLabel* TitleLabel;
    QListWidget* FeastList;
    QLabel* NoteLabel;
    QPushButton* IcsButton;
    QPushButton* CloseButton;

    // Shows the list of a year 0..99999.
    void ShowYear(std::int32_t year);
    std::int32_t Year() const { return year_; }
    // The whole list as text, one feast a line with its full dates.
    QString ListText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void YearEntered();
    void StepYear(std::int32_t step);
    std::int32_t year_ = 0;
    QStringList copyLines_;
};
