// The program's entry: prepares the application, creates the six windows and
// runs the message loop until the main window closes.
#include "MainUnit.h"
#include "Program.h"
#include "platform/ErrorHandler.h"

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    PrepareApplication();
    const ProgramWindows windows;
    MainForm->show();
    return QApplication::exec();
}
