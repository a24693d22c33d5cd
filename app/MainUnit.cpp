#include "MainUnit.h"

#include "AboutUnit.h"
#include "Accessibility.h"
#include "CalUnit.h"
#include "EasterUnit.h"
#include "HelpUnit.h"
#include "IcsUnit.h"
#include "MainCommands.h"
#include "MakerSettings.h"
#include "Messages.h"
#include "PrnUnit.h"
#include "RepUnit.h"
#include "SheetPicture.h"
#include "StyleUnit.h"
#include "BetweenUnit.h"
#include "NamesUnit.h"
#include "SheetUnit.h"
#include "YearUnit.h"
#include "TarvelIdentity.h"
#include "core/Text.h"
#include "almanac/Almanac.h"
#include "core/DateLine.h"
#include "core/DateQuery.h"
#include "core/Greetings.h"
#include "core/Text.h"
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "engine/DayNumber.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Stacking.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <optional>

using platform::BoxIcon;
using platform::ShowMessageBox;

TMainForm* MainForm = nullptr;

QString ApplicationTitleText() { return Q(identity::Title); }

namespace {

// A label of the window's body: a fixed place, but never shorter than its
// face's line, so that the tails of д, р, у and of the commas below the line
// are not cut off; its hint is also what a screen reader says of it.
QLabel* AddBodyLabel(QWidget* client, const char* name, const QFont& font, QRect place, Qt::GlobalColor ink,
                     const QString& hint) {
    auto* label = new QLabel(client);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(place.left(), place.top(), place.width(),
                       std::max(place.height(), label->fontMetrics().height()));
    platform::SetTextColor(label, ink);
    label->setToolTip(hint);
    label->setAccessibleDescription(hint);
    return label;
}

QFrame* AddBevel(QWidget* client, const char* name, int style, QRect place) {
    auto* bevel = new QFrame(client);
    bevel->setObjectName(QLatin1String(name));
    bevel->setFrameStyle(style);
    bevel->setGeometry(place);
    MarkDecoration(bevel);
    return bevel;
}

const QString kErrorCaption = ErrorCaptionText();
const QString kInvalidDateText = InvalidDateText();
const QString kSwitchGapText = SwitchGapText();

enum class EntryPurpose { Query, MonthSheet };

// Shows the date dialog until it gives a date to go on with, or is cancelled
// (nothing). A refused entry shows its box and the dialog again with what the
// user typed. The month sheet hides the day and starts from
// engine::FirstShownDay, so a February 1918 in the gap goes on to its sheet.
std::optional<DateEntry> RunEntryLoop(EntryPurpose purpose) {
    const bool sheet = purpose == EntryPurpose::MonthSheet;
    for (;;) {
        if (sheet) {
            CalBox->DayEdit->setText(QStringLiteral("1"));
            CalBox->ShowDayField(false);
        }
        CalBox->exec();
        if (sheet) CalBox->ShowDayField(true);
        DateEntry entry = CalBox->Entry();
        switch (entry.EntryStatus) {
        case EntryInvalid:
            ShowMessageBox(kInvalidDateText, kErrorCaption, BoxIcon::Error);
            continue;
        case EntryInSwitchGap:
            if (sheet) break;
            ShowMessageBox(kSwitchGapText, kErrorCaption, BoxIcon::Warning);
            continue;
        case EntryCancelled:
            return std::nullopt;
        default:
            break;
        }
        if (sheet) entry.EntryDay = engine::FirstShownDay(entry.EntryYear, entry.EntryMonth);
        return entry;
    }
}

// Runs a date command from start to end; every date command goes through here:
// what is done before the dialog comes up, what the dialog asks for, and the
// answer once the dates are ordered and counted. A clock outside the
// calendar's years stops it before the dialog. Today is read again the moment
// the dialog gives the date, so that a date given after midnight is counted
// from the day the date line shows by then. The command's dates are its own:
// nothing of them outlives the command.
using DateAnswer = void (*)(const GivenDate& given, const engine::TDateState& state);
void RunDateCommand(void (*beforeDialog)(), EntryPurpose purpose, DateAnswer answer) {
    platform::Today today = platform::ReadClock();
    if (beforeDialog) beforeDialog();
    const std::optional<DateEntry> entry = RunEntryLoop(purpose);
    if (!entry) return;
    today = platform::ReadClock();
    const GivenDate given{entry->EntryYear, entry->EntryMonth, entry->EntryDay};
    answer(given, QueryDates(today, given));
}

void AnswerWeekday(const GivenDate&, const engine::TDateState& state) {
    // The date is named as the fields show it, not from the ordered dates.
    const QString answer = WeekdayAnswerText(CalBox->DayEdit->text(), CalBox->MonthBox->currentIndex() + 1,
                                             CalBox->YearEdit->text(), state.ResultWeekday);
    ShowMessageBox(answer, QStringLiteral(" День недели"), BoxIcon::Information);
}

void AnswerDays(const GivenDate&, const engine::TDateState& state) {
    ShowMessageBox(DaysAnswerText(state), QStringLiteral(" Дни"), BoxIcon::Information);
}

void AnswerSheet(const GivenDate& given, const engine::TDateState& state) {
    DrawOnSheetBitmap(MonthSheetSteps(given.month, given.year, state.ResultWeekday));
    CalForm->Label1->setText(Q(MonthSheetTitle(given.month, given.year)));
    CalForm->Sheet->setAccessibleName(Q(MonthSheetReading(given.month, given.year, state.ResultWeekday)));
    CalForm->exec();
}

// A cancelled month sheet leaves the sheet blank.
void ClearSheet() { DrawOnSheetBitmap(ClearSheetSteps()); }

std::int32_t TodayYear(const platform::Today& today) { return today.year; }
std::int32_t TodayNumber(const platform::Today& today) { return engine::DayNumber(today.year, today.month, today.day); }

// A window of its own from its command: shown for today (its year or its day
// number) when it was not open, then brought to the front beside the main
// window. The clock is read first, so a clock outside the calendar's years
// builds no window.
template <typename Window>
void OpenOwnWindow(OnFirstUse<Window>& holder, const QMainWindow* main, void (Window::*show)(std::int32_t),
                   std::int32_t (*of)(const platform::Today&)) {
    const platform::Today today = platform::ReadClock();
    Window* window = holder.get();
    if (!window->isVisible()) (window->*show)(of(today));
    platform::PresentBeside(window, main);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ApplicationTitleText());
    setWindowFlags(platform::ProgramWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint));
    CreateMainMenu(*this);
    CreateBody();
    CreateMainToolBar(*this);
    setFixedSize(417, 160 + MainMenu1->sizeHint().height());
    setAccessibleDescription(QStringLiteral("Главное окно календаря"));
    platform::RunGuarded([this] { FormCreate(); });
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateBody() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(417, 160);
    // The window's controls are drawn in the dialog face; the menu bar stays
    // outside, in the desktop's face, the one its drop-down menus have.
    client->setFont(platform::DialogFont());
    setCentralWidget(client);

    Bevel1 = AddBevel(client, "Bevel1", QFrame::Panel | QFrame::Raised, QRect(0, 33, 417, 127));
    Bevel2 = AddBevel(client, "Bevel2", QFrame::Box | QFrame::Sunken, QRect(8, 40, 401, 113));
    QFont welcome = platform::SerifFont(21);
    welcome.setItalic(true);
    Label1 = AddBodyLabel(client, "Label1", welcome, QRect(48, 64, 321, 23), Qt::blue, QStringLiteral("Привет!"));
    Label1->setText(QStringLiteral("Добро пожаловать в Календарь!"));
    // One face for letters and figures: the bold Times-like face, whose
    // figures stand on the line at the height of the capitals.
    QFont dateFont = platform::SerifFont(17);
    dateFont.setBold(true);
    DateLabel = AddBodyLabel(client, "DateLabel", dateFont, QRect(16, 112, 385, 17), Qt::red,
                             QStringLiteral("Текущая дата"));

    DateTimer = new QTimer(this);
    DateTimer->setObjectName(QStringLiteral("DateTimer"));
    DateTimer->setSingleShot(true);
    // A coarse timer may wake a little early, before the day it waits for.
    DateTimer->setTimerType(Qt::PreciseTimer);
    connect(DateTimer, &QTimer::timeout, this, &TMainForm::DateTimerTick);
}

void TMainForm::FormCreate() {
    platform::SeedRandomFromClock();
    almanac::FillAlmanac();
    CreateSheetBitmap();
    ArmDateTimer();
    // The date line and the greeting come from one reading of the clock, so
    // a start just before midnight cannot mix two days.
    PutToday(StartState, platform::ReadClock());
    StartState.DefaultYear = StartState.TodayYear;
    StartState.DefaultMonth = StartState.TodayMonth;
    DateLabel->setText(DateLineText(StartState.TodayYear, StartState.TodayMonth, StartState.TodayDay,
                                    StartState.TodayWeekday));
    if (const auto greeting = FindDayGreeting(StartState.TodayYear, StartState.TodayMonth, StartState.TodayDay,
                                              StartState.TodayWeekday))
        ShowMessageBox(greeting->text, greeting->caption,
                       greeting->tone == GreetingTone::Ominous ? BoxIcon::Error : BoxIcon::Warning);
}

void TMainForm::ArmDateTimer() {
    const platform::NextDay next = platform::NextDayStart();
    const DateLineWait wait = NextDateLineWait(next.start, next.msecsAway, awaitedDayStart_);
    awaitedDayStart_ = wait.awaited;
    DateTimer->start(int(wait.msecs));
}

void TMainForm::DateTimerTick() {
    // No box here: nobody asked. A clock that has left the calendar's years
    // leaves no date to show; the next command says why.
    try {
        const platform::Today today = platform::ReadClock();
        DateLabel->setText(DateLineText(today.year, today.month, today.day, today.weekday));
    } catch (const platform::AppError&) {
        DateLabel->clear();
    }
    ArmDateTimer();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centred_) return;
    centred_ = true;
    platform::CentreOnScreen(this);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) QCoreApplication::quit();
}

void TMainForm::FormClose() { ReleaseSheetBitmap(); }
void TMainForm::Week1Click() { RunDateCommand(nullptr, EntryPurpose::Query, AnswerWeekday); }
void TMainForm::Days1Click() { RunDateCommand(nullptr, EntryPurpose::Query, AnswerDays); }
void TMainForm::Cal1Click() { RunDateCommand(ClearSheet, EntryPurpose::MonthSheet, AnswerSheet); }

void TMainForm::Today1Click() {
    ShowMessageBox(TodayBoxText(platform::ReadClock()), QStringLiteral(" Сегодня"), BoxIcon::Information);
}

void TMainForm::Ics1Click() { ExportToIcs(this, platform::ReadClock().year); }

void TMainForm::Easter1Click() { OpenOwnWindow(EasterForm, this, &TEasterForm::ShowYear, TodayYear); }
void TMainForm::Style1Click() { OpenOwnWindow(StyleForm, this, &TStyleForm::ShowDay, TodayNumber); }
void TMainForm::Between1Click() { OpenOwnWindow(BetweenForm, this, &TBetweenForm::ShowDay, TodayNumber); }
void TMainForm::Names1Click() { OpenOwnWindow(NamesForm, this, &TNamesForm::ShowYear, TodayYear); }
void TMainForm::Year1Click() { OpenOwnWindow(YearForm, this, &TYearForm::ShowToday, TodayNumber); }

void TMainForm::Sheet1Click() { OpenOwnWindow(SheetForm, this, &TSheetForm::ShowToday, TodayNumber); }
void TMainForm::Repl1Click() { RepBox->exec(); }
void TMainForm::Exit1Click() { close(); }
void TMainForm::Contents1Click() { platform::Present(HelpBox); }
void TMainForm::About1Click() { AboutBox->exec(); }
void TMainForm::Home1Click() { AboutBox->Label5Click(); }
void TMainForm::N3Click() { platform::OpenAddress(Q(settings::PostcardPage)); }
