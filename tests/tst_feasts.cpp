// The windows of the church calendar through the real program: the feasts of
// a year, the old and new style converter, the feasts in «О сегодняшнем дне».
#include "AppFixture.h"
#include "UrlCatcher.h"

#include "EasterUnit.h"
#include "MainUnit.h"
#include "StyleUnit.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"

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
    void styleLine_data();
    void styleLine();
    void endOfRange();
    void yearMarks_data();
    void yearMarks();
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
    QCOMPARE(w->StyleLabel->text(), QStringLiteral("Даты — по новому стилю (григорианскому календарю)"));
    const QStringList rows = ListRows(w->FeastList);
    // Пасха above all, then the groups a printed church calendar sets apart,
    // each under its heading, by date inside it.
    QCOMPARE(rows.first(), QStringLiteral("12 апреля, воскресенье — Светлое Христово Воскресение. Пасха"));
    const QStringList headings{"Двунадесятые праздники", "Великие праздники",
                               "Дни Великого поста, Страстной седмицы и Пятидесятницы", "Многодневные посты",
                               "Однодневные посты", "Сплошные седмицы", "Дни особого поминовения усопших"};
    qsizetype at = 0;
    for (const QString& heading : headings) {
        const qsizetype next = rows.indexOf(heading);
        QVERIFY2(next > at, qPrintable(heading));
        QVERIFY(!(w->FeastList->item(int(next))->flags() & Qt::ItemIsSelectable));
        at = next;
    }
    auto under = [&rows, &headings](const QString& row, int heading) {
        const qsizetype i = rows.indexOf(row);
        return i > rows.indexOf(headings[heading]) &&
               (heading + 1 == headings.size() || i < rows.indexOf(headings[heading + 1]));
    };
    // A fixed feast shows its church date where the civil one is another.
    QVERIFY(under("7 января, среда (25 декабря 2025 года по старому стилю) — Рождество Христово", 0));
    QVERIFY(under("31 мая, воскресенье — День Святой Троицы. Пятидесятница", 0));
    QVERIFY(under("12 июля, воскресенье (29 июня по старому стилю) — Святых первоверховных апостолов Петра и Павла", 1));
    QVERIFY(under("10 апреля, пятница — Великая пятница", 2));
    QVERIFY(under("8 июня, понедельник – 11 июля, суббота — Петров пост", 3));
    QVERIFY(under("28 ноября, суббота – 6 января 2027 года, среда (15 ноября – 24 декабря по старому стилю) — "
                  "Рождественский пост", 3));
    QVERIFY(under("28 ноября 2025 года, пятница – 6 января, вторник (15 ноября – 24 декабря по старому стилю) — "
                  "Рождественский пост", 3));
    QVERIFY(under("18 января, воскресенье (5 января по старому стилю) — Крещенский сочельник", 4));
    QVERIFY(under("16 февраля, понедельник – 22 февраля, воскресенье — Масленица (сырная седмица)", 5));
    QVERIFY(under("7 января, среда – 17 января, суббота (25 декабря 2025 года – 4 января по старому стилю) — Святки", 5));
    QVERIFY(under("21 апреля, вторник — Радоница", 6));
    QVERIFY(under("7 ноября, суббота (25 октября по старому стилю) — Димитриевская родительская суббота", 6));
    // Dates move inside their groups: the Annunciation before Trinity.
    QVERIFY(rows.indexOf("7 апреля, вторник (25 марта по старому стилю) — Благовещение Пресвятой Богородицы") <
            rows.indexOf("31 мая, воскресенье — День Святой Троицы. Пятидесятница"));
    // The 2026 fast that began in 2025 and the one that ends in 2027.
    QVERIFY(w->NoteLabel->isVisibleTo(w));
    QCOMPARE(w->NoteLabel->text(), QStringLiteral("В 2026 году дважды: «Рождественский пост» — 28 ноября 2025 года – "
                                                  "6 января и 28 ноября – 6 января 2027 года."));
    // A screen reader finds the list by its name and reads its rows.
    QCOMPARE(w->FeastList->accessibleName(), QStringLiteral("Праздники и посты"));
    QCOMPARE(w->FeastList->accessibleDescription(), QStringLiteral("Праздники и посты 2026 года"));
    QCOMPARE(w->YearEdit->accessibleName(), QStringLiteral("Год"));
    QCOMPARE(w->PrevButton->accessibleName(), QStringLiteral("Предыдущий год"));
    QCOMPARE(w->NextButton->accessibleName(), QStringLiteral("Следующий год"));
}

void TestFeasts::styleLine_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("row"); // a row as the year shows it
    QTest::newRow("1917: old style, no brackets")
        << 1917 << "Даты — по старому стилю (юлианскому календарю)"
        << "25 декабря, понедельник — Рождество Христово";
    QTest::newRow("1918: both")
        << 1918
        << "Даты до 31 января — по старому стилю (юлианскому календарю), с 14 февраля — по новому стилю "
           "(григорианскому календарю)"
        << "19 августа, понедельник (6 августа по старому стилю) — Преображение Господне";
    QTest::newRow("1918: the Theophany still in the old style")
        << 1918
        << "Даты до 31 января — по старому стилю (юлианскому календарю), с 14 февраля — по новому стилю "
           "(григорианскому календарю)"
        << "6 января, суббота — Святое Богоявление. Крещение Господне";
    QTest::newRow("2101: 14 days")
        << 2101 << "Даты — по новому стилю (григорианскому календарю)"
        << "8 января, суббота (25 декабря 2100 года по старому стилю) — Рождество Христово";
}

void TestFeasts::styleLine() {
    QFETCH(int, year);
    QFETCH(QString, style);
    QFETCH(QString, row);
    AppFixture app(QDate(2026, 12, 16));
    TEasterForm* w = OpenEaster();
    w->ShowYear(year);
    QCOMPARE(w->StyleLabel->text(), style);
    QCOMPARE(w->StyleLabel->accessibleName(), style);
    QVERIFY2(ListRows(w->FeastList).contains(row), qPrintable(ListRows(w->FeastList).join('\n')));
    QCOMPARE(w->ListText().split(QLatin1Char('\n'))[1], style);
}

void TestFeasts::endOfRange() {
    // The last year's fast runs past 31 December 99999: said in words, with
    // its church dates, and no date of year 100000 anywhere.
    AppFixture app(QDate(2026, 12, 16));
    TEasterForm* w = OpenEaster();
    w->ShowYear(99999);
    QVERIFY(ListRows(w->FeastList).contains(QStringLiteral(
        "3 декабря, пятница – после 31 декабря 99999 года, за пределами календаря (15 ноября 99997 года – "
        "24 декабря 99997 года по старому стилю) — Рождественский пост")));
    QVERIFY2(!w->ListText().contains(QStringLiteral("100000")), qPrintable(w->ListText()));
    QVERIFY(!w->NoteLabel->text().contains(QStringLiteral("100000")));
}

void TestFeasts::yearMarks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("words"); // what a screen reader hears after the row
    QTest::newRow("Пасха") << "Светлое Христово Воскресение. Пасха" << true << true << "Пасха, праздник праздников";
    QTest::newRow("a twelve feast") << "Рождество Христово" << true << true << "двунадесятый праздник";
    QTest::newRow("a movable twelve feast") << "Вознесение Господне" << true << true << "двунадесятый праздник";
    QTest::newRow("a great feast") << "Покров Пресвятой Богородицы" << true << false << "великий праздник";
    QTest::newRow("Великая пятница") << "Великая пятница" << false << false << "";
    QTest::newRow("a fast") << "Успенский пост" << false << false << "многодневный пост";
    QTest::newRow("a one-day fast") << "Крещенский сочельник" << false << false << "однодневный пост, строгий";
    QTest::newRow("a week") << "Светлая седмица" << false << false << "сплошная седмица, без поста в среду и пятницу";
    QTest::newRow("a parental Saturday") << "Троицкая родительская суббота" << false << false
                                         << "день поминовения усопших";
}

void TestFeasts::yearMarks() {
    QFETCH(QString, name);
    QFETCH(bool, red);
    QFETCH(bool, bold);
    QFETCH(QString, words);
    AppFixture app(QDate(2026, 12, 16));
    TEasterForm* w = OpenEaster();
    // The same marks in a light palette and in a dark one, where the red is a lighter tint.
    for (const bool dark : {false, true}) {
        QPalette palette = w->palette();
        if (dark) {
            palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
            palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
            palette.setColor(QPalette::Text, Qt::white);
        }
        w->setPalette(palette);
        QListWidgetItem* item = nullptr;
        for (int i = 0; i < w->FeastList->count(); ++i)
            if (w->FeastList->item(i)->text().endsWith(QStringLiteral(" — ") + name)) item = w->FeastList->item(i);
        QVERIFY2(item, qPrintable(name));
        const QColor ink = platform::InkOn(Qt::red, w->FeastList->palette(), QPalette::Base);
        QCOMPARE(item->foreground().color() == ink && item->foreground().style() != Qt::NoBrush, red);
        // The light palette keeps the designed red; a dark one gets a tint that reads.
        if (red) QCOMPARE(ink == QColor(Qt::red), !dark);
        if (red && dark) QVERIFY(platform::ContrastRatio(ink, w->FeastList->palette().color(QPalette::Base)) >= 4.5);
        QCOMPARE(item->font().bold(), bold);
        const QString spoken = item->data(Qt::AccessibleTextRole).toString();
        QCOMPARE(spoken, words.isEmpty() ? item->text() : item->text() + QStringLiteral(", ") + words);
    }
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
        << 5700 << "В 5700 году нет: «Введение во храм Пресвятой Богородицы» — 21 ноября 5700 года по старому стилю "
                   "приходится на 1 января 5701 года.";
    QTest::newRow("33808 without Easter")
        << 33808 << "В 33808 году нет: «Светлое Христово Воскресение. Пасха» — 24 апреля 33808 года по старому стилю "
                    "приходится на 1 января 33809 года.";
    QTest::newRow("33809 with two Easters")
        << 33809 << "В 33809 году дважды: «Светлое Христово Воскресение. Пасха» — 1 января и 17 декабря.";
    // A fast twice is told as a feast twice is.
    QTest::newRow("1919: two Nativity fasts")
        << 1919 << "В 1919 году дважды: «Рождественский пост» — 28 ноября 1918 года – 6 января и "
                   "28 ноября – 6 января 1920 года.";
    QTest::newRow("1917: the Святки twice")
        << 1917 << "В 1917 году дважды: «Святки» — 25 декабря 1916 года – 4 января и 25 декабря – 4 января 1918 года.";
    // The calendar ends on 31 December 99999: no date of year 100000.
    QTest::newRow("99999: a fast past the end")
        << 99999 << "В 99999 году дважды: «Рождественский пост» — 3 декабря 99998 года – 11 января и "
                    "3 декабря – после 31 декабря 99999 года, за пределами календаря.";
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
        // The list in words: the title, the style, the rows with their groups' headings, the notes.
        QCOMPARE(lines.size(), w->FeastList->count() + 3);
        QCOMPARE(lines[0], QStringLiteral("Праздники и посты 2026 года"));
        QCOMPARE(lines[1], QStringLiteral("Даты — по новому стилю (григорианскому календарю)"));
        QCOMPARE(lines[2], QStringLiteral("12 апреля 2026 года, воскресенье — Светлое Христово Воскресение. Пасха"));
        QCOMPARE(lines[3], QStringLiteral("Двунадесятые праздники:"));
        QVERIFY(lines.contains(QStringLiteral("7 января 2026 года, среда (25 декабря 2025 года по старому стилю) — "
                                              "Рождество Христово")));
        QVERIFY(lines.contains(QStringLiteral("28 ноября 2025 года, пятница – 6 января 2026 года, вторник (15 ноября "
                                              "2025 года – 24 декабря 2025 года по старому стилю) — Рождественский пост")));
        QVERIFY(lines.contains(QStringLiteral("Однодневные посты:")));
        QCOMPARE(lines.last(), w->NoteLabel->text());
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
    QTest::newRow("Annunciation in Holy Week")
        << QDate(2026, 4, 7) << "Сегодня Благовещение Пресвятой Богородицы. Идёт Великий пост. Идёт Страстная седмица.";
    QTest::newRow("Christmas") << QDate(2026, 1, 7) << "Сегодня Рождество Христово. Идут Святки.";
    QTest::newRow("Масленица") << QDate(2026, 2, 18) << "Идёт Масленица.";
    QTest::newRow("Great Friday") << QDate(2026, 4, 10)
                                  << "Сегодня Великая пятница. Идёт Великий пост. Идёт Страстная седмица.";
    QTest::newRow("the eve of the Theophany") << QDate(2026, 1, 18) << "Сегодня Крещенский сочельник, строгий пост.";
    QTest::newRow("Радоница") << QDate(2026, 4, 21) << "Сегодня Радоница — день особого поминовения усопших.";
    QTest::newRow("Peter and Paul") << QDate(2026, 7, 12)
                                    << "Сегодня день святых первоверховных апостолов Петра и Павла.";
    QTest::newRow("in the Nativity fast") << QDate(2026, 12, 16) << "Идёт Рождественский пост.";
    QTest::newRow("an ordinary day") << QDate(2026, 9, 1) << "";
    QTest::newRow("Easter 1917, old style") << QDate(1917, 4, 15) << "Сегодня Светлое Христово Воскресение — Пасха.";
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
