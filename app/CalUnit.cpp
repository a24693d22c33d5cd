#include "CalUnit.h"

#include "Accessibility.h"
#include "Text.h"
#include "TrimmedPaste.h"
#include "engine/CalendarRules.h"
#include "engine/DateState.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using engine::DateState;

std::int32_t EntryStatus = 0;
TCalBox* CalBox = nullptr;

namespace {

int HexDigit(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
    return -1;
}

int DecimalDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1; }

} // namespace

ParsedInteger ParseFieldInteger(const QString& text) {
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length && text.at(i) == QLatin1Char(' ')) ++i;

    bool negative = false;
    bool hex = false;
    if (i < length) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('-') || c == QLatin1Char('+')) {
            negative = c == QLatin1Char('-');
            ++i;
        } else if (c == QLatin1Char('$') || c == QLatin1Char('x') || c == QLatin1Char('X')) {
            hex = true;
            ++i;
        } else if (c == QLatin1Char('0') && i + 1 < length &&
                   (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
            hex = true;
            i += 2;
        }
    }

    // At least one digit, then digits to the end. The value grows in 64 bits
    // and saturates, so a long pasted text cannot overflow.
    const int base = hex ? 16 : 10;
    std::int64_t value = 0;
    qsizetype digits = 0;
    for (; i < length; ++i) {
        const int digit = hex ? HexDigit(text.at(i)) : DecimalDigit(text.at(i));
        if (digit < 0) break;
        value = std::min<std::int64_t>(value * base + digit, INT32_MAX);
        ++digits;
    }
    const auto accepted = static_cast<std::int32_t>(value);
    if (digits == 0 || i < length) return {accepted, static_cast<int>(std::min<qsizetype>(i + 1, INT32_MAX))};
    return {negative ? -accepted : accepted, 0};
}

std::int32_t ValidateEntry(const ParsedInteger& year, std::int32_t month, const ParsedInteger& day) {
    std::int32_t status = EntryAccepted;
    const bool converted = year.errorPosition == 0 && day.errorPosition == 0;
    if (!converted || !engine::IsValidDate(year.value, month, day.value)) status = EntryInvalid;
    // The gap test comes last and looks at the stored values, whatever came before.
    if (engine::IsInSwitchGap(year.value, month, day.value)) status = EntryInSwitchGap;
    return status;
}

TCalBox::TCalBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CalBox"));
    setWindowTitle(QStringLiteral("Календарь"));
    setWindowFlags(platform::FixedSizeWindowFlags(Qt::Dialog));
    setFont(platform::DialogFont());
    setFixedSize(336, 154);
    move(262, 170);
    CreateControls();
    platform::RunGuarded([this] { FormCreate(); });
}

void TCalBox::CreateControls() {
    auto label = [this](const char* name, const QString& text, QRect geometry) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken); // a plain lowered box, one line a side
    Bevel1->setGeometry(8, 8, 321, 137);
    MarkDecoration(Bevel1);
    setAccessibleDescription(QStringLiteral("Ввод даты: число, месяц и год"));
    Label1 = label("Label1", QStringLiteral("Число"), {32, 16, 32, 13});
    Label3 = label("Label3", QStringLiteral("Месяц"), {144, 16, 33, 13});
    Label2 = label("Label2", QStringLiteral("Год"), {272, 16, 18, 13});

    DayEdit = new QLineEdit(this);
    DayEdit->setObjectName(QStringLiteral("DayEdit"));
    DayEdit->setGeometry(24, 40, 49, 21);
    DayEdit->setMaxLength(2);
    DayEdit->setAccessibleName(QStringLiteral("Число"));
    DayEdit->setAccessibleDescription(QStringLiteral("День месяца, от 1 до 31"));

    MonthBox = new QComboBox(this);
    MonthBox->setObjectName(QStringLiteral("MonthBox"));
    MonthBox->setGeometry(112, 40, 105, 21);
    MonthBox->setEditable(false);
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(Q(engine::MonthNames[m]));
    MonthBox->setCurrentIndex(-1);
    MonthBox->setAccessibleName(QStringLiteral("Месяц"));
    MonthBox->setAccessibleDescription(QStringLiteral("Месяц даты"));

    YearEdit = new QLineEdit(this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setGeometry(256, 40, 57, 21);
    YearEdit->setMaxLength(5);
    YearEdit->setAccessibleName(QStringLiteral("Год"));
    YearEdit->setAccessibleDescription(QStringLiteral("Год, от 0 до 99999"));

    OkButton = new QPushButton(platform::PictureIcon(QStringLiteral("ok")), QStringLiteral("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(56, 96, 75, 25);
    // Enter presses OK while the focus is in a field, and a button that has the focus.
    OkButton->setDefault(true);
    OkButton->setAccessibleDescription(QStringLiteral("Принять дату"));
    platform::ConnectGuarded(OkButton, &QPushButton::clicked, this, &TCalBox::OkButtonClick);

    BitBtn1 = new QPushButton(platform::PictureIcon(QStringLiteral("cancel")), QStringLiteral("Отмена"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(200, 96, 75, 25);
    BitBtn1->setAccessibleDescription(QStringLiteral("Закрыть окно, ничего не вычисляя"));
    platform::ConnectGuarded(BitBtn1, &QPushButton::clicked, this, &TCalBox::CancButtonClick);

    // Enter in the month list presses OK, as in the fields. Some desktop
    // styles open the list on Enter; the list opens with Space, F4 or
    // Alt+Down there as everywhere.
    MonthBox->installEventFilter(this);

    // A pasted date loses its blanks before the fields' length applies.
    TrimPastes(DayEdit);
    TrimPastes(YearEdit);

    setTabOrder(DayEdit, MonthBox);
    setTabOrder(MonthBox, YearEdit);
    setTabOrder(YearEdit, OkButton);
    setTabOrder(OkButton, BitBtn1);
}

void TCalBox::ShowDayField(bool shown) {
    DayEdit->setVisible(shown);
    Label1->setVisible(shown);
}

bool TCalBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MonthBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            OkButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCalBox::FormCreate() {
    // A start whose clock was outside the calendar's years left no defaults:
    // the dialog then starts from January with an empty year.
    if (DateState.DefaultMonth < 1 || DateState.DefaultMonth > 12) {
        MonthBox->setCurrentIndex(0);
        return;
    }
    YearEdit->setText(QString::number(DateState.DefaultYear));
    MonthBox->setCurrentIndex(DateState.DefaultMonth - 1);
}

void TCalBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TCalBox::FormShow() {
    EntryStatus = EntryCancelled;
    // The first field that is shown takes the focus, and its mark shows at
    // once, as after a Tab: the user sees where typing goes.
    if (DayEdit->isVisible()) DayEdit->setFocus(Qt::TabFocusReason);
    else MonthBox->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void TCalBox::OkButtonClick() {
    EntryStatus = EntryAccepted;
    const ParsedInteger year = ParseFieldInteger(YearEdit->text());
    DateState.EntryYear = year.value;
    const ParsedInteger day = ParseFieldInteger(DayEdit->text());
    DateState.EntryDay = day.value;
    DateState.EntryMonth = MonthBox->currentIndex() + 1;
    EntryStatus = ValidateEntry(year, DateState.EntryMonth, day);
    accept();
}

void TCalBox::CancButtonClick() {
    EntryStatus = EntryCancelled;
    reject();
}
