// The sun and the moon of a day, and the cities they are given for: what
// another ephemeris cannot tell (sky_check.py holds the times against one).
#include "LocalZone.h"
#include "engine/DayNumber.h"
#include "sky/Sky.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QTimeZone>

using namespace sky;

class SkyTest : public QObject {
    Q_OBJECT
private slots:
    void julianDates();
    void deltaT_data();
    void deltaT();
    void findCities_data();
    void findCities();
    void everyCityWellFormed();
    void zoneCitiesWhereTheZoneDatabaseHasThem();
    void defaultCity_data();
    void defaultCity();
    void localClock_data();
    void localClock();
    void polarDays_data();
    void polarDays();
    void beyondTheModel();
    void phasesOfAMonth();
    void hoursMinutes_data();
    void hoursMinutes();
};

void SkyTest::julianDates() {
    QCOMPARE(JulianDateOfDay(engine::GregorianDayNumber(2000, 1, 1)), 2451544.5);
    // Across the switch of 1918 the count goes on by one a day.
    QCOMPARE(JulianDateOfDay(engine::DayNumber(1918, 2, 14)) - JulianDateOfDay(engine::DayNumber(1918, 1, 31)), 1.0);
    // 4 October 1582 (Julian) was followed by 15 October (Gregorian): JD 2299160.5 and 2299161.5.
    QCOMPARE(JulianDateOfDay(engine::JulianDayNumber(1582, 10, 4)), 2299159.5);
    QCOMPARE(JulianDateOfDay(engine::GregorianDayNumber(1582, 10, 15)), 2299160.5);
}

void SkyTest::deltaT_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("seconds"); // NaN: not covered
    // The values of Espenak and Meeus's table at the start of the years.
    QTest::newRow("-1999") << -1999 << 46000.0 + 0.0;
    QTest::newRow("1000") << 1000 << 1574.2;
    QTest::newRow("1900") << 1900 << -2.79;
    QTest::newRow("1950") << 1950 << 29.07;
    QTest::newRow("2000") << 2000 << 63.86;
    QTest::newRow("-2000") << -2000 << qQNaN();
    QTest::newRow("3002") << 3002 << qQNaN();
}

void SkyTest::deltaT() {
    QFETCH(int, year);
    QFETCH(double, seconds);
    const double jd = 2451544.5 + (year - 2000) * 365.2425;
    const std::optional<double> found = DeltaT(jd + 0.01);
    if (qIsNaN(seconds)) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    // -1999: −20 + 32·u², u = −38.19, about 46 650 s.
    if (year == -1999) QVERIFY(qAbs(*found - 46651) < 50);
    else QVERIFY2(qAbs(*found - seconds) < 0.1, qPrintable(QString::number(*found)));
}

void SkyTest::findCities_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("exact first") << "Омск" << QStringList{"Омск"};
    QTest::newRow("case") << "мОСК" << QStringList{"Москва"};
    QTest::newRow("yo typed as e") << "орел" << QStringList{"Орёл"};
    QTest::newRow("yo typed, e found") << "Орё" << QStringList{"Орёл", "Оренбург"};
    QTest::newRow("word after a space") << "новг" << QStringList{"Великий Новгород", "Нижний Новгород"};
    QTest::newRow("word after a hyphen") << "камч" << QStringList{"Петропавловск-Камчатский"};
    QTest::newRow("beginning before word") << "са"
        << QStringList{"Салехард", "Самара", "Санкт-Петербург", "Саранск", "Саратов", "Южно-Сахалинск"};
    QTest::newRow("exact before beginning") << "тула" << QStringList{"Тула"};
    QTest::newRow("name before word") << "ба" << QStringList{"Барнаул", "Баку", "Улан-Батор"};
    QTest::newRow("world") << "нью" << QStringList{"Нью-Йорк"};
    QTest::newRow("middle of a word") << "сква" << QStringList{};
    QTest::newRow("empty") << "  " << QStringList{};
    QTest::newRow("spaces around") << " уфа " << QStringList{"Уфа"};
}

void SkyTest::findCities() {
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    QStringList names;
    for (const City* city : FindCities(typed)) names << city->name;
    QCOMPARE(names, found);
}

void SkyTest::everyCityWellFormed() {
    QSet<QString> names;
    QSet<QByteArray> zoneCities;
    for (const City& city : Cities()) {
        QVERIFY2(!names.contains(city.name), qPrintable(city.name));
        names.insert(city.name);
        QVERIFY(city.latitude > -90 && city.latitude < 90 && city.longitude > -180 && city.longitude <= 180);
        QVERIFY2(QTimeZone(city.zone).isValid(), city.zone.constData());
        if (city.zoneCity) {
            QVERIFY2(!zoneCities.contains(city.zone), city.zone.constData());
            zoneCities.insert(city.zone);
        }
        // A city's zone is about its longitude: the clocks of Russia run one
        // or two hours ahead of the sun, never five.
        const int offsetHours = QTimeZone(city.zone).offsetFromUtc(QDateTime(QDate(2027, 1, 15), QTime(12, 0), QTimeZone::utc())) / 3600;
        QVERIFY2(qAbs(offsetHours - city.longitude / 15) < 3.5, qPrintable(city.name));
        QCOMPARE(CityNamed(city.name.toUpper()), &city);
    }
    // The capitals of the 85 subjects (Москва and Санкт-Петербург once
    // each), Норильск and Сочи, and eighteen cities abroad.
    QCOMPARE(Cities().size(), std::size_t(85 + 2 + 18));
}

// A zone's city stands where the zone database puts it (to the 0.01° the
// table keeps), so a typing slip in either figure shows here.
void SkyTest::zoneCitiesWhereTheZoneDatabaseHasThem() {
    QFile tab(QStringLiteral("/usr/share/zoneinfo/zone1970.tab"));
    if (!tab.open(QIODevice::ReadOnly | QIODevice::Text)) QSKIP("no zone1970.tab on this system");
    // ±DDMM[SS]±DDDMM[SS] → degrees.
    const auto degrees = [](QStringView text) {
        const double sign = text.front() == u'-' ? -1 : 1;
        text = text.mid(1);
        const bool seconds = text.size() == 6 || text.size() == 7;
        const qsizetype degreeDigits = text.size() - (seconds ? 4 : 2);
        double value = text.left(degreeDigits).toDouble() + text.mid(degreeDigits, 2).toDouble() / 60;
        if (seconds) value += text.mid(degreeDigits + 2, 2).toDouble() / 3600;
        return sign * value;
    };
    QHash<QByteArray, std::pair<double, double>> places;
    while (!tab.atEnd()) {
        const QString line = QString::fromUtf8(tab.readLine());
        if (line.startsWith(u'#')) continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 3) continue;
        const QString& at = fields.at(1);
        qsizetype split = 1;
        while (split < at.size() && at.at(split) != u'+' && at.at(split) != u'-') ++split;
        places.insert(fields.at(2).trimmed().toUtf8(),
                      {degrees(QStringView(at).left(split)), degrees(QStringView(at).mid(split))});
    }
    int checked = 0;
    for (const City& city : Cities()) {
        if (!city.zoneCity || !places.contains(city.zone)) continue;
        const auto [latitude, longitude] = places.value(city.zone);
        QVERIFY2(qAbs(city.latitude - latitude) <= 0.0051, qPrintable(city.name));
        QVERIFY2(qAbs(city.longitude - longitude) <= 0.0051, qPrintable(city.name));
        ++checked;
    }
    // Every zone city but Осло and Рейкьявик, whose zones the file no longer lists.
    QVERIFY2(checked >= 30, qPrintable(QString::number(checked)));
}

void SkyTest::defaultCity_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("city");
    QTest::newRow("Moscow") << QByteArray("Europe/Moscow") << "Москва";
    QTest::newRow("Yekaterinburg") << QByteArray("Asia/Yekaterinburg") << "Екатеринбург";
    QTest::newRow("Kamchatka") << QByteArray("Asia/Kamchatka") << "Петропавловск-Камчатский";
    QTest::newRow("old name of Kyiv") << QByteArray("Europe/Kiev") << "Киев";
    QTest::newRow("zone without a city") << QByteArray("Europe/Paris") << "Москва";
    QTest::newRow("a zone another city names") << QByteArray("Asia/Novokuznetsk") << "Москва";
    QTest::newRow("UTC") << QByteArray("UTC") << "Москва";
    QTest::newRow("empty") << QByteArray() << "Москва";
}

void SkyTest::defaultCity() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, city);
    QCOMPARE(DefaultCityForZone(zone).name, city);
    // The same from the zone this system is set to.
    if (!zone.isEmpty()) {
        const LocalZone local(zone.constData());
        QCOMPARE(DefaultCity().name, city);
    }
}

void SkyTest::localClock_data() {
    QTest::addColumn<QString>("city");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("offset"); // of the clock at the day's midnight, seconds
    QTest::addColumn<bool>("meanTime");
    QTest::newRow("Moscow 2012") << "Москва" << QDate(2012, 7, 1) << 4 * 3600 << false;
    QTest::newRow("Moscow 1925") << "Москва" << QDate(1925, 7, 1) << 2 * 3600 << false;
    QTest::newRow("Moscow 2027") << "Москва" << QDate(2027, 7, 1) << 3 * 3600 << false;
    QTest::newRow("New York summer") << "Нью-Йорк" << QDate(2027, 7, 1) << -4 * 3600 << false;
    QTest::newRow("New York winter") << "Нью-Йорк" << QDate(2027, 1, 1) << -5 * 3600 << false;
    // Before the zone's history: the city's own mean time, 129.67°/15.
    QTest::newRow("Yakutsk 1913") << "Якутск" << QDate(1913, 1, 1) << 31121 << true;
    QTest::newRow("Moscow 1800") << "Москва" << QDate(1800, 1, 1) << 9029 << true;
    QTest::newRow("Buenos Aires 1800") << "Буэнос-Айрес" << QDate(1800, 1, 1) << -14028 << true;
}

void SkyTest::localClock() {
    QFETCH(QString, city);
    QFETCH(QDate, date);
    QFETCH(int, offset);
    QFETCH(bool, meanTime);
    const auto day = SkyOfDay(*CityNamed(city), engine::GregorianDayNumber(date.year(), date.month(), date.day()));
    QVERIFY(day);
    QCOMPARE(day->midnight.offsetSeconds, offset);
    QCOMPARE(day->meanTime, meanTime);
    QCOMPARE(day->midnight.HoursMinutes(), QStringLiteral("00:00"));
    QCOMPARE(day->midnight.Local().date(), date);
    // The day's events are on the day's clock.
    for (const auto& moment : {day->sun.rise, day->sun.set, day->moon.rise, day->moon.set})
        if (moment) QCOMPARE(moment->Local().date(), date);
}

void SkyTest::polarDays_data() {
    QTest::addColumn<QString>("city");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("polar");
    QTest::newRow("Murmansk midsummer") << "Мурманск" << QDate(2027, 6, 21) << int(Polar::Day);
    QTest::newRow("Murmansk midwinter") << "Мурманск" << QDate(2027, 12, 21) << int(Polar::Night);
    QTest::newRow("Murmansk spring") << "Мурманск" << QDate(2027, 3, 21) << int(Polar::None);
    QTest::newRow("Norilsk midsummer 1913") << "Норильск" << QDate(1913, 6, 21) << int(Polar::Day);
    QTest::newRow("Norilsk midwinter 1913") << "Норильск" << QDate(1913, 12, 21) << int(Polar::Night);
    QTest::newRow("Moscow midsummer") << "Москва" << QDate(2027, 6, 21) << int(Polar::None);
    // The first and last days of each: at Норильск the polar night lasts from
    // 30 November to 13 January and the polar day from 20 May to 24 July (as
    // a school geography of the town has it, school2t.ru); at Мурманск from
    // 2 December to 10 January and from 22 May to 22 July. At the town's
    // centre (69.33° N) the sun still dips under at 00:58 on 20 May 2027
    // (python3-ephem agrees to the minute), so its polar day begins on the 21st;
    // the school's 20 May holds a few kilometres north.
    const struct {
        const char* city;
        QDate first, last;
        Polar polar;
    } spans[] = {
        {"Норильск", QDate(2027, 11, 30), QDate(2028, 1, 13), Polar::Night},
        {"Норильск", QDate(2027, 5, 21), QDate(2027, 7, 24), Polar::Day},
        {"Мурманск", QDate(2027, 12, 2), QDate(2028, 1, 10), Polar::Night},
        {"Мурманск", QDate(2027, 5, 22), QDate(2027, 7, 22), Polar::Day},
    };
    for (const auto& span : spans) {
        const QString name = QString::fromUtf8(span.city);
        const QString what = span.polar == Polar::Day ? QStringLiteral("day") : QStringLiteral("night");
        QTest::addRow("%s %s before", qPrintable(name), qPrintable(what)) << name << span.first.addDays(-1) << int(Polar::None);
        QTest::addRow("%s %s first", qPrintable(name), qPrintable(what)) << name << span.first << int(span.polar);
        QTest::addRow("%s %s last", qPrintable(name), qPrintable(what)) << name << span.last << int(span.polar);
        QTest::addRow("%s %s after", qPrintable(name), qPrintable(what)) << name << span.last.addDays(1) << int(Polar::None);
    }
}

void SkyTest::polarDays() {
    QFETCH(QString, city);
    QFETCH(QDate, date);
    QFETCH(int, polar);
    const auto day = SkyOfDay(*CityNamed(city), engine::GregorianDayNumber(date.year(), date.month(), date.day()));
    QVERIFY(day);
    QCOMPARE(int(day->sun.polar), polar);
    QCOMPARE(!day->sun.rise && !day->sun.set, polar != int(Polar::None));
    QCOMPARE(day->sun.dayLengthSeconds.has_value(), polar == int(Polar::None));
    if (polar == int(Polar::None)) {
        // Next to a polar day the Sun may set after midnight and rise again
        // before dawn would come: it is up all the day but that gap.
        const std::int64_t rise = day->sun.rise->SecsSinceEpoch(), set = day->sun.set->SecsSinceEpoch();
        const std::int64_t whole = day->nextMidnight.SecsSinceEpoch() - day->midnight.SecsSinceEpoch();
        QVERIFY(qAbs(*day->sun.dayLengthSeconds - (set > rise ? set - rise : whole - (rise - set))) <= 1);
        // Twilight comes before sunrise, or not at all in a white night.
        if (day->sun.dawn) QVERIFY(day->sun.dawn->julianDate < day->sun.rise->julianDate);
        if (date.month() == 3) QVERIFY(day->sun.dawn && day->sun.dusk);
        if (date.month() == 5 || date.month() == 7) QVERIFY(!day->sun.dawn && !day->sun.dusk);
    }
}

void SkyTest::beyondTheModel() {
    const City& moscow = *CityNamed(u"Москва");
    QVERIFY(SkyOfDay(moscow, engine::GregorianDayNumber(3000, 12, 31)));
    const auto beyond = SkyOfDay(moscow, engine::GregorianDayNumber(3001, 1, 1));
    QVERIFY(!beyond);
    QVERIFY(beyond.error().contains(QStringLiteral("3000")));
    QVERIFY(!SkyOfDay(moscow, 99999 * 366));
    // The oldest dates of the calendar are still covered.
    QVERIFY(SkyOfDay(moscow, engine::JulianDayNumber(0, 1, 1)));
}

void SkyTest::phasesOfAMonth() {
    // Four principal phases in their order, 6 to 9 days apart, and the
    // words of the days between them.
    const City& moscow = *CityNamed(u"Москва");
    const std::int32_t first = engine::GregorianDayNumber(2027, 1, 1);
    QList<MoonPhase> principal;
    std::optional<MoonPhase> lastWord;
    int lastIllumination = -1;
    for (std::int32_t day = first; day < first + 60; ++day) {
        const auto sky = SkyOfDay(moscow, day);
        QVERIFY(sky);
        const MoonPhase word = sky->moon.phase;
        if (word != MoonPhase::Waxing && word != MoonPhase::Waning) {
            principal << word;
            QCOMPARE(sky->moon.nextPhase, word);
            QVERIFY(sky->moon.nextPhaseAt.julianDate < sky->nextMidnight.julianDate);
            if (word == MoonPhase::New) QVERIFY(sky->moon.illumination <= 2);
            if (word == MoonPhase::Full) QVERIFY(sky->moon.illumination >= 98);
            if (word == MoonPhase::FirstQuarter || word == MoonPhase::LastQuarter)
                QVERIFY(qAbs(sky->moon.illumination - 50) <= 15);
        } else {
            QVERIFY(sky->moon.nextPhaseAt.julianDate >= sky->nextMidnight.julianDate);
            if (lastIllumination >= 0 && lastWord && *lastWord == word)
                QVERIFY(word == MoonPhase::Waxing ? sky->moon.illumination >= lastIllumination
                                                  : sky->moon.illumination <= lastIllumination);
        }
        QVERIFY(sky->moon.nextPhaseAt.julianDate >= sky->midnight.julianDate);
        lastWord = word;
        lastIllumination = sky->moon.illumination;
    }
    QVERIFY(principal.size() >= 7);
    const QList<MoonPhase> cycle{MoonPhase::New, MoonPhase::FirstQuarter, MoonPhase::Full, MoonPhase::LastQuarter};
    const qsizetype start = cycle.indexOf(principal.first());
    for (qsizetype i = 0; i < principal.size(); ++i) QCOMPARE(principal.at(i), cycle.at((start + i) % 4));
    QCOMPARE(PhaseName(MoonPhase::Waning), QStringLiteral("убывающая луна"));
}

void SkyTest::hoursMinutes_data() {
    QTest::addColumn<double>("secondsOfDay");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rounded down") << 3600.0 * 5 + 29 << 0 << "05:00";
    QTest::newRow("rounded up") << 3600.0 * 5 + 30 << 0 << "05:01";
    QTest::newRow("offset") << 3600.0 * 5 << 3 * 3600 << "08:00";
    QTest::newRow("negative offset past midnight") << 3600.0 * 2 << -5 * 3600 << "21:00";
    QTest::newRow("odd offset") << 0.0 << 9017 << "02:30";
}

void SkyTest::hoursMinutes() {
    QFETCH(double, secondsOfDay);
    QFETCH(int, offset);
    QFETCH(QString, shown);
    const LocalMoment moment{2451544.5 + secondsOfDay / 86400.0, offset};
    QCOMPARE(moment.HoursMinutes(), shown);
    // Also before 1970, where the seconds are negative.
    const LocalMoment old{2415020.5 + secondsOfDay / 86400.0, offset};
    QCOMPARE(old.HoursMinutes(), shown);
}

QTEST_GUILESS_MAIN(SkyTest)
#include "tst_sky.moc"
