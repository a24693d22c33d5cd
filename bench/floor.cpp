// The floor of the start-up benchmark: the least a Qt Widgets program needs to
// show a window of the calendar's main window's shape. A menu bar with two
// menus, a row of tool buttons, two labels on a framed client area, the same
// fixed size. No pictures, no own fonts, no other windows, no files read:
// whatever the calendar spends beyond this is its own.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr int kClientWidth = 417;
constexpr int kClientHeight = 160;

void AddMenus(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    QMenu* first = bar->addMenu(QStringLiteral("&Выбор"));
    for (const char* caption : {"&Первый...", "&Второй...", "&Третий...", "&Четвёртый", "&Пятый"})
        first->addAction(QString::fromUtf8(caption));
    first->addSeparator();
    first->addAction(QStringLiteral("&Выход"), qApp, &QApplication::quit);

    QMenu* second = bar->addMenu(QStringLiteral("&Помощь"));
    second->addAction(QStringLiteral("&Содержание"));
    second->addSeparator();
    second->addAction(QStringLiteral("&О программе..."));
}

void AddToolRow(QWidget* client) {
    auto* row = new QWidget(client);
    row->setGeometry(0, 0, kClientWidth, 33);
    // Seven buttons where the calendar's toolbar has its seven.
    const int lefts[] = {8, 33, 58, 91, 337, 360, 385};
    int number = 1;
    for (const int left : lefts) {
        auto* button = new QToolButton(row);
        button->setGeometry(left, 2, 25, 22);
        button->setAutoRaise(true);
        button->setText(QString::number(number++));
        button->setFocusPolicy(Qt::NoFocus);
    }
}

void AddBody(QWidget* client) {
    auto* panel = new QFrame(client);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 33, kClientWidth, 127);

    auto* title = new QLabel(QStringLiteral("Добро пожаловать!"), client);
    title->setGeometry(48, 64, 321, 23);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* line = new QLabel(QStringLiteral("Сегодня"), client);
    line->setGeometry(16, 112, 385, 17);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("tarvel-floor"));
    AddMenus(window);

    auto* client = new QWidget(&window);
    client->setFixedSize(kClientWidth, kClientHeight);
    window.setCentralWidget(client);
    AddBody(client);
    AddToolRow(client);

    window.setFixedSize(kClientWidth, kClientHeight + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
