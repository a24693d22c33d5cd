#include "EasterUnit.h"

#include "CalUnit.h"
#include "CopyKeys.h"
#include "IcsUnit.h"
#include "Messages.h"
#include "Text.h"
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "platform/Desktop.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using engine::CivilDate;
using engine::FeastOccurrence;

namespace {

QString DayAndMonth(const CivilDate& date) {
    return QString::number(date.day) + Q(engine::MonthNamesGenitive[date.month]).chopped(1);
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
            notes << QStringLiteral("В %1 году нет: %2 — %3 по старому стилю приходится на %4.")
                         .arg(year)
                         .arg(name, Q(engine::FullDateText(engine::JulianDateOf(day))),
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
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::DialogFont());
    setAccessibleDescription(QStringLiteral("Пасха, праздники и посты года"));
    CreateControls();
    new TCopyKeys(this, [this] { platform::CopyText(ListText()); });
    // The field's own keys first: Enter shows the year typed, Page Up and Page Down step.
    YearEdit->installEventFilter(this);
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
    YearEdit = new QLineEdit(this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setMaxLength(5);
    YearEdit->setFixedWidth(64);
    YearEdit->setAccessibleName(QStringLiteral("Год"));
    YearEdit->setAccessibleDescription(QStringLiteral("Год, от 0 до 99999; Enter показывает его праздники"));
    yearLabel->setBuddy(YearEdit);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    QFont title = font();
    title.setBold(true);
    TitleLabel->setFont(title);

    FeastList = new QListWidget(this);
    FeastList->setObjectName(QStringLiteral("FeastList"));
    FeastList->setAccessibleName(QStringLiteral("Праздники и посты"));
    FeastList->setSelectionMode(QAbstractItemView::SingleSelection);

    NoteLabel = new QLabel(this);
    NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
    NoteLabel->setWordWrap(true);
    NoteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The church years as a file for the desktop's calendars, from the year shown.
    IcsButton = new QPushButton(QStringLiteral("Экспорт в iCalendar..."), this);
    IcsButton->setObjectName(QStringLiteral("IcsButton"));
    IcsButton->setAutoDefault(false);
    connect(IcsButton, &QPushButton::clicked, this,
            [this] { platform::RunGuarded([this] { ExportToIcs(this, year_); }); });

    CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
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
    bottom->addWidget(IcsButton);
    bottom->addStretch(1);
    bottom->addWidget(CloseButton);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(FeastList, 1);
    column->addWidget(NoteLabel);
    column->addLayout(bottom);
    setTabOrder(YearEdit, NextButton);
    setTabOrder(NextButton, FeastList);
    setTabOrder(FeastList, IcsButton);
    setTabOrder(IcsButton, CloseButton);
    setTabOrder(CloseButton, PrevButton);
}

void TEasterForm::ShowYear(std::int32_t year) {
    year_ = year;
    YearEdit->setText(QString::number(year));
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
}

QString TEasterForm::ListText() const { return copyLines_.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

void TEasterForm::YearEntered() {
    const ParsedInteger year = ParseFieldInteger(YearEdit->text());
    if (year.errorPosition != 0 || year.value < engine::MinYear || year.value > engine::MaxYear) {
        platform::ShowMessageBox(InvalidDateText(), ErrorCaptionText(), platform::BoxIcon::Error);
        YearEdit->setFocus();
        YearEdit->selectAll();
        return;
    }
    ShowYear(year.value);
}

void TEasterForm::StepYear(std::int32_t step) {
    const std::int32_t year = year_ + step;
    if (year >= engine::MinYear && year <= engine::MaxYear) ShowYear(year);
}

bool TEasterForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == YearEdit && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        platform::RunGuarded([this] { YearEntered(); });
        return true;
    }
    // The list would scroll by a page: here the page is the year.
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
