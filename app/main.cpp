// The program's entry: sets the title, creates the six windows in their order
// (each window's creation handler runs before the next window exists) and runs
// the message loop until the main window closes.
#include "AboutUnit.h"
#include "CalUnit.h"
#include "HelpUnit.h"
#include "MainUnit.h"
#include "PrnUnit.h"
#include "RepUnit.h"
#include "Resources.h"
#include "platform/Application.h"
#include "platform/ErrorHandler.h"

#include <memory>

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    RegisterProgramResources();
    platform::SetApplicationTitle(ApplicationTitleText());
    QApplication::setApplicationName(QStringLiteral("tarvel-calendar"));
    QApplication::setDesktopFileName(QStringLiteral("tarvel-calendar"));
    QApplication::setQuitOnLastWindowClosed(false);

    auto mainForm = std::make_unique<TMainForm>();
    MainForm = mainForm.get();
    auto calBox = std::make_unique<TCalBox>();
    CalBox = calBox.get();
    auto aboutBox = std::make_unique<TAboutBox>();
    AboutBox = aboutBox.get();
    auto calForm = std::make_unique<TCalForm>();
    CalForm = calForm.get();
    auto helpBox = std::make_unique<THelpBox>();
    HelpBox = helpBox.get();
    auto repBox = std::make_unique<TRepBox>();
    RepBox = repBox.get();

    MainForm->show();
    return QApplication::exec();
}
