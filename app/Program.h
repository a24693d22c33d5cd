// Start-up: the application title and the six windows, created in their
// order, each window's creation handler running before the next one exists.
#pragma once

#include <memory>

class TMainForm;
class TCalBox;
class TAboutBox;
class TCalForm;
class THelpBox;
class TRepBox;

class ProgramWindows {
public:
    // Creates MainForm, CalBox, AboutBox, CalForm, HelpBox and RepBox.
    ProgramWindows();
    // Destroys them in reverse order and clears the instance pointers.
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

private:
    std::unique_ptr<TMainForm> mainForm_;
    std::unique_ptr<TCalBox> calBox_;
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<TCalForm> calForm_;
    std::unique_ptr<THelpBox> helpBox_;
    std::unique_ptr<TRepBox> repBox_;
};

// Sets the application's title and registers its pictures; call once, after
// the application object exists.
void PrepareApplication();
