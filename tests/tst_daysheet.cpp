// The day sheet in process: the facts it gathers, its lines, its JSON keys,
// its sentences, the dates and cities of --day, and the city remembered in a
// configuration folder of the test's own.
#include "core/CommandRequest.h"
#include "core/DaySheet.h"
#include "almanac/Almanac.h"
#include "engine/DayNumber.h"
#include "platform/Settings.h"
#include "sky/Cities.h"
#include "sky/Sky.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace core;

namespace {

// The sky computed here, not through the module: the module's own loading
// is the command line's test.
DaySheet SheetOf(int year, int month, int day, const char* city = "Москва") {
    return MakeDaySheet(engine::DayNumber(year, month, day), *sky::CityNamed(QString::fromUtf8(city)), sky::SkyOfDay);
}

// XDG_CONFIG_HOME set to a folder of the test's own while it lives.
class ConfigFolder {
public:
    ConfigFolder() : had_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), previous_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
    }
    ~ConfigFolder() {
        if (had_) qputenv("XDG_CONFIG_HOME", previous_);
        else qunsetenv("XDG_CONFIG_HOME");
    }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool had_;
    QByteArray previous_;
};

} // namespace

class DaySheetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { almanac::FillAlmanac(); }
    void facts_data();
    void facts();
    void churchOfTheDay_data();
    void churchOfTheDay();
    void jsonKeys();
    void skyBeyondTheModel();
    void localClockOfTheCity();
    void sentences();
    void eventSentences();
    void dates_data();
    void dates();
    void dayRequests_data();
    void dayRequests();
    void nearestCities_data();
    void nearestCities();
    void cityRemembered();
    void unreadableOrForeignSetting();
};

// The date, its other style, the day of the year and the ISO week: the
// sheet's head, across the switch of 1918 and at the calendar's two ends.
void DaySheetTest::facts_data() {
    QTest::addColumn<QDate>("date"); // in force, as year/month/day
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("gregorian");
    QTest::addColumn<bool>("julian");
    QTest::addColumn<int>("dayOfYear");
    QTest::addColumn<int>("daysLeft");
    QTest::addColumn<int>("isoWeek"); // 0: none
    QTest::addColumn<QString>("firstLine");
    // 1900 is a leap year of the old style.
    QTest::newRow("1 March 1900, old style") << QDate(1900, 3, 1) << "1900-03-01" << "1900-03-14" << true << 61 << 305 << 0
                                            << "1 марта 1900 года, среда";
    QTest::newRow("31 January 1918, the last old-style day")
        << QDate(1918, 1, 31) << "1918-01-31" << "1918-02-13" << true << 31 << 321 << 0 << "31 января 1918 года, среда";
    // 1918 had 352 days: the day after 31 January is its 32nd.
    QTest::newRow("14 February 1918, the first new-style day")
        << QDate(1918, 2, 14) << "1918-02-14" << "1918-02-14" << false << 32 << 320 << 7 << "14 февраля 1918 года, четверг";
    QTest::newRow("2 May 2027") << QDate(2027, 5, 2) << "2027-05-02" << "2027-05-02" << false << 122 << 243 << 17
                                << "2 мая 2027 года, воскресенье";
    QTest::newRow("1 January 2027, ISO week of the year before")
        << QDate(2027, 1, 1) << "2027-01-01" << "2027-01-01" << false << 1 << 364 << 53 << "1 января 2027 года, пятница";
    QTest::newRow("last day of a year") << QDate(2027, 12, 31) << "2027-12-31" << "2027-12-31" << false << 365 << 0 << 52
                                        << "31 декабря 2027 года, пятница";
}

void DaySheetTest::facts() {
    QFETCH(QDate, date);
    QFETCH(QString, iso);
    QFETCH(QString, gregorian);
    QFETCH(bool, julian);
    QFETCH(int, dayOfYear);
    QFETCH(int, daysLeft);
    QFETCH(int, isoWeek);
    QFETCH(QString, firstLine);
    const DaySheet sheet = SheetOf(date.year(), date.month(), date.day());
    QCOMPARE(IsoDateText(sheet.year, sheet.month, sheet.day), iso);
    QCOMPARE(IsoDateText(sheet.gregorianYear, sheet.gregorianMonth, sheet.gregorianDay), gregorian);
    QCOMPARE(sheet.julian, julian);
    QCOMPARE(sheet.dayOfYear, dayOfYear);
    QCOMPARE(sheet.daysLeft, daysLeft);
    QCOMPARE(sheet.isoWeek.value_or(0), isoWeek);
    const QStringList lines = DaySheetLines(sheet);
    QCOMPARE(lines.value(0), firstLine);
    QCOMPARE(lines.value(1).startsWith(julian ? QStringLiteral("По новому стилю: ") : QStringLiteral("По старому стилю: ")), true);
    QCOMPARE(lines.contains(QStringLiteral("Неделя по ISO: %1").arg(isoWeek)), isoWeek != 0);
}

// The church's part of the sheet: the week, the tone and the fasts as the
// engine gives them, said once each.
void DaySheetTest::churchOfTheDay_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("Пасха: the week is the feast, said once, no tone")
        << QDate(2027, 5, 2) << QStringList{"Праздник: Светлое Христово Воскресение. Пасха"}
        << QStringList{"Светлое Христово Воскресение. Пасха", "Глас 8", "Пост: Постный день (среда)"};
    QTest::newRow("St Thomas's Sunday: tone 1") << QDate(2027, 5, 9)
                                                << QStringList{"Неделя 2-я по Пасхе, апостола Фомы", "Глас 1"}
                                                << QStringList{"Глас 2"};
    QTest::newRow("a Wednesday fast after Pentecost")
        << QDate(2027, 9, 1) << QStringList{"Пост: Постный день (среда)"} << QStringList{"День поминовения усопших"};
    QTest::newRow("Радоница") << QDate(2027, 5, 11) << QStringList{"День поминовения усопших"}
                              << QStringList{"Пост: Постный день (среда)"};
}

void DaySheetTest::churchOfTheDay() {
    QFETCH(QDate, date);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QStringList lines = DaySheetLines(SheetOf(date.year(), date.month(), date.day()));
    for (const QString& line : present) QVERIFY2(lines.count(line) == 1, qPrintable(line + u'\n' + lines.join(u'\n')));
    for (const QString& line : absent) QVERIFY2(!lines.contains(line), qPrintable(line));
}

// The JSON's keys are a contract: every one present, of its type, none more.
void DaySheetTest::jsonKeys() {
    const QByteArray json = DaySheetJson(SheetOf(2027, 5, 2));
    QVERIFY(json.endsWith('\n'));
    QJsonParseError error;
    const QJsonObject sheet = QJsonDocument::fromJson(json, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QStringList keys = sheet.keys();
    QCOMPARE(keys, (QStringList{"calendar", "church", "city", "date", "day_of_year", "days_left", "events", "gregorian",
                                "iso_week", "moon", "name_days", "sun", "weekday"}));
    QCOMPARE(sheet["weekday"].toString(), QStringLiteral("воскресенье"));
    QCOMPARE(sheet["iso_week"].toInt(), 17);
    QCOMPARE(sheet["city"].toObject().keys(), (QStringList{"latitude", "longitude", "name", "zone"}));
    QCOMPARE(sheet["city"]["zone"].toString(), QStringLiteral("Europe/Moscow"));
    QCOMPARE(sheet["sun"].toObject().keys(), (QStringList{"dawn", "day_length", "dusk", "polar", "rise", "set"}));
    QVERIFY(sheet["sun"]["polar"].isNull());
    QCOMPARE(sheet["moon"].toObject().keys(), (QStringList{"illumination", "next_phase", "phase", "rise", "set"}));
    QCOMPARE(sheet["moon"]["next_phase"].toObject().keys(), (QStringList{"at", "name"}));
    // The next new moon, 6 May 2027 at 13:59 Moscow time.
    QCOMPARE(sheet["moon"]["next_phase"]["at"].toString(), QStringLiteral("2027-05-06T13:59+03:00"));
    QCOMPARE(sheet["moon"]["next_phase"]["name"].toString(), QStringLiteral("новолуние"));
    const QJsonObject church = sheet["church"].toObject();
    QCOMPARE(church.keys(), (QStringList{"fast", "feasts", "remembrance", "tone", "week"}));
    QVERIFY(church["tone"].isNull());
    QVERIFY(church["fast"].isNull());
    QCOMPARE(church["feasts"].toArray().first().toString(), QStringLiteral("Светлое Христово Воскресение. Пасха"));
    QCOMPARE(sheet["name_days"].toArray().first().toString(), QStringLiteral("Иван"));
    // Polar day at Мурманск: no rise nor set, so no day length.
    const QJsonObject summer = QJsonDocument::fromJson(DaySheetJson(SheetOf(2027, 6, 21, "Мурманск"))).object();
    QCOMPARE(summer["sun"]["polar"].toString(), QStringLiteral("day"));
    QVERIFY(summer["sun"]["rise"].isNull() && summer["sun"]["set"].isNull() && summer["sun"]["day_length"].isNull());
    const QJsonObject winter = QJsonDocument::fromJson(DaySheetJson(SheetOf(2027, 12, 21, "Мурманск"))).object();
    QCOMPARE(winter["sun"]["polar"].toString(), QStringLiteral("night"));
    QVERIFY(DaySheetLines(SheetOf(2027, 12, 21, "Мурманск")).contains(QStringLiteral("Солнце не восходит")));
    QVERIFY(DaySheetLines(SheetOf(2027, 6, 21, "Мурманск")).contains(QStringLiteral("Солнце не заходит")));
}

// Beyond the years of the ΔT model the sun and moon are null, and a line
// says why; the church and the almanac are there all the same.
void DaySheetTest::skyBeyondTheModel() {
    const DaySheet sheet = SheetOf(99999, 12, 31);
    QVERIFY(!sheet.sky);
    const QJsonObject json = QJsonDocument::fromJson(DaySheetJson(sheet)).object();
    QVERIFY(json["sun"].isNull() && json["moon"].isNull());
    QCOMPARE(json["date"].toString(), QStringLiteral("99999-12-31"));
    QCOMPARE(json["days_left"].toInt(), 0);
    QVERIFY(!sheet.skyMissing.isEmpty());
    QVERIFY(DaySheetLines(sheet).contains(sheet.skyMissing));
    QVERIFY(!json["church"]["week"].toString().isEmpty());
    // Year 0 is within the model: its new style is the year before.
    const QJsonObject first = QJsonDocument::fromJson(DaySheetJson(SheetOf(0, 1, 1))).object();
    QCOMPARE(first["gregorian"].toString(), QStringLiteral("-0001-12-30"));
    QCOMPARE(first["date"].toString(), QStringLiteral("0000-01-01"));
    QVERIFY(first["sun"].isObject());
    QVERIFY(first["iso_week"].isNull());
}

// The times are the city's local clock, not UTC: a Moscow winter sunrise is
// near nine, and the day's clock line names the offset.
void DaySheetTest::localClockOfTheCity() {
    const DaySheet sheet = SheetOf(2027, 1, 4);
    QVERIFY(sheet.sky);
    const QString rise = sheet.sky->sun.rise->HoursMinutes();
    QVERIFY2(rise >= QStringLiteral("08:50") && rise <= QStringLiteral("09:00"), qPrintable(rise));
    QVERIFY(DaySheetLines(sheet).contains(QStringLiteral("Город: Москва, время местное, UTC+03:00")));
    // Vladivostok keeps UTC+10.
    QVERIFY(DaySheetLines(SheetOf(2027, 1, 4, "Владивосток")).contains(QStringLiteral("Город: Владивосток, время местное, UTC+10:00")));
    // Moscow in 1925 was at UTC+2; in 2012 at UTC+4.
    QCOMPARE(SheetOf(1925, 6, 1).sky->midnight.offsetSeconds, 2 * 3600);
    QCOMPARE(SheetOf(2012, 6, 1).sky->midnight.offsetSeconds, 4 * 3600);
    // Before the zone's history, the city's mean time, said in words.
    const DaySheet old = SheetOf(1700, 6, 1);
    QVERIFY(old.sky && old.sky->meanTime);
    QVERIFY(DaySheetLines(old).contains(
        QStringLiteral("Город: Москва, время местное среднее (поясного времени тогда ещё не было)")));
}

// Every sentence is whole, and the day's length is said as a length.
void DaySheetTest::sentences() {
    const DaySheet sheet = SheetOf(2027, 5, 2);
    const QStringList sentences = DaySheetSentences(sheet);
    QCOMPARE(sentences.value(0), QStringLiteral("2 мая 2027 года, воскресенье."));
    QCOMPARE(sentences.value(1), QStringLiteral("По старому стилю 19 апреля 2027 года."));
    for (const QString& sentence : sentences) QVERIFY2(sentence.endsWith(u'.') || sentence.endsWith(u')'), qPrintable(sentence));
    const QString sun = sentences.filter(QStringLiteral("Восход ")).value(0);
    QVERIFY2(sun.contains(QStringLiteral("долгота дня 15 ч 24 мин")), qPrintable(sun));
    QVERIFY(sentences.contains(QStringLiteral("Именины: Иван, Матрёна, Трифон.")));
}

void DaySheetTest::eventSentences() {
    // 2 May: initials and abbreviations stay inside their sentences.
    const DaySheet sheet = SheetOf(2027, 5, 2);
    QCOMPARE(sheet.events.value(0), QStringLiteral("1945-капитулировал берлинский гарнизон."));
    QCOMPARE(sheet.events.value(1), QStringLiteral("Родился А.Скарлатти(1660-1725), итал.композитор."));
    QCOMPARE(sheet.events.size(), 4);
}

void DaySheetTest::dates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year"); // -1: refused, with the words below
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("dotted") << "02.05.2027" << 2027 << 5 << 2 << "";
    QTest::newRow("dotted, one digit") << "2.5.2027" << 2027 << 5 << 2 << "";
    QTest::newRow("ISO") << "2027-05-02" << 2027 << 5 << 2 << "";
    QTest::newRow("year 0") << "01.01.0" << 0 << 1 << 1 << "";
    QTest::newRow("five digits") << "99999-12-31" << 99999 << 12 << 31 << "";
    QTest::newRow("old style in force") << "1900-03-01" << 1900 << 3 << 1 << "";
    QTest::newRow("the gap of 1918") << "13.02.1918" << -1 << 0 << 0
                                     << "даты «13.02.1918» не было: за 31 января 1918 года сразу последовало 14 февраля";
    QTest::newRow("no such day") << "30.02.2027" << -1 << 0 << 0 << "даты «30.02.2027» нет в календаре";
    QTest::newRow("six digits") << "100000-01-01" << -1 << 0 << 0
                                << "неверная дата «100000-01-01»: нужно ДД.ММ.ГГГГ или ГГГГ-ММ-ДД";
    QTest::newRow("signed") << "-1-01-01" << -1 << 0 << 0 << "неверная дата «-1-01-01»: нужно ДД.ММ.ГГГГ или ГГГГ-ММ-ДД";
    QTest::newRow("blank around") << " 02.05.2027" << -1 << 0 << 0
                                  << "неверная дата « 02.05.2027»: нужно ДД.ММ.ГГГГ или ГГГГ-ММ-ДД";
}

void DaySheetTest::dates() {
    QFETCH(QString, text);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, refusal);
    const platform::Result<std::int32_t> parsed = ParseSheetDate(text);
    if (year < 0) {
        QVERIFY(!parsed);
        QCOMPARE(parsed.error(), refusal);
        return;
    }
    QVERIFY2(parsed, qPrintable(parsed.error()));
    QCOMPARE(*parsed, engine::DayNumber(year, month, day));
}

void DaySheetTest::dayRequests_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("request"); // "day DATE CITY json" or "error: ..."
    QTest::newRow("today") << QStringList{"--day"} << "day today - text";
    QTest::newRow("a date, a city, JSON") << QStringList{"--day", "02.05.2027", "--city", "мурманск", "--json"}
                                          << "day 2027-05-02 Мурманск json";
    QTest::newRow("options first") << QStringList{"--json", "--city=Рейкьявик", "--day", "1918-02-14"}
                                   << "day 1918-02-14 Рейкьявик json";
    QTest::newRow("the gap") << QStringList{"--day", "13.02.1918"}
                             << "error: даты «13.02.1918» не было: за 31 января 1918 года сразу последовало 14 февраля";
    QTest::newRow("a wrong city") << QStringList{"--day", "--city", "Масква"}
                                  << "error: города «Масква» нет в списке; ближе всего: Москва, Майкоп, Калуга";
    QTest::newRow("two dates") << QStringList{"--day", "1.1.2027", "2.1.2027"} << "error: лишний аргумент «2.1.2027»";
    QTest::newRow("with a page") << QStringList{"--day", "--pdf", "p.pdf"} << "error: «--day» и «--pdf» — за один запуск только одно";
    QTest::newRow("a city alone") << QStringList{"--city", "Москва"} << "error: «--city» относится к «--day»";
    QTest::newRow("a date without --day") << QStringList{"02.05.2027"} << "error: лишний аргумент «02.05.2027»";
}

void DaySheetTest::dayRequests() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, request);
    const platform::Result<CommandRequest> parsed = ParseCommandLine(QStringList{"tarvel-calendar"} + arguments);
    QString described;
    if (!parsed) {
        described = QStringLiteral("error: ") + parsed.error();
    } else {
        QVERIFY(std::holds_alternative<DayRequest>(*parsed));
        const DayRequest& day = std::get<DayRequest>(*parsed);
        QString date = QStringLiteral("today");
        if (day.dayNumber) {
            const engine::CivilDate civil = engine::DateFromDayNumber(*day.dayNumber);
            date = IsoDateText(civil.year, civil.month, civil.day);
        }
        described = QStringLiteral("day %1 %2 %3")
                        .arg(date, day.city.isEmpty() ? QStringLiteral("-") : day.city,
                             day.json ? QStringLiteral("json") : QStringLiteral("text"));
    }
    QCOMPARE(described, request);
}

void DaySheetTest::nearestCities_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("nearest"); // the first of the three
    QTest::newRow("a letter wrong") << "Масква" << QStringList{"Москва", "Майкоп", "Калуга"};
    QTest::newRow("a beginning first") << "Санкт" << QStringList{"Санкт-Петербург"};
    QTest::newRow("ё and case") << "орел" << QStringList{"Орёл", "Омск"};
    QTest::newRow("a letter dropped") << "Хабровск" << QStringList{"Хабаровск"};
}

void DaySheetTest::nearestCities() {
    QFETCH(QString, typed);
    QFETCH(QStringList, nearest);
    QStringList names;
    for (const sky::City* city : sky::NearestCities(typed, 3)) names << city->name;
    QCOMPARE(names.size(), 3);
    QCOMPARE(names.mid(0, nearest.size()), nearest);
}

// The choice is kept in the test's own configuration folder, under the
// program's name, and is the sheet's city at the next run.
void DaySheetTest::cityRemembered() {
    const ConfigFolder config;
    QCOMPARE(platform::RememberedCity(), QString());
    QCOMPARE(&SheetCity(), &sky::DefaultCity());
    QVERIFY(ChooseSheetCity(*sky::CityNamed(u"Якутск")));
    QCOMPARE(platform::SettingsPath(), config.path() + QStringLiteral("/tarvel-calendar/tarvel-calendar.conf"));
    QVERIFY(QFile::exists(platform::SettingsPath()));
    QCOMPARE(SheetCity().name, QStringLiteral("Якутск"));
    QVERIFY(ChooseSheetCity(*sky::CityNamed(u"Сочи")));
    QCOMPARE(SheetCity().name, QStringLiteral("Сочи"));
}

// A city the list no longer has, a damaged or hand-edited file, or a folder
// that cannot be written: the zone's city, and a failure in words.
void DaySheetTest::unreadableOrForeignSetting() {
    const ConfigFolder config;
    QDir().mkpath(config.path() + QStringLiteral("/tarvel-calendar"));
    QFile file(config.path() + QStringLiteral("/tarvel-calendar/tarvel-calendar.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\ncity=Атлантида\n");
    file.close();
    QCOMPARE(&SheetCity(), &sky::DefaultCity());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\ncity=" + QByteArray(100000, 'x') + "\n");
    file.close();
    QCOMPARE(platform::RememberedCity(), QString());
    QCOMPARE(&SheetCity(), &sky::DefaultCity());
    // A configuration folder that is a file: nothing can be stored.
    const QTemporaryDir other;
    QFile blocker(other.filePath(QStringLiteral("tarvel-calendar")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", other.path().toLocal8Bit());
    const platform::Status stored = ChooseSheetCity(*sky::CityNamed(u"Омск"));
    QVERIFY(!stored);
    QVERIFY2(stored.error().startsWith(QStringLiteral("Не удалось сохранить выбранный город")), qPrintable(stored.error()));
}

QTEST_GUILESS_MAIN(DaySheetTest)
#include "tst_daysheet.moc"
