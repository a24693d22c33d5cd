#include "NamesUnit.h"

#include "CopyKeys.h"
#include "MainUnit.h"
#include "SheetUnit.h"
#include "YearUnit.h"
#include "TrimmedPaste.h"
#include "core/Answers.h"
#include "core/Parsers.h"
#include "engine/CalendarRules.h"
#include "engine/DayNumber.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"
#include "platform/Stacking.h"

#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int DayRole = Qt::UserRole;
}

TNamesForm::TNamesForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NamesForm"));
    setWindowTitle(QStringLiteral("Именины по имени"));
    // The list grows with the window, as the feasts' list does.
    setWindowFlags(platform::ProgramWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint,
                                                platform::WindowSize::Resizable));
    setAccessibleDescription(QStringLiteral("Дни именин по имени в выбранном году"));

    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setAccessibleName(QStringLiteral("Имя"));
    NameEdit->setAccessibleDescription(QStringLiteral("Имя в любой его форме: Егор, Юрий, Георгий"));
    auto* completer = new QCompleter(core::AllNameFormsList(), NameEdit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    NameEdit->setCompleter(completer);
    RefuseLongPastes(NameEdit);
    YearEdit = new QLineEdit(this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setAccessibleName(QStringLiteral("Год"));
    YearEdit->setAccessibleDescription(QStringLiteral("Год, от 0 до 99999"));
    YearEdit->setFixedWidth(YearEdit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    RefuseLongPastes(YearEdit);
    auto* nameLabel = new QLabel(QStringLiteral("&Имя:"), this);
    nameLabel->setBuddy(NameEdit);
    auto* yearLabel = new QLabel(QStringLiteral("&Год:"), this);
    yearLabel->setBuddy(YearEdit);
    FormsLabel = new QLabel(this);
    FormsLabel->setObjectName(QStringLiteral("FormsLabel"));
    FormsLabel->setWordWrap(true);
    FormsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    DaysList = new QListWidget(this);
    DaysList->setObjectName(QStringLiteral("DaysList"));
    DaysList->setAccessibleName(QStringLiteral("Дни именин"));
    DaysList->setMinimumWidth(DaysList->fontMetrics().horizontalAdvance(QStringLiteral("30 сентября 99999 года, воскресенье")) + 32);
    auto* daysLabel = new QLabel(QStringLiteral("&Дни именин:"), this);
    daysLabel->setBuddy(DaysList);
    OpenButton = new QPushButton(QStringLiteral("&Открыть в календаре на год"), this);
    OpenButton->setObjectName(QStringLiteral("OpenButton"));
    OpenButton->setAutoDefault(false);
    SheetButton = new QPushButton(QStringLiteral("&Листок"), this);
    SheetButton->setObjectName(QStringLiteral("SheetButton"));
    SheetButton->setAccessibleDescription(QStringLiteral("Открыть выбранный день листком календаря"));
    SheetButton->setAutoDefault(false);
    CloseButton = new QPushButton(QStringLiteral("&Закрыть"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(OpenButton, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { OpenInYear(); }); });
    connect(SheetButton, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { OpenAsSheet(); }); });
    connect(DaysList, &QListWidget::itemActivated, this, [this] { platform::RunGuarded([this] { OpenInYear(); }); });

    auto* fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(NameEdit, 0, 1);
    fields->addWidget(yearLabel, 0, 2);
    fields->addWidget(YearEdit, 0, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(OpenButton);
    bottom->addWidget(SheetButton);
    bottom->addStretch(1);
    bottom->addWidget(CloseButton);
    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addWidget(FormsLabel);
    column->addWidget(daysLabel);
    column->addWidget(DaysList, 1);
    column->addLayout(bottom);

    const auto recount = [this] { platform::RunGuarded([this] { Recount(); }); };
    connect(NameEdit, &QLineEdit::textChanged, this, recount);
    connect(YearEdit, &QLineEdit::textChanged, this, recount);
    new TCopyKeys(this, [this] { platform::CopyText(AnswerText()); });
}

void TNamesForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    NameEdit->setFocus(Qt::ActiveWindowFocusReason);
}

void TNamesForm::ShowYear(std::int32_t year) {
    const QSignalBlocker blockYear(YearEdit);
    YearEdit->setText(QString::number(year));
    Recount();
}

void TNamesForm::Recount() {
    DaysList->clear();
    OpenButton->setEnabled(false);
    SheetButton->setEnabled(false);
    const QString name = NameEdit->text().trimmed();
    if (name.isEmpty()) {
        FormsLabel->setText(QStringLiteral("Введите имя."));
        return;
    }
    const std::optional<int> year = ParseYearText(YearEdit->text());
    if (!year) {
        FormsLabel->setText(QStringLiteral("Год: введите число от %1 до %2.").arg(engine::MinYear).arg(engine::MaxYear));
        return;
    }
    const platform::Result<core::NameDayList> found = core::NameDaysOf(name, *year);
    if (!found) {
        QString problem = found.error();
        FormsLabel->setText(problem.left(1).toUpper() + problem.mid(1) + QLatin1Char('.'));
        return;
    }
    const QStringList others = found->forms.mid(1);
    FormsLabel->setText(others.isEmpty() ? found->name
                                         : QStringLiteral("%1 (%2)").arg(found->name, others.join(QStringLiteral(", "))));
    for (const std::int32_t day : found->days) {
        auto* item = new QListWidgetItem(core::NameDayLine(day), DaysList);
        item->setData(DayRole, day);
    }
    if (found->days.empty()) FormsLabel->setText(FormsLabel->text() + QStringLiteral(": в этом году именин нет."));
    else DaysList->setCurrentRow(0);
    OpenButton->setEnabled(!found->days.empty());
    SheetButton->setEnabled(!found->days.empty());
}

namespace {

std::int32_t TodayNumber() {
    const platform::Today today = platform::ReadClock();
    return engine::DayNumber(today.year, today.month, today.day);
}

} // namespace

std::optional<std::int32_t> TNamesForm::CurrentDay() const {
    const QListWidgetItem* item = DaysList->currentItem();
    if (!item) return std::nullopt;
    return item->data(DayRole).toInt();
}

void TNamesForm::OpenInYear() {
    const std::optional<std::int32_t> day = CurrentDay();
    if (!day) return;
    TYearForm* year = MainForm->YearForm.get();
    if (!year->isVisible()) year->ShowToday(TodayNumber());
    year->SelectDay(*day);
    year->ShowCard();
    platform::PresentBeside(year, MainForm);
}

void TNamesForm::OpenAsSheet() {
    const std::optional<std::int32_t> day = CurrentDay();
    if (!day) return;
    TSheetForm* sheet = MainForm->SheetForm.get();
    sheet->ShowToday(TodayNumber());
    sheet->ShowDay(*day);
    platform::PresentBeside(sheet, MainForm);
}

QString TNamesForm::AnswerText() const {
    QStringList lines{FormsLabel->text()};
    for (int i = 0; i < DaysList->count(); ++i) lines << DaysList->item(i)->text();
    return lines.join(QLatin1Char('\n'));
}
