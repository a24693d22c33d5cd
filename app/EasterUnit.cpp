#include "EasterUnit.h"

#include "CopyKeys.h"
#include "Messages.h"
#include "YearField.h"
#include "core/Parsers.h"
#include "core/Text.h"
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "engine/RussianWords.h"
#include "platform/Desktop.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using engine::CivilDate;
using engine::FeastOccurrence;

namespace {

QString DayAndMonth(const CivilDate& date) {
    return Q(engine::DayMonthText(date.day, date.month));
}

// "12 апреля, воскресенье", with the year when it is not the year shown.
QString ShownDate(std::int32_t dayNumber, std::int32_t shownYear, bool withYear) {
    const CivilDate date = engine::DateFromDayNumber(dayNumber);
    QString text = withYear || date.year != shownYear ? Q(engine::FullDateText(date)) : DayAndMonth(date);
    return text + QStringLiteral(", ") + Q(engine::WeekdayName(engine::WeekdayOfNumber(dayNumber)));
}

// One line of the list: the date, or the first and the last day, then the name.
QString OccurrenceLine(const FeastOccurrence& o, std::int32_t shownYear, bool withYear) {
    QString dates = ShownDate(o.first, shownYear, withYear);
    if (o.last != o.first) dates += QStringLiteral(" – ") + ShownDate(o.last, shownYear, withYear);
    return dates + QStringLiteral(" — ") + Q(o.rule->name);
}

// What the dates cannot show: a feast the year does not hold, and one it holds twice.
QStringList YearNotes(std::int32_t year, const std::vector<FeastOccurrence>& list) {
    QStringList notes;
    const std::vector<int> counts = engine::OccurrenceCounts(list);
    const auto& rules = engine::FeastRules();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const engine::FeastRule& rule = rules[i];
        const QString name = QStringLiteral("«") + Q(rule.name) + QStringLiteral("»");
        if (counts[i] == 0) {
            // Taken out by the lag: the year's own feast falls in the next civil year.
            const std::int32_t day = engine::ChurchDayNumber(rule.first, year);
            notes << QStringLiteral("В %1 году нет: %2 — %3 %4 приходится на %5.")
                         .arg(year)
                         .arg(name, Q(engine::FullDateText(engine::JulianDateOf(day))), Q(engine::OldStyle),
                              Q(engine::FullDateText(engine::DateFromDayNumber(day))));
        } else if (counts[i] == 2 && rule.kind == engine::FeastKind::Feast) {
            QStringList dates;
            for (const FeastOccurrence& o : list)
                if (o.rule == &rule) dates << DayAndMonth(engine::DateFromDayNumber(o.first));
            notes << QStringLiteral("В %1 году дважды: %2 — %3.").arg(year).arg(name, dates.join(QStringLiteral(" и ")));
        }
    }
    return notes;
}

} // namespace

TEasterForm::TEasterForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EasterForm"));
    setWindowTitle(QStringLiteral("Пасха и праздники"));
    // A window of its own, in the desktop's font: it neither stays above the
    // main window nor goes down with it.
    setWindowFlags(platform::ProgramWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint,
                                                platform::WindowSize::Resizable));
    setAccessibleDescription(QStringLiteral("Пасха, праздники и посты года"));
    CreateControls();
    new TCopyKeys(this, [this] { platform::CopyText(CopiedText()); });
    // The list would scroll by a page: here the page is the year, as in the field.
    FeastList->installEventFilter(this);
    resize(520, 480);
}

void TEasterForm::CreateControls() {
    auto arrow = [this](const char* name, Qt::ArrowType type, const QString& text) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setArrowType(type);
        button->setToolTip(text);
        button->setAccessibleName(text);
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    PrevButton = arrow("PrevButton", Qt::LeftArrow, QStringLiteral("Предыдущий год"));
    NextButton = arrow("NextButton", Qt::RightArrow, QStringLiteral("Следующий год"));
    connect(PrevButton, &QToolButton::clicked, this, [this] { platform::RunGuarded([this] { StepYear(-1); }); });
    connect(NextButton, &QToolButton::clicked, this, [this] { platform::RunGuarded([this] { StepYear(1); }); });

    auto* yearLabel = new QLabel(QStringLiteral("&Год:"), this);
    YearEdit = new TYearField(QStringLiteral("Год"), this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    yearLabel->setBuddy(YearEdit);
    connect(YearEdit, &QSpinBox::valueChanged, this, [this](int year) {
        if (year != year_) platform::RunGuarded([this, year] { ShowYear(year); });
    });
    connect(YearEdit, &TYearField::refused, this, &TEasterForm::ShowYearMessage);
    connect(YearEdit, &TYearField::accepted, this, [this] { ShowYearMessage({}); });
    YearMessage = new QLabel(this);
    YearMessage->setObjectName(QStringLiteral("YearMessage"));
    YearMessage->setWordWrap(true);
    YearMessage->hide();

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    QFont title = font();
    title.setBold(true);
    TitleLabel->setFont(title);

    FeastList = new QListWidget(this);
    FeastList->setObjectName(QStringLiteral("FeastList"));
    FeastList->setAccessibleName(QStringLiteral("Праздники и посты"));
    // Rows are chosen as in any list, to be copied (Ctrl+C or the list's menu).
    FeastList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FeastList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FeastList, &QWidget::customContextMenuRequested, this, &TEasterForm::ListMenu);

    NoteLabel = new QLabel(this);
    NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
    NoteLabel->setWordWrap(true);
    NoteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    CloseButton = new QPushButton(QStringLiteral("&Закрыть"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // Enter belongs to the year field: it must not close the window.
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(yearLabel);
    top->addWidget(PrevButton);
    top->addWidget(YearEdit);
    top->addWidget(NextButton);
    top->addSpacing(12);
    top->addWidget(TitleLabel, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(CloseButton);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(YearMessage);
    column->addWidget(FeastList, 1);
    column->addWidget(NoteLabel);
    column->addLayout(bottom);
    // As the eye reads the window: ◀, the year, ▶, the list, Закрыть.
    setTabOrder(PrevButton, YearEdit);
    setTabOrder(YearEdit, NextButton);
    setTabOrder(NextButton, FeastList);
    setTabOrder(FeastList, CloseButton);
}

void TEasterForm::ShowYear(std::int32_t year) {
    year_ = year;
    YearEdit->setValue(year);
    ShowYearMessage({});
    PrevButton->setEnabled(year > engine::MinYear);
    NextButton->setEnabled(year < engine::MaxYear);
    const QString title = QStringLiteral("Праздники и посты %1 года").arg(year);
    TitleLabel->setText(title);
    FeastList->setAccessibleDescription(title);
    FeastList->clear();
    copyLines_ = QStringList{title};
    const std::vector<FeastOccurrence> list = engine::FeastsOfCivilYear(year);
    for (const FeastOccurrence& o : list) {
        FeastList->addItem(OccurrenceLine(o, year, false));
        copyLines_ << OccurrenceLine(o, year, true);
    }
    const QStringList notes = YearNotes(year, list);
    NoteLabel->setText(notes.join(QLatin1Char('\n')));
    NoteLabel->setAccessibleName(notes.join(QLatin1Char(' ')));
    NoteLabel->setVisible(!notes.isEmpty());
    copyLines_ << notes;
    // A screen reader hears the new year's list, not only a changed field.
    QAccessibleEvent changed(FeastList, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString TEasterForm::ListText() const { return copyLines_.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

QString TEasterForm::CopiedText() const {
    QStringList rows;
    for (int row = 0; row < FeastList->count(); ++row)
        if (FeastList->item(row)->isSelected()) rows << copyLines_.value(row + 1);
    return rows.isEmpty() ? ListText() : rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TEasterForm::ListMenu(const QPoint& at) {
    QMenu menu(this);
    QAction* selected = menu.addAction(QStringLiteral("&Копировать выделенное"));
    selected->setShortcut(QKeySequence::Copy);
    selected->setEnabled(!FeastList->selectedItems().isEmpty());
    connect(selected, &QAction::triggered, this, [this] { platform::CopyText(CopiedText()); });
    QAction* all = menu.addAction(QStringLiteral("Копировать &всё"));
    connect(all, &QAction::triggered, this, [this] { platform::CopyText(ListText()); });
    menu.exec(FeastList->viewport()->mapToGlobal(at));
}

void TEasterForm::ShowYearMessage(const QString& message) {
    if (message == YearMessage->text()) return;
    YearMessage->setText(message);
    YearMessage->setAccessibleName(message);
    YearMessage->setVisible(!message.isEmpty());
    if (message.isEmpty()) return;
    // Said at once by a screen reader, as a dialog's warning would be.
    QAccessibleEvent alert(YearMessage, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The field steps from the year as typed, or refuses it.
void TEasterForm::StepYear(std::int32_t step) { YearEdit->stepBy(step); }

bool TEasterForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == FeastList && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TEasterForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        const std::int32_t step = event->key() == Qt::Key_PageUp ? -1 : 1;
        platform::RunGuarded([this, step] { StepYear(step); });
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TEasterForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Opened, the window waits for a year: typing replaces the one shown.
    YearEdit->setFocus(Qt::ActiveWindowFocusReason);
    YearEdit->selectAll();
}
