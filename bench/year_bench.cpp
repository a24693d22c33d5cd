// tarvel-year-bench: how long the year window takes to open the first time
// in a started program (its command run: the window built, filled, shown and
// painted once) and to turn a year (Page Down, the grid repainted), on the
// platform chosen by QT_QPA_PLATFORM. Goals: opening within 100 ms, a year
// within 16 ms (one frame at 60 Hz). Exits 1 when a goal is missed.
#include "MainUnit.h"
#include "Program.h"
#include "YearUnit.h"
#include "platform/Clock.h"
#include "platform/ErrorHandler.h"
#include "platform/MessageBox.h"

#include <QDir>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    // The program as started: its windows, the main one shown and painted.
    QDir::setCurrent(QStringLiteral(TARVEL_DATA_DIR));
    platform::SetClockForTesting(QDate(2027, 5, 3));
    platform::SetMessageBoxHandler([](const QString&, const QString&, platform::BoxIcon) {});
    PrepareApplication();
    const ProgramWindows windows;
    MainForm->show();
    MainForm->repaint();
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    MainForm->Year1Click();
    TYearForm* form = MainForm->YearForm;
    form->Grid->repaint();
    QApplication::processEvents();
    const double open = timer.nsecsElapsed() / 1e6;

    std::vector<double> steps;
    for (int i = 0; i < 200; ++i) {
        timer.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(form->Grid, &press);
        form->Grid->repaint();
        steps.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(steps.begin(), steps.end());
    std::printf("open the first time: %.1f ms (goal 100 ms)\n", open);
    std::printf("turn a year: median %.2f ms, 95th percentile %.2f ms, slowest %.2f ms (goal 16 ms)\n",
                steps[steps.size() / 2], steps[steps.size() * 95 / 100], steps.back());
    return open <= 100 && steps[steps.size() * 95 / 100] <= 16 ? 0 : 1;
}
