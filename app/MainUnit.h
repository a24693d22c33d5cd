// The main window and the program's commands.
//
// How the parts meet: every command starts here, from the menu or the
// toolbar, both built from the one table of commands (MainCommands). The
// three date commands show the date entry dialog (CalUnit), which gives the
// entered date and its outcome; the command puts it with today, read from
// the clock when the date is given, into a DateState of its own, on which the
// engine (OrderDates, CountDays, FindWeekday) computes (core/DateQuery); the
// answer is a message box worded by core/DateQuery or the month sheet drawn
// on SheetBitmap (SheetPicture, core/MonthSheet) and shown by the sheet
// window (PrnUnit). One runner takes each of the three through these steps.
// The date line and the start-up greeting are core's (DateLine, Greetings).
// The church calendar's windows (EasterUnit, StyleUnit, YearUnit) are built on
// first use and read the engine only; where they open is platform/Stacking's.
// The almanac (almanac/) and the line of the day (RepUnit) are read-only
// after start-up; AboutUnit and HelpUnit show information. Calls go one way:
// windows call core, the engine, the almanac and the platform layer.
#pragma once

#include <QDateTime>
#include <QMainWindow>

#include "OnFirstUse.h"
#include "engine/DateState.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QToolButton;
class TEasterForm;
class TStyleForm;
class TBetweenForm;
class TNamesForm;
class TYearForm;
class TSheetForm;

// The program's name, its title and the caption of its main window.
QString ApplicationTitleText();

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Controls
    QWidget* ToolBar1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* CalButton;
    QToolButton* ExitButton;
    QToolButton* SpeedButton3;
    QToolButton* HelpButton;
    QToolButton* AboutButton;
    QFrame* Bevel1;
    QFrame* Bevel2;
    QLabel* Label1;
    QLabel* DateLabel;
    QTimer* DateTimer; // writes the date line again when the date changes
    // The feasts' window, the style converter and the year, built when first
    // asked for: windows of their own, which the main window deletes.
    OnFirstUse<TEasterForm> EasterForm;
    OnFirstUse<TStyleForm> StyleForm;
    OnFirstUse<TBetweenForm> BetweenForm;
    OnFirstUse<TNamesForm> NamesForm;
    OnFirstUse<TYearForm> YearForm;
    OnFirstUse<TSheetForm> SheetForm;
    // Today as the clock gave it at start-up, and the date dialog's first year
    // and month (all zero when the clock was outside the calendar's years).
    engine::TDateState StartState;

    // Menu
    QMenuBar* MainMenu1;
    QMenu* File1;
    QMenu* Help1;
    QAction* Week1;
    QAction* Days1;
    QAction* Cal1;
    QAction* Today1;
    QAction* Easter1;
    QAction* Year1;
    QAction* Sheet1;
    QAction* Ics1;
    QAction* Style1;
    QAction* Between1;
    QAction* Names1;
    QAction* Repl1;
    QAction* Exit1;
    QAction* Contents1;
    QAction* About1;
    QAction* Home1;
    QAction* N3;

    // Commands
    void Week1Click();
    void Days1Click();
    void Cal1Click();
    void Today1Click();
    void Easter1Click();
    void Year1Click();
    void Sheet1Click();
    void Ics1Click();
    void Style1Click();
    void Between1Click();
    void Names1Click();
    void Repl1Click();
    void Exit1Click();
    void Contents1Click();
    void About1Click();
    void Home1Click();
    void N3Click();

    // The date line from a fresh clock reading; the timer is armed again.
    void DateTimerTick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void ArmDateTimer();
    void CreateBody();
    bool centred_ = false;
    QDateTime awaitedDayStart_; // the day start the date timer was last armed for
};

extern TMainForm* MainForm;
