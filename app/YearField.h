// A year typed into one of this program's own windows: 0..99999, decimal.
// What is typed counts when the user leaves it there: on Enter, on leaving the
// field and before any step. A text that names no year is refused whole,
// with a message that names the field and the range, and the year shown stays.
#pragma once

#include <QSpinBox>

#include <cstdint>

class QHBoxLayout;
class QLabel;
class QToolButton;

class TYearField : public QSpinBox {
    Q_OBJECT
public:
    // The caption is the field's name, as the message and a screen reader say it.
    explicit TYearField(const QString& caption, QWidget* parent = nullptr);

    // Takes the text as typed: the year it names becomes the value (true), or
    // the refusal is told through refused() and the value stays (false).
    bool Commit();
    // What the user is told when the text names no year.
    QString RefusalText() const;
    // Steps from the year as typed; a text that names no year is refused instead.
    void stepBy(int steps) override;
    // Whether the field holds a text typed and not yet taken.
    bool Typing() const;

signals:
    void refused(const QString& message);
    // A year was taken (the same one or another): any refusal is over.
    void accepted();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    QString description_;
};

// The year row of the program's year windows: «&Год:», ◀, the year field, ▶,
// and the message under them that tells what was wrong with a year typed.
// The arrows step from the year as typed, as the field's own keys do. A
// refusal is shown and said at once to a screen reader, each time; it goes
// when a year is taken or shown. The window lays out Controls() and Message
// and follows the field's valueChanged.
class TYearRow {
public:
    // The parts are the window's children; the field gets `fieldName`.
    TYearRow(QWidget* window, const char* fieldName);
    ~TYearRow();
    TYearRow(const TYearRow&) = delete;
    TYearRow& operator=(const TYearRow&) = delete;

    QLabel* Caption;
    QToolButton* PrevButton;
    TYearField* Field;
    QToolButton* NextButton;
    QLabel* Message;

    // Caption, ◀, field and ▶ side by side, in a new layout.
    QHBoxLayout* Controls() const;
    // The year the window shows: in the field (valueChanged is not emitted),
    // ◀ and ▶ only where a year lies that way, no message.
    void ShowYear(std::int32_t year);
};
