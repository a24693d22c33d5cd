#include "HelpUnit.h"

#include "MakerSettings.h"
#include "core/Text.h"
#include "platform/Look.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

THelpBox* HelpBox = nullptr;

namespace {

// Screen readers meet the help window as a window with its title, as they
// meet the dialogs, not as an anonymous filler.
QAccessibleInterface* HelpWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("THelpBox"))
        if (auto* widget = qobject_cast<QWidget*>(object)) return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

QStringList HelpLines() {
    return {
        QStringLiteral("Эту программу можно использовать как "),
        QStringLiteral("универсальный календарь. Она позволяет "),
        QStringLiteral("определить день недели интересующей "),
        QStringLiteral("Вас даты, вычислить количество дней до "),
        QStringLiteral("заданной  Вами  даты,  отобразить "),
        QStringLiteral("календарик на выбранный месяц, а также "),
        QStringLiteral("дать информацию о текущем дне. Вам "),
        QStringLiteral("необходимо лишь численно ввести дату. "),
        QStringLiteral("Номер года может лежать в пределах от "),
        QStringLiteral("0 до 99999. В случае ошибки ввода даты, "),
        QStringLiteral("производится  повторный  запрос. "),
        QStringLiteral("Программа учитывает переход на"),
        QStringLiteral("григорианский календарь 14 (1ст.ст.) "),
        QStringLiteral("февраля 1918 года. При необходимости "),
        QStringLiteral("можно  распечатать  календарик  на "),
        QStringLiteral("нужный месяц."),
        QStringLiteral("«Пасха и праздники» покажет даты "),
        QStringLiteral("Пасхи, праздников и постов любого "),
        QStringLiteral("года, «Старый и новый стиль» "),
        QStringLiteral("переведёт дату со старого стиля "),
        QStringLiteral("на новый и обратно."),
        QStringLiteral("Строка над списком праздников "),
        QStringLiteral("говорит, по какому стилю даты; "),
        QStringLiteral("у неподвижных праздников в скобках "),
        QStringLiteral("дата по старому стилю. Красным — "),
        QStringLiteral("Пасха, двунадесятые и великие "),
        QStringLiteral("праздники, жирным — Пасха и "),
        QStringLiteral("двунадесятые. Посты, сплошные "),
        QStringLiteral("седмицы и дни поминовения усопших "),
        QStringLiteral("идут отдельно. В поле года Enter "),
        QStringLiteral("показывает год, PgUp и PgDn — "),
        QStringLiteral("предыдущий и следующий; Ctrl+C "),
        QStringLiteral("копирует список или пару дат."),
        QStringLiteral("Замечания и предложения шлите сюда: "),
        Q(settings::MakerEmail),
        QString(25, QLatin1Char(' ')),
        QStringLiteral("Удачи Вам! "),
    };
}

THelpBox::THelpBox(QWidget* parent) : QWidget(parent) {
    static const bool accessibleAsWindow = (QAccessible::installFactory(HelpWindowAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    setObjectName(QStringLiteral("HelpBox"));
    setWindowTitle(QStringLiteral("Справка"));
    setWindowFlags(platform::ProgramWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                 Qt::WindowStaysOnTopHint));
    setFont(platform::DialogFont());
    // Taller than the first help by the paragraph on the church calendar's window.
    setFixedSize(227, 517);
    move(275, 132);

    HelpMemo = new QTextEdit(this);
    HelpMemo->setObjectName(QStringLiteral("HelpMemo"));
    HelpMemo->setGeometry(0, 0, 227, 517);
    HelpMemo->setReadOnly(true);
    HelpMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    HelpMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpMemo->setLineWrapMode(QTextEdit::WidgetWidth);
    HelpMemo->setFrameShape(QFrame::NoFrame);
    HelpMemo->setAccessibleName(QStringLiteral("Справка"));
    HelpMemo->setAccessibleDescription(QStringLiteral("Как пользоваться календарём"));
    QPalette palette = HelpMemo->palette();
    palette.setColor(QPalette::Base, platform::InfoColor());
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    HelpMemo->setPalette(palette);
    HelpMemo->setPlainText(HelpLines().join(QLatin1Char('\n')));
    QTextCursor cursor(HelpMemo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    HelpMemo->installEventFilter(this);
}

bool THelpBox::eventFilter(QObject* watched, QEvent* event) {
    // The main window's keys work here as well; but Ctrl+C over selected
    // text copies it, as it does in any text, and is not the postcard command.
    if (watched == HelpMemo && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && HelpMemo->textCursor().hasSelection()) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
