// Every window of the program, in one list: the checks that must hold for
// each window (palette, accessibility, window flags, faces) walk this list,
// so a window added here is checked with no test edited.
#pragma once

#include <vector>

class QWidget;

struct ProgramWindow {
    const char* name;   // the instance name, also the window's object name
    QWidget* (*open)(); // the window, made as its command makes it when it is made on first use
};

// The windows in the order they are created; the program's windows must exist.
const std::vector<ProgramWindow>& WindowList();
