#include "HelpUnit.h"

#include "MakerSettings.h"
#include "Text.h"
#include "platform/Look.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

THelpBox* HelpBox = nullptr;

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
        QStringLiteral("Замечания и предложения шлите сюда: "),
        Q(settings::MakerEmail),
        QString(25, QLatin1Char(' ')),
        QStringLiteral("Удачи Вам! "),
    };
}

THelpBox::THelpBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HelpBox"));
    setWindowTitle(QStringLiteral("Справка"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFont(platform::DialogFont());
    setFixedSize(227, 279);
    move(275, 132);

    HelpMemo = new QTextEdit(this);
    HelpMemo->setObjectName(QStringLiteral("HelpMemo"));
    HelpMemo->setGeometry(0, 0, 227, 279);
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
}
