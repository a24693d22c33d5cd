#include "Program.h"

#include "AboutUnit.h"
#include "Accessibility.h"
#include "CalUnit.h"
#include "HelpUnit.h"
#include "MainUnit.h"
#include "PrnUnit.h"
#include "RepUnit.h"
#include "Resources.h"
#include "TarvelIdentity.h"
#include "core/Text.h"
#include "platform/Application.h"
#include "platform/Look.h"
#include "platform/Stacking.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The interface is Russian whatever the desktop's language, so what Qt draws
// by itself (context menus, standard buttons) is Russian too.
void LoadQtTranslations() {
    static QTranslator translator;
    if (translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
}

} // namespace

void PrepareApplication() {
    platform::SetApplicationTitle(ApplicationTitleText());
    QApplication::setApplicationName(Q(identity::BinaryName));
    QApplication::setDesktopFileName(Q(identity::DesktopId));
    // The main window ends the program even while the help window is open.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::KeepOpeningWindowsInFront();
    InstallAccessibleFaces();
    RegisterProgramResources();
    QApplication::setWindowIcon(platform::ApplicationIcon());
    LoadQtTranslations();
}

namespace {

// A window is created into its owner and published under its instance name
// before the next one is created; destroying clears the name first.
template <typename Window, typename... Arguments>
void Create(std::unique_ptr<Window>& owner, Window*& instance, Arguments... arguments) {
    owner = std::make_unique<Window>(arguments...);
    instance = owner.get();
}

template <typename Window>
void Destroy(std::unique_ptr<Window>& owner, Window*& instance) {
    instance = nullptr;
    owner.reset();
}

} // namespace

ProgramWindows::ProgramWindows() {
    // The application's font stays the desktop's throughout: the menus and
    // every message box, the greetings shown while the windows are being
    // created included, are drawn in it.
    Create(mainForm_, MainForm);
    // The dialog starts from the year and month of the day the program started.
    Create(calBox_, CalBox, MainForm->StartState.DefaultYear, MainForm->StartState.DefaultMonth);
    Create(aboutBox_, AboutBox);
    Create(calForm_, CalForm);
    Create(helpBox_, HelpBox);
    Create(repBox_, RepBox);
}

ProgramWindows::~ProgramWindows() {
    Destroy(repBox_, RepBox);
    Destroy(helpBox_, HelpBox);
    Destroy(calForm_, CalForm);
    Destroy(aboutBox_, AboutBox);
    Destroy(calBox_, CalBox);
    Destroy(mainForm_, MainForm);
}
