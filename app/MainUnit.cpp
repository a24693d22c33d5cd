#include "MainUnit.h"

#include "AboutUnit.h"
#include "Accessibility.h"
#include "CalUnit.h"
#include "EasterUnit.h"
#include "YearUnit.h"
#include "IcsUnit.h"
#include "HelpUnit.h"
#include "MakerSettings.h"
#include "Messages.h"
#include "SheetPicture.h"
#include "PrnUnit.h"
#include "RepUnit.h"
#include "StyleUnit.h"
#include "TarvelIdentity.h"
#include "core/Text.h"
#include "almanac/Almanac.h"
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "engine/DateState.h"
#include "engine/RussianWords.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"
#include "platform/Random.h"

#include <QCloseEvent>
#include <QFrame>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

using platform::BoxIcon;
using platform::ShowMessageBox;

TMainForm* MainForm = nullptr;

QString ApplicationTitleText() { return Q(identity::Title); }

namespace {

// A label of fixed size, but never shorter than its face's line, so that the
// tails of д, р, у and of the commas below the line are not cut off.
void PlaceLabel(QLabel* label, int left, int top, int width, int height) {
    label->setGeometry(left, top, width, std::max(height, label->fontMetrics().height()));
}

const QString kErrorCaption = ErrorCaptionText();
const QString kInvalidDateText = InvalidDateText();
const QString kSwitchGapText = QStringLiteral(
    " В связи с переходом на григорианский календарь,\r"
    "дни с 1 по 13 февраля 1918 года не употребляются.\r"
    "Введите новую дату.");

// Greetings, tested in this order; the first that holds is shown.
struct GreetingRow {
    bool (*holds)(int month, int day, int weekday);
    const char* text;
    const char* caption;
    BoxIcon icon;
};

const std::array<GreetingRow, 9> kGreetings{{
    {[](int m, int d, int) { return (m == 12 && d == 31) || (m == 1 && d < 3); }, "С Новым Годом!!!", " Праздники",
     BoxIcon::Warning},
    {[](int m, int d, int) { return m == 1 && d == 7; }, "Счастливого Рождества!", " Праздники", BoxIcon::Warning},
    {[](int m, int d, int) { return m == 3 && d == 8; }, "С Восьмым Марта!", " Праздники", BoxIcon::Warning},
    {[](int m, int d, int) { return m == 5 && d < 3; }, "Да здравствует 1 Мая!", " Праздники", BoxIcon::Warning},
    {[](int m, int d, int) { return m == 5 && d == 9; }, "С Днём Победы Вас!", " Праздники", BoxIcon::Warning},
    {[](int m, int d, int) { return m == 7 && d == 30; }, "С Днем Рождения Автора!", " Праздники",
     BoxIcon::Warning},
    {[](int, int d, int w) { return w == 6 && d == 13; }, "Пятница 13-е. Не самый хороший день.", " Праздники ???",
     BoxIcon::Error},
    {[](int m, int d, int) { return m == 6 && d == 28; }, "Сегодня День Конституции Украины!", " Праздники",
     BoxIcon::Warning},
    {[](int m, int d, int) { return m == 8 && d == 24; }, "Сегодня День Независимости Украины!", " Праздники",
     BoxIcon::Warning},
}};

// Today's date and weekday into a command's dates.
void PutToday(engine::TDateState& state, const platform::Today& today) {
    state.TodayYear = today.year;
    state.TodayMonth = static_cast<std::uint16_t>(today.month);
    state.TodayDay = static_cast<std::uint16_t>(today.day);
    state.TodayWeekday = static_cast<std::uint16_t>(today.weekday);
}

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

// The entered date as the dialog gave it, before OrderDates may exchange it
// with today.
struct GivenDate {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};

// A date command: what the dialog asks for, what is done before it comes up,
// and the answer once the dates are ordered and counted.
struct DateCommand {
    EntryPurpose purpose;
    void (*beforeDialog)();
    void (*answer)(const GivenDate& given, const engine::TDateState& state);
};

// Runs a date command from start to end; every date command goes through here.
// A clock outside the calendar's years stops it before the dialog. Today is
// read again the moment the dialog gives the date, so that a date given after
// midnight is counted from the day the date line shows by then. The command's
// dates are its own: nothing of them outlives the command.
void RunDateCommand(const DateCommand& command) {
    platform::Today today = platform::ReadClock();
    if (command.beforeDialog) command.beforeDialog();
    const std::optional<DateEntry> entry = RunEntryLoop(command.purpose);
    if (!entry) return;
    today = platform::ReadClock();
    engine::TDateState state;
    PutToday(state, today);
    state.EntryYear = entry->EntryYear;
    state.EntryMonth = entry->EntryMonth;
    state.EntryDay = entry->EntryDay;
    const GivenDate given{state.EntryYear, state.EntryMonth, state.EntryDay};
    command.answer(given, engine::RunQuery(state));
}

void AnswerWeekday(const GivenDate&, const engine::TDateState& state) {
    // The date is named as the fields show it, not from the ordered dates.
    const QString answer = CalBox->DayEdit->text() + Q(engine::MonthNamesGenitive[CalBox->MonthBox->currentIndex() + 1]) +
                           CalBox->YearEdit->text() + QStringLiteral(" года, день недели -") +
                           Q(engine::WeekdayNames[state.ResultWeekday]);
    ShowMessageBox(answer, QStringLiteral(" День недели"), BoxIcon::Information);
}

void AnswerDays(const GivenDate&, const engine::TDateState& state) {
    const QString count = QString::number(state.DayCount);
    const QString answer = state.EntryIsLater == 1
                               ? QStringLiteral("До указанной даты ") + count + QStringLiteral(" дней (дня).")
                               : QStringLiteral("С указанного момента прошло ") + count + QStringLiteral(" дней (дня).");
    ShowMessageBox(answer, QStringLiteral(" Дни"), BoxIcon::Information);
}

// A cancelled command leaves the sheet blank.
void ClearSheet() {
    if (SheetBitmap) ReplaySheetSteps(ClearSheetSteps(), *SheetBitmap);
}

void AnswerSheet(const GivenDate& given, const engine::TDateState& state) {
    if (SheetBitmap) ReplaySheetSteps(MonthSheetSteps(given.month, given.year, state.ResultWeekday), *SheetBitmap);
    CalForm->Label1->setText(Q(MonthSheetTitle(given.month, given.year)));
    CalForm->Sheet->setAccessibleName(Q(MonthSheetReading(given.month, given.year, state.ResultWeekday)));
    CalForm->exec();
}

constexpr DateCommand kWeekdayCommand{EntryPurpose::Query, nullptr, AnswerWeekday};
constexpr DateCommand kDaysCommand{EntryPurpose::Query, nullptr, AnswerDays};
constexpr DateCommand kSheetCommand{EntryPurpose::MonthSheet, ClearSheet, AnswerSheet};

} // namespace

QString DateLineText(int year, int month, int day, int weekday) {
    return QStringLiteral("Сегодня ") + QString::number(day) + Q(engine::MonthNamesGenitive[month]) +
           QString::number(year) + QStringLiteral(" года,") + Q(engine::WeekdayNames[weekday]);
}

std::optional<GreetingBox> FindGreeting(int month, int day, int weekday) {
    for (const GreetingRow& row : kGreetings)
        if (row.holds(month, day, weekday))
            return GreetingBox{QString::fromUtf8(row.text), QString::fromUtf8(row.caption), row.icon};
    return std::nullopt;
}

std::optional<GreetingBox> FindDayGreeting(int year, int month, int day, int weekday) {
    const std::int32_t dayNumber = engine::DayNumber(year, month, day);
    std::optional<GreetingBox> greeting = FindGreeting(month, day, weekday);
    // After 2100 7 January lies in the Nativity fast: the church's Christmas greets instead.
    if (greeting && month == 1 && day == 7 && !engine::ChristmasGreetedOnJanuarySeventh(year)) greeting.reset();
    const QString church = Q(engine::ChurchGreeting(dayNumber));
    if (church.isEmpty()) return greeting;
    // Both in the one box, the table's first.
    if (greeting) greeting->text += QLatin1Char('\r') + church;
    else greeting = GreetingBox{church, QStringLiteral(" Праздники"), BoxIcon::Warning};
    return greeting;
}

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ApplicationTitleText());
    setWindowFlags(platform::ProgramWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint));
    CreateMenu();
    CreateBody();
    CreateToolBar();
    setFixedSize(417, 160 + MainMenu1->sizeHint().height());
    setAccessibleDescription(QStringLiteral("Главное окно календаря"));
    platform::RunGuarded([this] { FormCreate(); });
}

QAction* TMainForm::AddMenuItem(QMenu* menu, const char* name, const QString& caption, const QString& picture,
                                const QKeySequence& shortcut, void (TMainForm::*handler)()) {
    QAction* action = menu->addAction(platform::PictureIcon(picture), caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The keys work from the help window too; a modal window blocks them.
    action->setShortcutContext(Qt::ApplicationShortcut);
    platform::ConnectGuarded(action, &QAction::triggered, this, handler);
    return action;
}

void TMainForm::CreateMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    File1 = MainMenu1->addMenu(QStringLiteral("&Выбор"));
    File1->setObjectName(QStringLiteral("File1"));
    Week1 = AddMenuItem(File1, "Week1", QStringLiteral("&Дни недели..."), QStringLiteral("week"), {}, &TMainForm::Week1Click);
    Days1 = AddMenuItem(File1, "Days1", QStringLiteral("Д&ни..."), QStringLiteral("days"), {}, &TMainForm::Days1Click);
    Cal1 = AddMenuItem(File1, "Cal1", QStringLiteral("&Календарик..."), QStringLiteral("cal"), {}, &TMainForm::Cal1Click);
    Today1 = AddMenuItem(File1, "Today1", QStringLiteral("&О сегодняшнем дне"), QStringLiteral("today"), {},
                         &TMainForm::Today1Click);
    Easter1 = AddMenuItem(File1, "Easter1", QStringLiteral("&Пасха и праздники..."), QStringLiteral("easter"), {},
                          &TMainForm::Easter1Click);
    Style1 = AddMenuItem(File1, "Style1", QStringLiteral("&Старый и новый стиль..."), QStringLiteral("style"), {},
                         &TMainForm::Style1Click);
    Year1 = AddMenuItem(File1, "Year1", QStringLiteral("Календарь на &год..."), QStringLiteral("cal"), {},
                        &TMainForm::Year1Click);
    Ics1 = AddMenuItem(File1, "Ics1", QStringLiteral("&Экспорт в iCalendar..."), QStringLiteral("easter"), {},
                       &TMainForm::Ics1Click);
    Repl1 = AddMenuItem(File1, "Repl1", QStringLiteral("&Реплика дня"), QStringLiteral("repl"), {}, &TMainForm::Repl1Click);
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = AddMenuItem(File1, "Exit1", QStringLiteral("&Выход"), QStringLiteral("exit"), QKeySequence(Qt::Key_F10),
                        &TMainForm::Exit1Click);

    Help1 = MainMenu1->addMenu(QStringLiteral("&Помощь"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Contents1 = AddMenuItem(Help1, "Contents1", QStringLiteral("&Содержание"), QStringLiteral("help"),
                            QKeySequence(Qt::Key_F1), &TMainForm::Contents1Click);
    Help1->addSeparator()->setObjectName(QStringLiteral("N2"));
    About1 = AddMenuItem(Help1, "About1", QStringLiteral("&О программе..."), QStringLiteral("about"),
                         QKeySequence(Qt::CTRL | Qt::Key_F1), &TMainForm::About1Click);
    Home1 = AddMenuItem(Help1, "Home1", QStringLiteral("&Домашняя страница"), QStringLiteral("home"),
                        QKeySequence(Qt::SHIFT | Qt::Key_F1), &TMainForm::Home1Click);
    N3 = AddMenuItem(Help1, "N3", QStringLiteral("О&ткрытка!"), QStringLiteral("card"), QKeySequence(Qt::CTRL | Qt::Key_C),
                     &TMainForm::N3Click);
}

QToolButton* TMainForm::AddSpeedButton(const char* name, int left, int width, const QString& hint,
                                       const QString& picture, void (TMainForm::*handler)()) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 2, width, 22);
    button->setAutoRaise(true);
    button->setIcon(platform::PictureIcon(picture));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAccessibleDescription(hint);
    button->setFocusPolicy(Qt::NoFocus);
    platform::ConnectGuarded(button, &QToolButton::clicked, this, handler);
    return button;
}

void TMainForm::CreateToolBar() {
    ToolBar1 = new QWidget(centralWidget());
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, 417, 33);
    SetAccessibleRole(ToolBar1, QAccessible::ToolBar);
    ToolBar1->setAccessibleName(QStringLiteral("Панель инструментов"));
    // Separators: thin etched lines in the middle of their slots.
    auto separator = [this](const char* name, int left, int width) {
        auto* line = new QFrame(ToolBar1);
        line->setObjectName(QLatin1String(name));
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        line->setGeometry(left + width / 2 - 1, 2, 2, 22);
        MarkDecoration(line);
    };
    separator("ToolButton1", 0, 8);
    SpeedButton1 = AddSpeedButton("SpeedButton1", 8, 25, QStringLiteral("Дни недели..."), QStringLiteral("week"),
                                  &TMainForm::Week1Click);
    SpeedButton2 = AddSpeedButton("SpeedButton2", 33, 25, QStringLiteral("Дни..."), QStringLiteral("days"),
                                  &TMainForm::Days1Click);
    CalButton = AddSpeedButton("CalButton", 58, 25, QStringLiteral("Календарик..."), QStringLiteral("cal"),
                               &TMainForm::Cal1Click);
    separator("ToolButton3", 83, 8);
    ExitButton = AddSpeedButton("ExitButton", 91, 25, QStringLiteral("Выход"), QStringLiteral("exit_tool"),
                                &TMainForm::Exit1Click);
    ExitButton->setIconSize(QSize(19, 18));
    SpeedButton3 = AddSpeedButton("SpeedButton3", 337, 23, QStringLiteral("Послать открытку!"), QStringLiteral("card"),
                                  &TMainForm::N3Click);
    HelpButton = AddSpeedButton("HelpButton", 360, 25, QStringLiteral("Помощь"), QStringLiteral("help"),
                                &TMainForm::Contents1Click);
    HelpButton->setCursor(Qt::WhatsThisCursor);
    AboutButton = AddSpeedButton("AboutButton", 385, 25, QStringLiteral("О программе..."), QStringLiteral("about"),
                                 &TMainForm::About1Click);
    AboutButton->setCursor(Qt::WhatsThisCursor);
    auto* wide = new QWidget(ToolBar1);
    wide->setObjectName(QStringLiteral("ToolButton2"));
    wide->setGeometry(116, 2, 221, 22);
    MarkDecoration(wide);
    ToolBar1->raise();
}

void TMainForm::CreateBody() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(417, 160);
    // The window's controls are drawn in the dialog face; the menu bar stays
    // outside, in the desktop's face, the one its drop-down menus have.
    client->setFont(platform::DialogFont());
    setCentralWidget(client);

    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setGeometry(0, 33, 417, 127);
    Bevel2 = new QFrame(client);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel2->setGeometry(8, 40, 401, 113);
    MarkDecoration(Bevel1);
    MarkDecoration(Bevel2);

    Label1 = new QLabel(QStringLiteral("Добро пожаловать в Календарь!"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont welcome = platform::SerifFont(21);
    welcome.setItalic(true);
    Label1->setFont(welcome);
    PlaceLabel(Label1, 48, 64, 321, 23);
    platform::SetTextColor(Label1, Qt::blue);
    Label1->setToolTip(QStringLiteral("Привет!"));
    Label1->setAccessibleDescription(QStringLiteral("Привет!"));

    // One face for letters and figures: the bold Times-like face, whose
    // figures stand on the line at the height of the capitals.
    QFont dateFont = platform::SerifFont(17);
    dateFont.setBold(true);
    DateLabel = new QLabel(client);
    DateLabel->setFont(dateFont);
    DateLabel->setObjectName(QStringLiteral("DateLabel"));
    PlaceLabel(DateLabel, 16, 112, 385, 17);
    DateLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    platform::SetTextColor(DateLabel, Qt::red);
    DateLabel->setToolTip(QStringLiteral("Текущая дата"));
    DateLabel->setAccessibleDescription(QStringLiteral("Текущая дата"));

    DateTimer = new QTimer(this);
    DateTimer->setObjectName(QStringLiteral("DateTimer"));
    DateTimer->setSingleShot(true);
    // A coarse timer may wake a little early, before the day it waits for.
    DateTimer->setTimerType(Qt::PreciseTimer);
    connect(DateTimer, &QTimer::timeout, this, &TMainForm::DateTimerTick);
}

namespace {

// Every month sheet begins by clearing the whole bitmap in the window colour,
// so its pixels are not needed before that: it starts black, in zeroed memory
// that the system hands out untouched, and start-up does not write 300 KB
// (1.2 MB at double density) of pixels that no one looks at.
std::unique_ptr<QImage> BlankSheet(QSize size) {
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    void* pixels = std::calloc(size_t(size.height()), size_t(bytesPerLine));
    if (!pixels) throw std::bad_alloc();
    return std::make_unique<QImage>(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine,
                                    QImage::Format_RGB32, [](void* memory) { std::free(memory); }, pixels);
}

} // namespace

void TMainForm::FormCreate() {
    platform::SeedRandomFromClock();
    almanac::FillAlmanac();
    // Drawn at the screen's pixel density, so the sheet stays sharp on a
    // high-density screen; its coordinates stay logical pixels.
    const qreal ratio = qApp->devicePixelRatio();
    SheetBitmap = BlankSheet(QSize(SheetWidth, SheetHeight) * ratio);
    SheetBitmap->setDevicePixelRatio(ratio);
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
        ShowMessageBox(greeting->text, greeting->caption, greeting->icon);
}

void TMainForm::ArmDateTimer() {
    // Armed for the start of the next day, but never for more than a minute:
    // a machine that slept through midnight, or a clock set by hand, is seen
    // within a minute of it. A wake that finds the awaited day not begun yet
    // (a clock set back, or one that stands still) waits a few seconds at
    // least, so that the timer never spins, whatever the clock does.
    constexpr qint64 kLongestWait = 60 * 1000;
    constexpr qint64 kRetryWait = 5 * 1000;
    const platform::NextDay next = platform::NextDayStart();
    qint64 wait = std::min(next.msecsAway, kLongestWait);
    if (next.start == awaitedDayStart_) wait = std::max(wait, kRetryWait);
    awaitedDayStart_ = next.msecsAway <= kLongestWait ? next.start : QDateTime();
    DateTimer->start(int(wait));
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
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) QCoreApplication::quit();
}

void TMainForm::FormClose() { SheetBitmap.reset(); }

void TMainForm::Week1Click() { RunDateCommand(kWeekdayCommand); }

void TMainForm::Days1Click() { RunDateCommand(kDaysCommand); }

void TMainForm::Cal1Click() { RunDateCommand(kSheetCommand); }

void TMainForm::Today1Click() {
    const platform::Today today = platform::ReadClock();
    const int month = today.month;
    const int day = today.day;
    QString text = QStringLiteral("Именинники: ") + Q(almanac::NameDayText(month, day)) + QLatin1Char('\r') +
                   Q(almanac::EventText(month, day));
    const std::string church = engine::ChurchDayLine(engine::DayNumber(today.year, month, day));
    if (!church.empty()) text += QLatin1Char('\r') + Q(church);
    ShowMessageBox(text, QStringLiteral(" Сегодня"), BoxIcon::Information);
}

namespace {

// A window of its own, brought back and to the front: shown, restored if the
// user had minimised it, raised and made active.
void Present(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// Where a window of its own first opens: beside the main window where the
// screen has room for it (right, left, below), else where it covers the least
// of it, and never over the main window's menu bar.
void PlaceBeside(QWidget* window, const QMainWindow* main) {
    const QScreen* screen = main->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect owner = main->frameGeometry();
    // The frame is not known before the first showing: the main window's own
    // margins stand in for it, or, while the window manager has not told them
    // yet, a title bar and thin borders.
    QMargins frame(main->geometry().left() - owner.left(), main->geometry().top() - owner.top(),
                   owner.right() - main->geometry().right(), owner.bottom() - main->geometry().bottom());
    if (frame.isNull() && QGuiApplication::platformName() == QLatin1String("xcb")) frame = QMargins(4, 30, 4, 4);
    // Its own size once its layout has set it (a window of fixed size takes it then).
    if (window->layout()) window->layout()->activate();
    QSize size = window->size().grownBy(frame);
    constexpr int gap = 8;
    const QPoint tries[] = {{owner.right() + 1 + gap, owner.top()},
                            {owner.left() - gap - size.width(), owner.top()},
                            {owner.left(), owner.bottom() + 1 + gap}};
    QRect place;
    for (const QPoint& at : tries)
        if (room.contains(QRect(at, size))) {
            place = QRect(at, size);
            break;
        }
    if (place.isNull()) {
        // No room beside it: below the menu bar, inside the screen as far as
        // it goes; a window that can be made shorter is, to fit there.
        const int menuBottom = main->mapToGlobal(QPoint(0, main->menuWidget() ? main->menuWidget()->geometry().bottom() : 0)).y();
        const int below = room.bottom() - menuBottom;
        if (size.height() > below && window->minimumHeight() < window->maximumHeight()) {
            window->resize(window->width(), std::max(window->minimumSizeHint().height(), below - frame.top() - frame.bottom()));
            size = window->size().grownBy(frame);
        }
        QPoint at(owner.right() + 1 + gap, menuBottom + 1);
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width() + 1)));
        at.setY(std::clamp(at.y(), std::min(menuBottom + 1, room.bottom()), std::max(menuBottom + 1, room.bottom() - size.height() + 1)));
        place = QRect(at, size);
    }
    // Before its first showing a window is placed by its client area, its
    // frame being unknown yet: the frame then reaches out by the margins.
    window->move(place.topLeft() + QPoint(frame.left(), frame.top()));
}

// The first showing of a window of its own places it beside the main window;
// after that it stays where the user put it.
void PresentBeside(QWidget* window, const QMainWindow* main) {
    if (!window->testAttribute(Qt::WA_Moved)) PlaceBeside(window, main);
    Present(window);
}

} // namespace

TMainForm::~TMainForm() {
    delete EasterForm;
    delete StyleForm;
    delete YearForm;
}

void TMainForm::Ics1Click() {
    ExportToIcs(this, platform::ReadClock().year);
}

void TMainForm::Easter1Click() {
    const platform::Today today = platform::ReadClock();
    if (!EasterWindow()->isVisible()) EasterForm->ShowYear(today.year);
    PresentBeside(EasterForm, this);
}

TEasterForm* TMainForm::EasterWindow() {
    if (!EasterForm) EasterForm = new TEasterForm;
    return EasterForm;
}

void TMainForm::Year1Click() {
    const platform::Today today = platform::ReadClock();
    if (!YearWindow()->isVisible()) YearForm->ShowToday(engine::DayNumber(today.year, today.month, today.day));
    PresentBeside(YearForm, this);
}

TYearForm* TMainForm::YearWindow() {
    if (!YearForm) YearForm = new TYearForm;
    return YearForm;
}

void TMainForm::Style1Click() {
    const platform::Today today = platform::ReadClock();
    if (!StyleWindow()->isVisible()) StyleForm->ShowDay(engine::DayNumber(today.year, today.month, today.day));
    PresentBeside(StyleForm, this);
}

TStyleForm* TMainForm::StyleWindow() {
    if (!StyleForm) StyleForm = new TStyleForm;
    return StyleForm;
}

void TMainForm::Repl1Click() { RepBox->exec(); }

void TMainForm::Exit1Click() { close(); }

void TMainForm::Contents1Click() { Present(HelpBox); }

void TMainForm::About1Click() { AboutBox->exec(); }

void TMainForm::Home1Click() { AboutBox->Label5Click(); }

void TMainForm::N3Click() { platform::OpenAddress(Q(settings::PostcardPage)); }
