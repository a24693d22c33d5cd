#include "AppFixture.h"

#include "CalUnit.h"
#include "engine/DateState.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void PrepareTestApplication() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    PrepareApplication();
}

ModalScript::ModalScript() { qApp->installEventFilter(this); }
ModalScript::~ModalScript() { qApp->removeEventFilter(this); }

bool ModalScript::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isModal()) {
            shown.append(dialog->objectName());
            if (steps_.empty()) {
                ++unexpected_;
                QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
            } else {
                Step step = std::move(steps_.front());
                steps_.pop_front();
                QTimer::singleShot(0, dialog, [dialog, step] { step(dialog); });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

AppFixture::AppFixture(QDate today, std::optional<std::uint32_t> seed) {
    PrepareTestApplication();
    platform::SetClockForTesting(today);
    platform::SetRandomSeedForTesting(seed);
    platform::SetMessageBoxHandler([this](const QString& text, const QString& caption, platform::BoxIcon icon) {
        boxes.append({text, caption, icon});
    });
    engine::DateState = {};
    EntryStatus = 0;
    windows_ = std::make_unique<ProgramWindows>();
}

AppFixture::~AppFixture() {
    windows_.reset();
    platform::SetMessageBoxHandler({});
    platform::SetClockForTesting({});
    platform::SetRandomSeedForTesting(std::nullopt);
}

namespace {
void Retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}
} // namespace

ModalScript::Step EnterDate(const QString& day, int monthIndex, const QString& year) {
    return [=](QWidget*) {
        if (CalBox->DayEdit->isVisible()) Retype(CalBox->DayEdit, day);
        CalBox->MonthBox->setCurrentIndex(monthIndex);
        Retype(CalBox->YearEdit, year);
        QTest::mouseClick(CalBox->OkButton, Qt::LeftButton);
    };
}

ModalScript::Step PressCancel() {
    return [](QWidget*) { QTest::mouseClick(CalBox->BitBtn1, Qt::LeftButton); };
}

ModalScript::Step PressEscape() {
    return [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); };
}
