// Start-up: the application title and the six windows, created in their
// order, each window's creation handler running before the next one exists.
#pragma once

#include "WindowList.h"

#include <memory>
#include <vector>

class QWidget;

class ProgramWindows {
public:
    // Creates MainForm, CalBox, AboutBox, CalForm, HelpBox and RepBox.
    ProgramWindows();
    // Destroys them in reverse order and clears the instance pointers.
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

private:
    std::vector<std::unique_ptr<QWidget>> windows_;
};

// The windows ProgramWindows creates, in their order, by instance name.
std::vector<ProgramWindow> StartUpWindows();

// Sets the application's title and registers its pictures; call once, after
// the application object exists.
void PrepareApplication();
