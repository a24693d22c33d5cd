#include "Program.h"

#include "AboutUnit.h"
#include "CalUnit.h"
#include "HelpUnit.h"
#include "MainUnit.h"
#include "PrnUnit.h"
#include "RepUnit.h"
#include "Resources.h"
#include "platform/Application.h"
#include "platform/Look.h"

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
    QApplication::setApplicationName(QStringLiteral("tarvel-calendar"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.TarvelCalendar"));
    // The main window ends the program even while the help window is open.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterProgramResources();
    QApplication::setWindowIcon(platform::ApplicationIcon());
    LoadQtTranslations();
}

ProgramWindows::ProgramWindows() {
    mainForm_ = std::make_unique<TMainForm>();
    MainForm = mainForm_.get();
    calBox_ = std::make_unique<TCalBox>();
    CalBox = calBox_.get();
    aboutBox_ = std::make_unique<TAboutBox>();
    AboutBox = aboutBox_.get();
    calForm_ = std::make_unique<TCalForm>();
    CalForm = calForm_.get();
    helpBox_ = std::make_unique<THelpBox>();
    HelpBox = helpBox_.get();
    repBox_ = std::make_unique<TRepBox>();
    RepBox = repBox_.get();
}

ProgramWindows::~ProgramWindows() {
    RepBox = nullptr;
    repBox_.reset();
    HelpBox = nullptr;
    helpBox_.reset();
    CalForm = nullptr;
    calForm_.reset();
    AboutBox = nullptr;
    aboutBox_.reset();
    CalBox = nullptr;
    calBox_.reset();
    MainForm = nullptr;
    mainForm_.reset();
}
