// Every window of the program, in one list: the checks that must hold for
// each window (palette, accessibility, window flags, faces) walk this list.
// It is made of the windows made at start-up (Program) and of the windows
// the main window's commands open (MainCommands), so a window added to
// either is checked with no test edited.
#pragma once

#include <vector>

class QWidget;

struct ProgramWindow {
    const char* name;   // the instance name, also the window's object name
    QWidget* (*open)(); // the window, made as its command makes it when it is made on first use
};

// The start-up windows in the order they are created, then the commands'
// windows in the order of the menus; the program's windows must exist.
const std::vector<ProgramWindow>& WindowList();
