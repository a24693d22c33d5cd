// The main window's commands, one row each: the menu and the toolbar are
// built from these rows, and the windows the commands open join the list of
// the program's windows from them. A command of a new window is one row.
#pragma once

#include <QKeyCombination>

#include <span>

class QAction;
class QToolButton;
class QWidget;
class TMainForm;

// A command's button on the toolbar: its place, its hint and, where the
// button's picture is not the menu item's, its own.
struct ToolSlot {
    const char* name = nullptr; // none: the command has no button
    int left = 0;
    int width = 0;
    const char* hint = nullptr;
    QToolButton* TMainForm::*button = nullptr;
    const char* picture = nullptr; // none: the menu item's
    int iconWidth = 0, iconHeight = 0; // none: the style's
    bool helpCursor = false; // the pointer of what tells about the program
};

enum class MainMenu { File, Help };

struct MainCommand {
    MainMenu menu;
    const char* separatorBefore; // the name of a line above the item, if any
    const char* name;
    const char* caption;
    const char* picture;
    QKeyCombination shortcut;
    QAction* TMainForm::*action;
    void (TMainForm::*handler)();
    ToolSlot button;
    // The window the command opens, as the command makes it, for the checks
    // that hold for every window; none for a command with no window of its
    // own or whose window is made at start-up.
    const char* windowName = nullptr;
    QWidget* (*window)() = nullptr;
};

// The rows in the order of the menus.
std::span<const MainCommand> MainCommands();

// The menu bar and the toolbar of the window, their items connected to the
// window's handlers.
void CreateMainMenu(TMainForm& form);
void CreateMainToolBar(TMainForm& form);
