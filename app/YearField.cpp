#include "YearField.h"

#include "TrimmedPaste.h"
#include "core/Parsers.h"
#include "engine/CalendarRules.h"
#include "platform/ErrorHandler.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace {

// Longer than any year with blanks around it: a text past this is no year,
// and a paste of it is refused as it comes, leaving the field as it was.
constexpr qsizetype kLongestText = 32;

} // namespace

TYearField::TYearField(const QString& caption, QWidget* parent) : QSpinBox(parent), caption_(caption) {
    setRange(engine::MinYear, engine::MaxYear);
    // The value changes only when the user leaves the year there, not at each digit.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setAccessibleName(caption);
    description_ = QStringLiteral("%1, от %2 до %3").arg(caption).arg(engine::MinYear).arg(engine::MaxYear);
    setAccessibleDescription(description_);
    // A paste past what the text can hold would reach validate() already cut
    // (10 MB of blanks before a year, cut to blanks alone, emptied the field):
    // it is refused whole instead.
    RefuseLongPastes(this);
}

QString TYearField::RefusalText() const {
    return QStringLiteral("%1: введите число от %2 до %3.").arg(caption_).arg(engine::MinYear).arg(engine::MaxYear);
}

QValidator::State TYearField::validate(QString& input, int& pos) const {
    // A pasted year loses the blanks around it before anything else looks at it.
    const QString trimmed = input.trimmed();
    if (trimmed.size() > kLongestText) return QValidator::Invalid;
    if (trimmed.size() != input.size()) {
        qsizetype leading = 0;
        while (leading < input.size() && input[leading].isSpace()) ++leading;
        pos = int(std::clamp<qsizetype>(pos - leading, 0, trimmed.size()));
        input = trimmed;
    }
    // Anything else stands in the field until the user leaves it there: then
    // it is taken, or refused with a message (the spin box alone would only
    // stop the key, and say nothing).
    const std::optional<int> year = ParseYearText(input);
    return year && *year >= minimum() && *year <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

int TYearField::valueFromText(const QString& text) const { return ParseYearText(text).value_or(value()); }

// No quiet correction: a text that names no year is refused by Commit.
void TYearField::fixup(QString&) const {}

bool TYearField::Commit() {
    const std::optional<int> year = ParseYearText(lineEdit()->text());
    if (!year || *year < minimum() || *year > maximum()) {
        setAccessibleDescription(RefusalText());
        emit refused(RefusalText());
        return false;
    }
    setAccessibleDescription(description_);
    setValue(*year);
    // The same year leaves the value as it was; the text is written again all the same.
    lineEdit()->setText(textFromValue(*year));
    emit accepted();
    return true;
}

bool TYearField::Typing() const { return lineEdit()->text() != textFromValue(value()); }

void TYearField::stepBy(int steps) {
    // A step goes from the year as typed, not from the one shown before it.
    if (!Commit()) return;
    QSpinBox::stepBy(steps);
    selectAll();
}

void TYearField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Commit()) selectAll();
        event->accept();
        return;
    // A page is a year here, as in the window's list: back and forth.
    case Qt::Key_PageUp:
        stepBy(-1);
        event->accept();
        return;
    case Qt::Key_PageDown:
        stepBy(1);
        event->accept();
        return;
    default:
        QSpinBox::keyPressEvent(event);
    }
}

void TYearField::focusInEvent(QFocusEvent* event) {
    QSpinBox::focusInEvent(event);
    // Typing replaces the year; a click puts the cursor where the user pointed.
    if (event->reason() != Qt::MouseFocusReason) selectAll();
}

void TYearField::focusOutEvent(QFocusEvent* event) {
    // Leaving the field takes what was typed; a refusal is told and the year
    // shown comes back into the field.
    if (Typing()) Commit();
    QSpinBox::focusOutEvent(event);
}

namespace {

QToolButton* YearArrow(QWidget* window, const char* name, Qt::ArrowType type, const QString& text) {
    auto* button = new QToolButton(window);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(type);
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A refusal beside the field, said at once by a screen reader, as a dialog's
// warning would be; an empty text takes the message away.
void TellBeside(QLabel* message, const QString& text) {
    message->setText(text);
    message->setAccessibleName(text);
    message->setVisible(!text.isEmpty());
    if (text.isEmpty()) return;
    QAccessibleEvent alert(message, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace

TYearRow::TYearRow(QWidget* window, const char* fieldName) {
    PrevButton = YearArrow(window, "PrevButton", Qt::LeftArrow, QStringLiteral("Предыдущий год"));
    NextButton = YearArrow(window, "NextButton", Qt::RightArrow, QStringLiteral("Следующий год"));
    Caption = new QLabel(QStringLiteral("&Год:"), window);
    Field = new TYearField(QStringLiteral("Год"), window);
    Field->setObjectName(QLatin1String(fieldName));
    Caption->setBuddy(Field);
    TYearField* field = Field;
    QObject::connect(PrevButton, &QToolButton::clicked, field, [field] { platform::RunGuarded([field] { field->stepBy(-1); }); });
    QObject::connect(NextButton, &QToolButton::clicked, field, [field] { platform::RunGuarded([field] { field->stepBy(1); }); });

    Message = new QLabel(window);
    Message->setObjectName(QStringLiteral("YearMessage"));
    Message->setWordWrap(true);
    Message->hide();
    QLabel* message = Message;
    QObject::connect(Field, &TYearField::refused, Message, [message](const QString& text) { TellBeside(message, text); });
    QObject::connect(Field, &TYearField::accepted, Message, [message] { TellBeside(message, {}); });
}

TYearRow::~TYearRow() {
    // The window is going: its own part is gone, its children not yet. The
    // field, losing the focus then, would take a year still typed and tell
    // the window, whose handlers would run on what is left of it.
    Field->blockSignals(true);
}

QHBoxLayout* TYearRow::Controls() const {
    auto* row = new QHBoxLayout;
    row->addWidget(Caption);
    row->addWidget(PrevButton);
    row->addWidget(Field);
    row->addWidget(NextButton);
    return row;
}

void TYearRow::ShowYear(std::int32_t year) {
    {
        const QSignalBlocker quiet(Field);
        Field->setValue(year);
    }
    PrevButton->setEnabled(year > engine::MinYear);
    NextButton->setEnabled(year < engine::MaxYear);
    TellBeside(Message, {});
}
