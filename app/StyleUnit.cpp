#include "StyleUnit.h"

#include "CopyKeys.h"
#include "core/Parsers.h"
#include "core/Text.h"
#include "engine/CalendarRules.h"
#include "engine/ChurchCalendar.h"
#include "engine/RussianWords.h"
#include "engine/DayNumber.h"
#include "platform/Desktop.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

using engine::CivilDate;

namespace {

const QString kOldStyle = Q(engine::OldStyle);
const QString kNewStyle = Q(engine::NewStyle);

// "новый стиль позже на 13 дней".
QString DifferenceText(std::int32_t lag) {
    if (lag == 0) return QStringLiteral("даты по старому и новому стилю совпадают");
    const std::int32_t days = std::abs(lag);
    return QStringLiteral("новый стиль %1 на %2 %3")
        .arg(lag > 0 ? QStringLiteral("позже") : QStringLiteral("раньше"))
        .arg(days)
        .arg(Q(engine::DaysWord(days)));
}

bool InRange(const CivilDate& date) { return date.year >= engine::MinYear && date.year <= engine::MaxYear; }

// A date in its side's fields, when it is one of that side's calendar.
std::optional<CivilDate> ReadSide(const TStyleForm::Side& side, bool (*valid)(std::int32_t, std::int32_t, std::int32_t)) {
    const ParsedInteger day = ParseFieldInteger(side.DayEdit->text());
    const ParsedInteger year = ParseFieldInteger(side.YearEdit->text());
    const std::int32_t month = side.MonthBox->currentIndex() + 1;
    if (day.errorPosition != 0 || year.errorPosition != 0 || !valid(year.value, month, day.value)) return std::nullopt;
    return CivilDate{year.value, month, day.value};
}

void FillSide(const TStyleForm::Side& side, const CivilDate& date) {
    side.DayEdit->setText(QString::number(date.day));
    side.MonthBox->setCurrentIndex(date.month - 1);
    side.YearEdit->setText(QString::number(date.year));
}

void ClearSide(const TStyleForm::Side& side) {
    side.DayEdit->clear();
    side.MonthBox->setCurrentIndex(-1);
    side.YearEdit->clear();
}

} // namespace

TStyleForm::TStyleForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StyleForm"));
    setWindowTitle(QStringLiteral("Старый и новый стиль"));
    setWindowFlags(platform::ProgramWindowFlags(Qt::Dialog));
    setFont(platform::DialogFont());
    setAccessibleDescription(QStringLiteral("Перевод даты со старого стиля на новый и обратно"));

    OldStyle = CreateSide("Old", kOldStyle);
    NewStyle = CreateSide("New", kNewStyle);
    DiffLabel = new QLabel(this);
    DiffLabel->setObjectName(QStringLiteral("DiffLabel"));
    DiffLabel->setAlignment(Qt::AlignCenter);
    DiffLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CloseButton = new QPushButton(QStringLiteral("Закрыть"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* sides = new QHBoxLayout;
    sides->addWidget(OldStyle.box);
    sides->addWidget(NewStyle.box);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(CloseButton);
    auto* column = new QVBoxLayout(this);
    column->addLayout(sides);
    column->addWidget(DiffLabel);
    column->addLayout(bottom);
    column->setSizeConstraint(QLayout::SetFixedSize);

    new TCopyKeys(this, [this] { platform::CopyText(PairText()); });
}

TStyleForm::Side TStyleForm::CreateSide(const char* name, const QString& style) {
    Side side{};
    side.box = new QGroupBox(style, this);
    side.box->setObjectName(QLatin1String(name) + QStringLiteral("Box"));
    auto field = [&](QWidget* w, const char* what, const QString& caption, const QString& description) {
        w->setObjectName(QLatin1String(name) + QLatin1String(what));
        w->setAccessibleName(caption + QLatin1Char(' ') + style);
        w->setAccessibleDescription(description);
    };
    side.DayEdit = new QLineEdit(side.box);
    side.DayEdit->setMaxLength(2);
    side.DayEdit->setFixedWidth(40);
    field(side.DayEdit, "DayEdit", QStringLiteral("Число"), QStringLiteral("День месяца, от 1 до 31"));
    side.MonthBox = new QComboBox(side.box);
    for (int m = 1; m <= 12; ++m) side.MonthBox->addItem(Q(engine::MonthNames[m]));
    field(side.MonthBox, "MonthBox", QStringLiteral("Месяц"), QStringLiteral("Месяц даты"));
    side.YearEdit = new QLineEdit(side.box);
    side.YearEdit->setMaxLength(5);
    side.YearEdit->setFixedWidth(56);
    field(side.YearEdit, "YearEdit", QStringLiteral("Год"), QStringLiteral("Год, от 0 до 99999"));

    auto* grid = new QGridLayout(side.box);
    const QList<std::pair<QString, QWidget*>> columns{
        {QStringLiteral("Число"), side.DayEdit}, {QStringLiteral("Месяц"), side.MonthBox}, {QStringLiteral("Год"), side.YearEdit}};
    for (int c = 0; c < columns.size(); ++c) {
        auto* label = new QLabel(columns[c].first, side.box);
        label->setBuddy(columns[c].second);
        grid->addWidget(label, 0, c, Qt::AlignHCenter);
        grid->addWidget(columns[c].second, 1, c);
    }

    const bool oldSide = style == kOldStyle;
    auto edited = [this, oldSide] {
        if (!updating_) platform::RunGuarded([this, oldSide] { SideEdited(oldSide); });
    };
    connect(side.DayEdit, &QLineEdit::textEdited, this, edited);
    connect(side.YearEdit, &QLineEdit::textEdited, this, edited);
    connect(side.MonthBox, &QComboBox::currentIndexChanged, this, edited);
    return side;
}

void TStyleForm::ShowDay(std::int32_t dayNumber) {
    updating_ = true;
    FillSide(OldStyle, engine::JulianDateOf(dayNumber));
    FillSide(NewStyle, engine::GregorianDateOf(dayNumber));
    updating_ = false;
    day_ = dayNumber;
    SetResult(DifferenceText(engine::StyleLag(dayNumber)));
}

void TStyleForm::SideEdited(bool oldSide) {
    const Side& from = oldSide ? OldStyle : NewStyle;
    const Side& to = oldSide ? NewStyle : OldStyle;
    const std::optional<CivilDate> date =
        ReadSide(from, oldSide ? &engine::IsValidJulianDate : &engine::IsValidGregorianDate);
    updating_ = true;
    day_.reset();
    if (!date) {
        ClearSide(to);
        SetResult(QStringLiteral("Такой даты %1 нет.").arg(oldSide ? kOldStyle : kNewStyle));
    } else {
        const std::int32_t n = oldSide ? engine::JulianDayNumber(date->year, date->month, date->day)
                                       : engine::GregorianDayNumber(date->year, date->month, date->day);
        const CivilDate other = oldSide ? engine::GregorianDateOf(n) : engine::JulianDateOf(n);
        if (InRange(other)) {
            FillSide(to, other);
            day_ = n;
            SetResult(DifferenceText(engine::StyleLag(n)));
        } else {
            ClearSide(to);
            SetResult(QStringLiteral("%1 эта дата %2.")
                          .arg(oldSide ? QStringLiteral("По новому стилю") : QStringLiteral("По старому стилю"),
                               other.year < engine::MinYear ? QStringLiteral("раньше 0 года")
                                                            : QStringLiteral("позже 99999 года")));
        }
    }
    updating_ = false;
}

void TStyleForm::SetResult(const QString& text) {
    DiffLabel->setText(text);
    DiffLabel->setAccessibleName(text);
}

QString TStyleForm::PairText() const {
    if (!day_) return DiffLabel->text();
    return Q(engine::FullDateText(engine::JulianDateOf(*day_))) + QLatin1Char(' ') + kOldStyle + QStringLiteral(" = ") +
           Q(engine::FullDateText(engine::GregorianDateOf(*day_))) + QLatin1Char(' ') + kNewStyle;
}
