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
    platform::KeepWindowsOnScreen();
    InstallAccessibleFaces();
    RegisterProgramResources();
    QApplication::setWindowIcon(platform::ApplicationIcon());
    LoadQtTranslations();
}

namespace {

// A window made at start-up: it is created and published under its instance
// name before the next one is created; destroying clears the name first.
struct StartUpWindow {
    const char* name;
    QWidget* (*create)();
    QWidget* (*instance)();
    void (*forget)();
};

template <auto& Instance>
constexpr StartUpWindow Published(const char* name, QWidget* (*create)()) {
    return {name, create, [] { return static_cast<QWidget*>(Instance); }, [] { Instance = nullptr; }};
}

// The application's font stays the desktop's throughout: the menus and every
// message box, the greetings shown while the windows are being created
// included, are drawn in it.
const StartUpWindow kStartUpWindows[] = {
    Published<MainForm>("MainForm", []() -> QWidget* { return MainForm = new TMainForm; }),
    // The dialog starts from the year and month of the day the program started.
    Published<CalBox>("CalBox", []() -> QWidget* {
        return CalBox = new TCalBox(MainForm->StartState.DefaultYear, MainForm->StartState.DefaultMonth);
    }),
    Published<AboutBox>("AboutBox", []() -> QWidget* { return AboutBox = new TAboutBox; }),
    Published<CalForm>("CalForm", []() -> QWidget* { return CalForm = new TCalForm; }),
    Published<HelpBox>("HelpBox", []() -> QWidget* { return HelpBox = new THelpBox; }),
    Published<RepBox>("RepBox", []() -> QWidget* { return RepBox = new TRepBox; }),
};

} // namespace

ProgramWindows::ProgramWindows() {
    for (const StartUpWindow& window : kStartUpWindows) windows_.emplace_back(window.create());
}

ProgramWindows::~ProgramWindows() {
    for (std::size_t i = windows_.size(); i-- > 0;) {
        kStartUpWindows[i].forget();
        windows_[i].reset();
    }
}

std::vector<ProgramWindow> StartUpWindows() {
    std::vector<ProgramWindow> windows;
    for (const StartUpWindow& window : kStartUpWindows) windows.push_back({window.name, window.instance});
    return windows;
}
