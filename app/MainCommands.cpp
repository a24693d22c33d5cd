#include "MainCommands.h"

#include "Accessibility.h"
#include "IcsUnit.h"
#include "MainUnit.h"
#include "EasterUnit.h"
#include "StyleUnit.h"
#include "BetweenUnit.h"
#include "NamesUnit.h"
#include "SheetUnit.h"
#include "YearUnit.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr QKeyCombination kNoKey = QKeyCombination::fromCombined(0);

// The export's box is made afresh by every export, with the main window as
// its owner; the checks meet one made the same way, kept until the main
// window goes.
QWidget* IcsBoxAsTheCommandMakesIt() {
    if (auto* box = MainForm->findChild<TIcsBox*>(QStringLiteral("IcsBox"), Qt::FindDirectChildrenOnly)) return box;
    return new TIcsBox(MainForm->StartState.TodayYear, MainForm);
}

using F = TMainForm;
using M = MainMenu;

const auto kCommands = std::to_array<MainCommand>({
    {M::File, nullptr, "Week1", "&Дни недели...", "week", kNoKey, &F::Week1, &F::Week1Click,
     {"SpeedButton1", 8, 25, "Дни недели...", &F::SpeedButton1}},
    {M::File, nullptr, "Days1", "Д&ни...", "days", kNoKey, &F::Days1, &F::Days1Click,
     {"SpeedButton2", 33, 25, "Дни...", &F::SpeedButton2}},
    {M::File, nullptr, "Cal1", "&Календарик...", "cal", kNoKey, &F::Cal1, &F::Cal1Click,
     {"CalButton", 58, 25, "Календарик...", &F::CalButton}},
    {M::File, nullptr, "Today1", "&О сегодняшнем дне", "today", kNoKey, &F::Today1, &F::Today1Click, {}},
    {M::File, nullptr, "Easter1", "&Пасха и праздники...", "easter", kNoKey, &F::Easter1, &F::Easter1Click, {},
     "EasterForm", [] { return static_cast<QWidget*>(MainForm->EasterForm.get()); }},
    {M::File, nullptr, "Style1", "&Старый и новый стиль...", "style", kNoKey, &F::Style1, &F::Style1Click, {},
     "StyleForm", [] { return static_cast<QWidget*>(MainForm->StyleForm.get()); }},
    {M::File, nullptr, "Year1", "Календарь на &год...", "cal", kNoKey, &F::Year1, &F::Year1Click, {},
     "YearForm", [] { return static_cast<QWidget*>(MainForm->YearForm.get()); }},
    {M::File, nullptr, "Between1", "&Между датами...", "days", kNoKey, &F::Between1, &F::Between1Click, {},
     "BetweenForm", [] { return static_cast<QWidget*>(MainForm->BetweenForm.get()); }},
    {M::File, nullptr, "Names1", "&Именины по имени...", "today", kNoKey, &F::Names1, &F::Names1Click, {},
     "NamesForm", [] { return static_cast<QWidget*>(MainForm->NamesForm.get()); }},
    {M::File, nullptr, "Sheet1", "&Листок календаря...", "cal", kNoKey, &F::Sheet1, &F::Sheet1Click, {},
     "SheetForm", [] { return static_cast<QWidget*>(MainForm->SheetForm.get()); }},
    {M::File, nullptr, "Ics1", "&Экспорт в iCalendar...", "easter", kNoKey, &F::Ics1, &F::Ics1Click, {},
     "IcsBox", IcsBoxAsTheCommandMakesIt},
    {M::File, nullptr, "Repl1", "&Реплика дня", "repl", kNoKey, &F::Repl1, &F::Repl1Click, {}},
    {M::File, "N1", "Exit1", "&Выход", "exit", Qt::Key_F10, &F::Exit1, &F::Exit1Click,
     {"ExitButton", 91, 25, "Выход", &F::ExitButton, "exit_tool", 19, 18}},
    {M::Help, nullptr, "Contents1", "&Содержание", "help", Qt::Key_F1, &F::Contents1, &F::Contents1Click,
     {"HelpButton", 360, 25, "Помощь", &F::HelpButton, nullptr, 0, 0, true}},
    {M::Help, "N2", "About1", "&О программе...", "about", Qt::CTRL | Qt::Key_F1, &F::About1, &F::About1Click,
     {"AboutButton", 385, 25, "О программе...", &F::AboutButton, nullptr, 0, 0, true}},
    {M::Help, nullptr, "Home1", "&Домашняя страница", "home", Qt::SHIFT | Qt::Key_F1, &F::Home1, &F::Home1Click, {}},
    {M::Help, nullptr, "N3", "О&ткрытка!", "card", Qt::CTRL | Qt::Key_C, &F::N3, &F::N3Click,
     {"SpeedButton3", 337, 23, "Послать открытку!", &F::SpeedButton3}},
});

// The toolbar's slots that hold no button: thin etched lines between groups,
// and the blank stretch between the date commands and the help.
struct ToolGap {
    const char* name;
    int left;
    int width;
    bool line;
};

constexpr ToolGap kToolGaps[] = {
    {"ToolButton1", 0, 8, true},
    {"ToolButton3", 83, 8, true},
    {"ToolButton2", 116, 221, false},
};

QAction* AddMenuItem(TMainForm& form, QMenu* menu, const MainCommand& command) {
    QAction* action = menu->addAction(platform::PictureIcon(QLatin1String(command.picture)),
                                      QString::fromUtf8(command.caption));
    action->setObjectName(QLatin1String(command.name));
    action->setShortcut(QKeySequence(command.shortcut));
    // The keys work from the help window too; a modal window blocks them.
    action->setShortcutContext(Qt::ApplicationShortcut);
    platform::ConnectGuarded(action, &QAction::triggered, &form, command.handler);
    return action;
}

void AddToolButton(TMainForm& form, const MainCommand& command) {
    const ToolSlot& slot = command.button;
    const QString hint = QString::fromUtf8(slot.hint);
    auto* button = new QToolButton(form.ToolBar1);
    button->setObjectName(QLatin1String(slot.name));
    button->setGeometry(slot.left, 2, slot.width, 22);
    button->setAutoRaise(true);
    button->setIcon(platform::PictureIcon(QLatin1String(slot.picture ? slot.picture : command.picture)));
    if (slot.iconWidth > 0) button->setIconSize(QSize(slot.iconWidth, slot.iconHeight));
    if (slot.helpCursor) button->setCursor(Qt::WhatsThisCursor);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAccessibleDescription(hint);
    button->setFocusPolicy(Qt::NoFocus);
    platform::ConnectGuarded(button, &QToolButton::clicked, &form, command.handler);
    form.*slot.button = button;
}

void AddToolGap(QWidget* bar, const ToolGap& gap) {
    QWidget* filler;
    if (gap.line) {
        // A separator is a thin etched line in the middle of its slot.
        auto* line = new QFrame(bar);
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        line->setGeometry(gap.left + gap.width / 2 - 1, 2, 2, 22);
        filler = line;
    } else {
        filler = new QWidget(bar);
        filler->setGeometry(gap.left, 2, gap.width, 22);
    }
    filler->setObjectName(QLatin1String(gap.name));
    MarkDecoration(filler);
}

} // namespace

std::span<const MainCommand> MainCommands() { return kCommands; }

void CreateMainMenu(TMainForm& form) {
    form.MainMenu1 = new QMenuBar(&form);
    form.MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    form.setMenuBar(form.MainMenu1);
    form.File1 = form.MainMenu1->addMenu(QStringLiteral("&Выбор"));
    form.File1->setObjectName(QStringLiteral("File1"));
    form.Help1 = form.MainMenu1->addMenu(QStringLiteral("&Помощь"));
    form.Help1->setObjectName(QStringLiteral("Help1"));
    for (const MainCommand& command : kCommands) {
        QMenu* menu = command.menu == MainMenu::File ? form.File1 : form.Help1;
        if (command.separatorBefore) menu->addSeparator()->setObjectName(QLatin1String(command.separatorBefore));
        form.*command.action = AddMenuItem(form, menu, command);
    }
}

void CreateMainToolBar(TMainForm& form) {
    form.ToolBar1 = new QWidget(form.centralWidget());
    form.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    form.ToolBar1->setGeometry(0, 0, 417, 33);
    SetAccessibleRole(form.ToolBar1, QAccessible::ToolBar);
    form.ToolBar1->setAccessibleName(QStringLiteral("Панель инструментов"));
    // Made from left to right, the order in which a screen reader meets them.
    struct Slot {
        int left;
        const MainCommand* command;
        const ToolGap* gap;
    };
    std::vector<Slot> places;
    for (const MainCommand& command : kCommands)
        if (command.button.name) places.push_back({command.button.left, &command, nullptr});
    for (const ToolGap& gap : kToolGaps) places.push_back({gap.left, nullptr, &gap});
    std::sort(places.begin(), places.end(), [](const Slot& a, const Slot& b) { return a.left < b.left; });
    for (const Slot& place : places) {
        if (place.command) AddToolButton(form, *place.command);
        else AddToolGap(form.ToolBar1, *place.gap);
    }
    form.ToolBar1->raise();
}
