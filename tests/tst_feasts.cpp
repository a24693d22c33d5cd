// The windows of the church calendar through the real program: the feasts of
// a year, the old and new style converter, the feasts in «О сегодняшнем дне».
#include "AppFixture.h"
#include "UrlCatcher.h"

#include "EasterUnit.h"
#include "MainUnit.h"
#include "StyleUnit.h"
#include "platform/ErrorHandler.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

QStringList ListRows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    TypeText(field, text);
}

void ShowMainWindow() {
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
}

TEasterForm* OpenEaster() {
    MainForm->Easter1->trigger();
    return MainForm->EasterForm;
}

TStyleForm* OpenStyle() {
    MainForm->Style1->trigger();
    return MainForm->StyleForm;
}

QString SideText(const TStyleForm::Side& side) {
    return side.DayEdit->text() + QLatin1Char(' ') + side.MonthBox->currentText() + QLatin1Char(' ') +
           side.YearEdit->text();
}

} // namespace

class TestFeasts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepareTestApplication(); }
    void menuItems();
    void windowsBuiltWhenFirstAsked();
    void yearList();
    void yearKeys_data();
    void yearKeys();
    void yearNotes_data();
    void yearNotes();
    void badYear_data();
    void badYear();
    void copyTheList();
    void closeKeys_data();
    void closeKeys();
    void converterOpensOnToday_data();
    void converterOpensOnToday();
    void converterSides_data();
    void converterSides();
    void converterFieldsNamed();
    void copyThePair();
    void todayLine_data();
    void todayLine();
};

void TestFeasts::menuItems() {
    AppFixture app(QDate(2026, 12, 16));
    const QList<QAction*> items = MainForm->File1->actions();
    const qsizetype today = items.indexOf(MainForm->Today1);
    QCOMPARE(items.value(today + 1), MainForm->Easter1);
    QCOMPARE(items.value(today + 2), MainForm->Style1);
    QCOMPARE(MainForm->Easter1->text(), QStringLiteral("&Пасха и праздники..."));
    QCOMPARE(MainForm->Style1->text(), QStringLiteral("&Старый и новый стиль..."));
    // Each item of the menu has an Alt letter of its own.
    QStringList letters;
    for (const QAction* item : items) {
        if (item->isSeparator()) continue;
        const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
        QVERIFY2(amp >= 0, qPrintable(item->text()));
        const QString letter = item->text().mid(amp + 1, 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
        letters << letter;
    }
    // The toolbar keeps its buttons.
    QCOMPARE(MainForm->ToolBar1->findChildren<QToolButton*>().size(), 7);
}

void TestFeasts::windowsBuiltWhenFirstAsked() {
    AppFixture app(QDate(2026, 12, 16));
    QVERIFY(!MainForm->EasterForm && !MainForm->StyleForm);
    QVERIFY(MainForm->findChildren<TEasterForm*>().isEmpty());
    QVERIFY(MainForm->findChildren<TStyleForm*>().isEmpty());
    TEasterForm* easter = OpenEaster();
    QVERIFY(easter && easter->isVisible());
    QVERIFY(!MainForm->StyleForm);
    // Asked again, the same window.
    MainForm->Easter1->trigger();
    QCOMPARE(MainForm->EasterForm, easter);
    QCOMPARE(MainForm->findChildren<TEasterForm*>().size(), 1);
    QCOMPARE(app.script.unexpected(), 0);
}

void TestFeasts::yearList() {
    AppFixture app(QDate(2026, 12, 16));
    TEasterForm* w = OpenEaster();
    QCOMPARE(w->windowTitle(), QStringLiteral("Пасха и праздники"));
    QCOMPARE(w->YearEdit->text(), QStringLiteral("2026"));
    QCOMPARE(w->TitleLabel->text(), QStringLiteral("Праздники и посты 2026 года"));
    const QStringList rows = ListRows(w->FeastList);
    // In order of date: the fast that began in 2025 comes first; the one that
    // ends in 2027 begins before the last feast.
    QCOMPARE(rows.size(), 26);
    QCOMPARE(rows.first(),
             QStringLiteral("28 ноября 2025 года, пятница – 6 января, вторник — Рождественский пост"));
    QCOMPARE(rows[rows.size() - 2],
             QStringLiteral("28 ноября, суббота – 6 января 2027 года, среда — Рождественский пост"));
    QCOMPARE(rows.last(), QStringLiteral("4 декабря, пятница — Введение во храм"));
    for (const char* row : {"7 января, среда — Рождество Христово", "16 февраля, понедельник – 22 февраля, воскресенье — Масленица",
                            "12 апреля, воскресенье — Пасха", "31 мая, воскресенье — Троица",
                            "8 июня, понедельник – 11 июля, суббота — Петров пост"})
        QVERIFY2(rows.contains(QString::fromUtf8(row)), row);
    QVERIFY(rows.indexOf(QStringLiteral("12 апреля, воскресенье — Пасха")) >
            rows.indexOf(QStringLiteral("7 апреля, вторник — Благовещение")));
    QVERIFY(!w->NoteLabel->isVisibleTo(w));
    // A screen reader finds the list by its name and reads its rows.
    QCOMPARE(w->FeastList->accessibleName(), QStringLiteral("Праздники и посты"));
    QCOMPARE(w->FeastList->accessibleDescription(), QStringLiteral("Праздники и посты 2026 года"));
    QCOMPARE(w->YearEdit->accessibleName(), QStringLiteral("Год"));
    QCOMPARE(w->PrevButton->accessibleName(), QStringLiteral("Предыдущий год"));
    QCOMPARE(w->NextButton->accessibleName(), QStringLiteral("Следующий год"));
}

void TestFeasts::yearKeys_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("year");
    QTest::newRow("Page Down") << "PageDown" << 2027;
    QTest::newRow("Page Up") << "PageUp" << 2025;
    QTest::newRow("Page Down in the list") << "PageDown list" << 2027;
    QTest::newRow("next year button") << "next" << 2027;
    QTest::newRow("previous year button") << "prev" << 2025;
    QTest::newRow("a year typed and Enter") << "type 1812" << 1812;
    QTest::newRow("year 0, and Page Up stays") << "type 0, PageUp" << 0;
    QTest::newRow("year 99999, and Page Down stays") << "type 99999, PageDown" << 99999;
}

void TestFeasts::yearKeys() {
    QFETCH(QString, action);
    QFETCH(int, year);
    AppFixture app(QDate(2026, 12, 16));
    TEasterForm* w = OpenEaster();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (action.startsWith(QLatin1String("type"))) {
        Retype(w->YearEdit, action.section(QLatin1Char(' '), 1, 1).remove(QLatin1Char(',')));
        QTest::keyClick(w->YearEdit, Qt::Key_Return);
        if (action.endsWith(QLatin1String("PageUp"))) QTest::keyClick(w->YearEdit, Qt::Key_PageUp);
        if (action.endsWith(QLatin1String("PageDown"))) QTest::keyClick(w->YearEdit, Qt::Key_PageDown);
    } else if (action == "next") {
        QTest::mouseClick(w->NextButton, Qt::LeftButton);
    } else if (action == "prev") {
        QTest::mouseClick(w->PrevButton, Qt::LeftButton);
    } else if (action == "PageDown list") {
        QTest::keyClick(w->FeastList, Qt::Key_PageDown);
    } else {
        QTest::keyClick(w->YearEdit, action == "PageUp" ? Qt::Key_PageUp : Qt::Key_PageDown);
    }
    QCOMPARE(w->Year(), year);
    QCOMPARE(w->YearEdit->text(), QString::number(year));
    QCOMPARE(w->TitleLabel->text(), QStringLiteral("Праздники и посты %1 года").arg(year));
    QCOMPARE(w->PrevButton->isEnabled(), year > 0);
    QCOMPARE(w->NextButton->isEnabled(), year < 99999);
    // Enter shows the year; it does not close the window.
    QVERIFY(w->isVisible());
    QVERIFY(app.boxes.isEmpty());
}

void TestFeasts::yearNotes_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("note");
    QTest::newRow("1918 without Christmas")
        << 1918 << "В 1918 году нет: «Рождество Христово» — 25 декабря 1918 года по старому стилю приходится на "
                   "7 января 1919 года.";
    QTest::newRow("5700 without the Presentation")
        << 5700 << "В 5700 году нет: «Введение во храм» — 21 ноября 5700 года по старому стилю приходится на "
                   "1 января 5701 года.";
    QTest::newRow("33808 without Easter")
        << 33808 << "В 33808 году нет: «Пасха» — 24 апреля 33808 года по старому стилю приходится на "
                    "1 января 33809 года.";
    QTest::newRow("33809 with two") << 33809 << "В 33809 году дважды: «Пасха» — 1 января и 17 декабря.";
    QTest::newRow("1917: every feast once") << 1917 << "";
}

void TestFeasts::yearNotes() {
    QFETCH(int, year);
    QFETCH(QString, note);
    AppFixture app(QDate(2026, 12, 16));
    TEasterForm* w = OpenEaster();
    Retype(w->YearEdit, QString::number(year));
    QTest::keyClick(w->YearEdit, Qt::Key_Return);
    QCOMPARE(w->Year(), year);
    if (note.isEmpty()) {
        QVERIFY(!w->NoteLabel->isVisibleTo(w));
        return;
    }
    QVERIFY(w->NoteLabel->isVisibleTo(w));
    QVERIFY2(w->NoteLabel->text().split(QLatin1Char('\n')).contains(note), qPrintable(w->NoteLabel->text()));
    QVERIFY(w->NoteLabel->accessibleName().contains(note));
    QVERIFY(w->ListText().contains(note));
}

void TestFeasts::badYear_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("a sign alone") << "+";
    QTest::newRow("negative") << "-1";
    QTest::newRow("letters") << "абв";
    QTest::newRow("empty") << "";
    QTest::newRow("a trailing blank") << "2026 ";
}

void TestFeasts::badYear() {
    QFETCH(QString, typed);
    AppFixture app(QDate(2026, 12, 16));
    TEasterForm* w = OpenEaster();
    w->YearEdit->setText(typed);
    QTest::keyClick(w->YearEdit, Qt::Key_Return);
    QCOMPARE(app.boxes.size(), 1);
    QCOMPARE(app.boxes[0].text, QStringLiteral("Вы неправильно ввели дату!"));
    QCOMPARE(app.boxes[0].caption, QStringLiteral(" Ошибка"));
    QCOMPARE(app.boxes[0].icon, platform::BoxIcon::Error);
    // The year shown stays, and the window with it.
    QCOMPARE(w->Year(), 2026);
    QVERIFY(w->isVisible());
}

void TestFeasts::copyTheList() {
    AppFixture app(QDate(2026, 12, 16));
    UrlCatcher urls;
    // The main window on the screen, where Ctrl+C sends the postcard.
    ShowMainWindow();
    QTest::keyClick(MainForm, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(urls.urls().size(), 1);
    TEasterForm* w = OpenEaster();
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (QWidget* focus : std::initializer_list<QWidget*>{w->YearEdit, w->FeastList, w->NextButton}) {
        QApplication::clipboard()->clear();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 27);
        QCOMPARE(lines[0], QStringLiteral("Праздники и посты 2026 года"));
        QCOMPARE(lines[1], QStringLiteral("28 ноября 2025 года, пятница – 6 января 2026 года, вторник — "
                                          "Рождественский пост"));
        QVERIFY(lines.contains(QStringLiteral("12 апреля 2026 года, воскресенье — Пасха")));
    }
    // Copying is not the postcard.
    QCOMPARE(urls.urls().size(), 1);
    // Selected text in the year field copies as it does in any field.
    w->YearEdit->setFocus();
    w->YearEdit->setSelection(0, 2);
    QTest::keyClick(w->YearEdit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("20"));
    QCOMPARE(urls.urls().size(), 1);
}

void TestFeasts::closeKeys_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("the close box") << "close";
    QTest::newRow("the Close button") << "button";
}

void TestFeasts::closeKeys() {
    QFETCH(QString, how);
    AppFixture app(QDate(2026, 12, 16));
    for (QDialog* w : std::initializer_list<QDialog*>{OpenEaster(), OpenStyle()}) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (how == "Escape") QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        else if (how == "close") w->close();
        else QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }
    // Opened again, it shows this year again.
    MainForm->EasterForm->ShowYear(1700);
    QCOMPARE(OpenEaster()->Year(), 2026);
}

void TestFeasts::converterOpensOnToday_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("oldSide");
    QTest::addColumn<QString>("newSide");
    QTest::addColumn<QString>("difference");
    QTest::newRow("16 December 2026") << QDate(2026, 12, 16) << "3 Декабрь 2026" << "16 Декабрь 2026"
                                      << "новый стиль позже на 13 дней";
    // Before the switch the clock's date is read in the old style.
    QTest::newRow("1 May 1900, old style") << QDate(1900, 5, 14) << "1 Май 1900" << "14 Май 1900"
                                << "новый стиль позже на 13 дней";
}

void TestFeasts::converterOpensOnToday() {
    QFETCH(QDate, today);
    QFETCH(QString, oldSide);
    QFETCH(QString, newSide);
    QFETCH(QString, difference);
    AppFixture app(today);
    TStyleForm* w = OpenStyle();
    QCOMPARE(w->windowTitle(), QStringLiteral("Старый и новый стиль"));
    QCOMPARE(w->OldStyle.box->title(), QStringLiteral("по старому стилю"));
    QCOMPARE(w->NewStyle.box->title(), QStringLiteral("по новому стилю"));
    QCOMPARE(SideText(w->OldStyle), oldSide);
    QCOMPARE(SideText(w->NewStyle), newSide);
    QCOMPARE(w->DiffLabel->text(), difference);
    // Side by side: the old style on the left.
    QVERIFY(w->OldStyle.box->geometry().right() < w->NewStyle.box->geometry().left());
}

void TestFeasts::converterSides_data() {
    QTest::addColumn<bool>("oldSide"); // the side typed in
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("other"); // the other side, empty when cleared
    QTest::addColumn<QString>("line");
    QTest::newRow("12 April 1700 old") << true << "12" << 4 << "1700" << "23 Апрель 1700" << "новый стиль позже на 11 дней";
    QTest::newRow("1 March 2100 old") << true << "1" << 3 << "2100" << "15 Март 2100" << "новый стиль позже на 14 дней";
    QTest::newRow("28 February 2100 old") << true << "28" << 2 << "2100" << "13 Март 2100"
                                          << "новый стиль позже на 13 дней";
    QTest::newRow("29 February 2100 exists in the old style")
        << true << "29" << 2 << "2100" << "14 Март 2100" << "новый стиль позже на 13 дней";
    QTest::newRow("29 February 2100 not in the new") << false << "29" << 2 << "2100" << ""
                                                     << "Такой даты по новому стилю нет.";
    QTest::newRow("5 February 1918 new: no gap here") << false << "5" << 2 << "1918" << "23 Январь 1918"
                                                      << "новый стиль позже на 13 дней";
    QTest::newRow("31 April old") << true << "31" << 4 << "2026" << "" << "Такой даты по старому стилю нет.";
    QTest::newRow("28 February 200: new style earlier") << true << "28" << 2 << "200" << "27 Февраль 200"
                                                        << "новый стиль раньше на 1 день";
    QTest::newRow("3 January 0: two days earlier") << true << "3" << 1 << "0" << "1 Январь 0"
                                                   << "новый стиль раньше на 2 дня";
    QTest::newRow("1 March 250: the styles agree") << true << "1" << 3 << "250" << "1 Март 250"
                                                   << "даты по старому и новому стилю совпадают";
    QTest::newRow("2 January 0: before year 0 in the new") << true << "2" << 1 << "0" << ""
                                                           << "По новому стилю эта дата раньше 0 года.";
    QTest::newRow("14 December 99997: past 99999") << true << "14" << 12 << "99997" << ""
                                                   << "По новому стилю эта дата позже 99999 года.";
    QTest::newRow("13 December 99997: the last day") << true << "13" << 12 << "99997" << "31 Декабрь 99999"
                                                     << "новый стиль позже на 748 дней";
    QTest::newRow("31 December 99999 new") << false << "31" << 12 << "99999" << "13 Декабрь 99997"
                                           << "новый стиль позже на 748 дней";
    QTest::newRow("1 January 0 new") << false << "1" << 1 << "0" << "3 Январь 0" << "новый стиль раньше на 2 дня";
    QTest::newRow("a year before the range") << false << "1" << 1 << "-1" << "" << "Такой даты по новому стилю нет.";
}

void TestFeasts::converterSides() {
    QFETCH(bool, oldSide);
    QFETCH(QString, day);
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(QString, other);
    QFETCH(QString, line);
    AppFixture app(QDate(2026, 12, 16));
    TStyleForm* w = OpenStyle();
    const TStyleForm::Side& typed = oldSide ? w->OldStyle : w->NewStyle;
    const TStyleForm::Side& far = oldSide ? w->NewStyle : w->OldStyle;
    // Typed as a user types: the year first, the month chosen, the day last.
    Retype(typed.YearEdit, year);
    typed.MonthBox->setCurrentIndex(month - 1);
    Retype(typed.DayEdit, day);
    QCOMPARE(far.YearEdit->text().isEmpty() ? QString() : SideText(far), other);
    QCOMPARE(w->DiffLabel->text(), line);
    QCOMPARE(w->DiffLabel->accessibleName(), line);
    QVERIFY(app.boxes.isEmpty());
}

void TestFeasts::converterFieldsNamed() {
    AppFixture app(QDate(2026, 12, 16));
    TStyleForm* w = OpenStyle();
    const std::pair<QWidget*, const char*> fields[] = {
        {w->OldStyle.DayEdit, "Число по старому стилю"}, {w->OldStyle.MonthBox, "Месяц по старому стилю"},
        {w->OldStyle.YearEdit, "Год по старому стилю"},  {w->NewStyle.DayEdit, "Число по новому стилю"},
        {w->NewStyle.MonthBox, "Месяц по новому стилю"}, {w->NewStyle.YearEdit, "Год по новому стилю"}};
    for (const auto& [field, name] : fields) QCOMPARE(field->accessibleName(), QString::fromUtf8(name));
    QCOMPARE(w->DiffLabel->accessibleName(), w->DiffLabel->text());
}

void TestFeasts::copyThePair() {
    AppFixture app(QDate(2026, 12, 16));
    UrlCatcher urls;
    ShowMainWindow();
    TStyleForm* w = OpenStyle();
    QVERIFY(QTest::qWaitForWindowActive(w));
    Retype(w->OldStyle.YearEdit, QStringLiteral("1700"));
    w->OldStyle.MonthBox->setCurrentIndex(3);
    Retype(w->OldStyle.DayEdit, QStringLiteral("12"));
    QApplication::clipboard()->clear();
    QTest::keyClick(w->OldStyle.DayEdit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("12 апреля 1700 года по старому стилю = 23 апреля 1700 года по новому стилю"));
    QVERIFY(urls.urls().isEmpty());
    // No pair to copy: what stands instead of it.
    Retype(w->OldStyle.DayEdit, QStringLiteral("31"));
    QTest::keyClick(w->OldStyle.MonthBox, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Такой даты по старому стилю нет."));
    QVERIFY(urls.urls().isEmpty());
}

void TestFeasts::todayLine_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("line"); // empty: the message as it was
    QTest::newRow("Annunciation in Lent") << QDate(2026, 4, 7) << "Сегодня Благовещение. Идёт Великий пост.";
    QTest::newRow("Christmas") << QDate(2026, 1, 7) << "Сегодня Рождество Христово.";
    QTest::newRow("Масленица") << QDate(2026, 2, 18) << "Масленица.";
    QTest::newRow("in the Nativity fast") << QDate(2026, 12, 16) << "Идёт Рождественский пост.";
    QTest::newRow("an ordinary day") << QDate(2026, 9, 1) << "";
    QTest::newRow("Easter 1917, old style") << QDate(1917, 4, 15) << "Сегодня Пасха.";
}

void TestFeasts::todayLine() {
    QFETCH(QDate, today);
    QFETCH(QString, line);
    AppFixture app(today);
    app.boxes.clear();
    MainForm->Today1->trigger();
    QCOMPARE(app.boxes.size(), 1);
    QVERIFY(app.boxes[0].text.startsWith(QStringLiteral("Именинники: ")));
    const QStringList lines = app.boxes[0].text.split(QLatin1Char('\r'));
    // The name days and the event stay; the feasts' line follows them.
    if (line.isEmpty()) {
        QCOMPARE(lines.size(), 2);
    } else {
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[2], line);
    }
}

int main(int argc, char** argv) {
    platform::TApplication app(argc, argv);
    TestFeasts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_feasts.moc"
