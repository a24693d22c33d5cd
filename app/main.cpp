// The program's entry: a command line with arguments of ours runs without a
// window and ends; otherwise (none, or only Qt's -session, -style, ...,
// which the application object takes) it prepares the application, creates
// the six windows and runs the message loop until the main window closes.
#include "MainUnit.h"
#include "Program.h"
#include "core/CommandLine.h"
#include "platform/ErrorHandler.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = RunCommandLine(argc, argv)) return *status;
    platform::TApplication application(argc, argv);
    PrepareApplication();
    const ProgramWindows windows;
    MainForm->show();
    return QApplication::exec();
}
