// Draws pictures of every window of the calendar, from the real program with
// its clock fixed to Saturday 14 December 2024:
//   tarvel-shots OUTDIR DATADIR [SUFFIX]
// DATADIR holds Repl.dat. The pictures are the windows' client areas, named
// for the window with SUFFIX before ".png" (main-dark.png for "-dark"); the
// palette is the desktop's, so a dark theme gives the dark pictures.
#include "AboutUnit.h"
#include "CalUnit.h"
#include "EasterUnit.h"
#include "YearUnit.h"
#include "HelpUnit.h"
#include "IcsUnit.h"
#include "MainUnit.h"
#include "PrnUnit.h"
#include "Program.h"
#include "RepUnit.h"
#include "StyleUnit.h"
#include "platform/Clock.h"
#include "platform/ErrorHandler.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QStyle>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

struct Box {
    QString text, caption;
    platform::BoxIcon icon{};
};

bool Save(QWidget* window, const QString& path) {
    window->show();
    QApplication::processEvents();
    const bool saved = window->grab().save(path);
    window->hide();
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: tarvel-shots OUTDIR DATADIR [SUFFIX]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString suffix = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    struct {
        const QDir& dir;
        const QString& suffix;
        QString filePath(const char* name) const {
            return dir.filePath(QString::fromLatin1(name).replace(QStringLiteral(".png"), suffix + QStringLiteral(".png")));
        }
    } out{dir, suffix};
    PrepareApplication();
    platform::SetClockForTesting(QDate(2024, 12, 14));
    platform::SetRandomSeedForTesting(3u);
    Box last;
    platform::SetMessageBoxHandler([&](const QString& t, const QString& c, platform::BoxIcon i) { last = {t, c, i}; });
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    const ProgramWindows windows;
    bool ok = true;

    ok &= Save(MainForm, out.filePath("main.png"));

    CalBox->DayEdit->setText(QStringLiteral("1"));
    CalBox->MonthBox->setCurrentIndex(2);
    CalBox->YearEdit->setText(QStringLiteral("2000"));
    ok &= Save(CalBox, out.filePath("dialog.png"));

    // The weekday query, answered by the real command.
    QTimer::singleShot(0, [] { CalBox->OkButton->click(); });
    MainForm->Week1Click();
    auto answer = platform::MakeMessageBox(last.text, last.caption, last.icon);
    ok &= Save(answer.get(), out.filePath("answer.png"));

    // The month sheet of December 2024, drawn by the real command; the
    // picture is taken while the sheet window is up, which ends its showing.
    const QString sheet = out.filePath("sheet.png");
    QTimer::singleShot(0, [&] {
        CalBox->MonthBox->setCurrentIndex(11);
        CalBox->YearEdit->setText(QStringLiteral("2024"));
        CalBox->OkButton->click();
        QTimer::singleShot(0, [&] { ok &= Save(CalForm, sheet); });
    });
    MainForm->Cal1Click();

    // The dialog as the month sheet asks for a month: no day, the focus on the
    // month list and marked.
    const QString sheetDialog = out.filePath("sheet-dialog.png");
    QTimer::singleShot(0, [&] {
        const bool saved = CalBox->grab().save(sheetDialog);
        ok &= saved;
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(sheetDialog));
        CalBox->BitBtn1->click();
    });
    MainForm->Cal1Click();

    MainForm->Today1Click();
    auto today = platform::MakeMessageBox(last.text, last.caption, last.icon);
    ok &= Save(today.get(), out.filePath("today.png"));

    ok &= Save(RepBox, out.filePath("line.png"));
    ok &= Save(AboutBox, out.filePath("about.png"));
    ok &= Save(HelpBox, out.filePath("help.png"));

    ok &= Save(MainForm->File1, out.filePath("menu.png"));

    // The church calendar's two windows, opened by their commands.
    MainForm->Easter1Click();
    ok &= Save(MainForm->EasterForm, out.filePath("easter.png"));
    MainForm->EasterForm->ShowYear(1918);
    ok &= Save(MainForm->EasterForm, out.filePath("easter-1918.png"));
    MainForm->Style1Click();
    ok &= Save(MainForm->StyleForm, out.filePath("style.png"));

    // The year at a glance, opened on today with its card.
    MainForm->Year1Click();
    ok &= Save(MainForm->YearForm, out.filePath("year.png"));

    // The iCalendar export's range dialog, as the menu opens it.
    TIcsBox ics(2024, MainForm);
    ics.show();
    ok &= Save(&ics, out.filePath("ics.png"));
    return ok ? 0 : 1;
}
