#include "sky/Cities.h"

#include <QTimeZone>

#include <algorithm>
#include <array>

namespace sky {

namespace {

// Coordinates to 0.01°, each checked against a published table:
// - a city marked `true` names a zone of the zone database and takes its
//   place from tzdata's zone1970.tab (/usr/share/zoneinfo/zone1970.tab),
//   rounded; Осло and Рейкьявик name zones that file no longer lists, and
//   are checked as the cities abroad below;
// - every other city of Russia, Гатчина, Норильск and Сочи among them, takes
//   the figures of the list of Russia's towns at
//   https://raw.githubusercontent.com/pensnarik/russian-cities/master/russian-cities.json,
//   rounded (the figures written here before, from memory, were off by up to
//   0.08° at Кызыл);
// - Астана: 51°10′ N 71°26′ E, from a copy of its encyclopedia article at
//   https://www.travelxj.cn:8443/e/action/ShowInfo/?classid=114&id=1470;
//   Пекин: 39.9042° N 116.4074° E, https://www.countrycoordinate.com/city-beijing-china/;
//   Осло: zone.tab's 59°55′ N 10°45′ E (/usr/share/zoneinfo/zone.tab), the
//   same within 0.01° as https://winenfood.com/the-location-of-oslo-norways-capital-city;
//   Рейкьявик: 64°09′ N 21°57′ W, from the country fact sheet copied at
//   http://www.airporthotelguide.com/country-info/iceland-info.html (zone.tab's
//   21°51′ W lies 0.1° east of the old town, and is not taken).
// Норильск and Сочи are no capitals but are asked for: the largest city
// beyond the polar circle, and the southern resort.
const std::array kCities = {
    City{QStringLiteral("Абакан"), 53.72, 91.42, "Asia/Krasnoyarsk"},
    City{QStringLiteral("Анадырь"), 64.75, 177.48, "Asia/Anadyr", true},
    City{QStringLiteral("Архангельск"), 64.55, 40.53, "Europe/Moscow"},
    City{QStringLiteral("Астрахань"), 46.35, 48.05, "Europe/Astrakhan", true},
    City{QStringLiteral("Барнаул"), 53.37, 83.75, "Asia/Barnaul", true},
    City{QStringLiteral("Белгород"), 50.60, 36.60, "Europe/Moscow"},
    City{QStringLiteral("Биробиджан"), 48.78, 132.93, "Asia/Vladivostok"},
    City{QStringLiteral("Благовещенск"), 50.26, 127.54, "Asia/Yakutsk"},
    City{QStringLiteral("Брянск"), 53.25, 34.37, "Europe/Moscow"},
    City{QStringLiteral("Великий Новгород"), 58.53, 31.28, "Europe/Moscow"},
    City{QStringLiteral("Владивосток"), 43.17, 131.93, "Asia/Vladivostok", true},
    City{QStringLiteral("Владикавказ"), 43.02, 44.68, "Europe/Moscow"},
    City{QStringLiteral("Владимир"), 56.13, 40.42, "Europe/Moscow"},
    City{QStringLiteral("Волгоград"), 48.73, 44.42, "Europe/Volgograd", true},
    City{QStringLiteral("Вологда"), 59.22, 39.90, "Europe/Moscow"},
    City{QStringLiteral("Воронеж"), 51.67, 39.21, "Europe/Moscow"},
    City{QStringLiteral("Гатчина"), 59.57, 30.13, "Europe/Moscow"},
    City{QStringLiteral("Горно-Алтайск"), 51.96, 85.96, "Asia/Barnaul"},
    City{QStringLiteral("Грозный"), 43.32, 45.70, "Europe/Moscow"},
    City{QStringLiteral("Екатеринбург"), 56.85, 60.60, "Asia/Yekaterinburg", true},
    City{QStringLiteral("Иваново"), 57.00, 41.00, "Europe/Moscow"},
    City{QStringLiteral("Ижевск"), 56.85, 53.21, "Europe/Samara"},
    City{QStringLiteral("Иркутск"), 52.27, 104.33, "Asia/Irkutsk", true},
    City{QStringLiteral("Йошкар-Ола"), 56.63, 47.90, "Europe/Moscow"},
    City{QStringLiteral("Казань"), 55.79, 49.11, "Europe/Moscow"},
    City{QStringLiteral("Калининград"), 54.72, 20.50, "Europe/Kaliningrad", true},
    City{QStringLiteral("Калуга"), 54.53, 36.27, "Europe/Moscow"},
    City{QStringLiteral("Кемерово"), 55.35, 86.09, "Asia/Novokuznetsk"},
    City{QStringLiteral("Киров"), 58.60, 49.65, "Europe/Kirov", true},
    City{QStringLiteral("Кострома"), 57.77, 40.93, "Europe/Moscow"},
    City{QStringLiteral("Краснодар"), 45.03, 38.98, "Europe/Moscow"},
    City{QStringLiteral("Красногорск"), 55.82, 37.33, "Europe/Moscow"},
    City{QStringLiteral("Красноярск"), 56.02, 92.83, "Asia/Krasnoyarsk", true},
    City{QStringLiteral("Курган"), 55.44, 65.34, "Asia/Yekaterinburg"},
    City{QStringLiteral("Курск"), 51.72, 36.18, "Europe/Moscow"},
    City{QStringLiteral("Кызыл"), 51.70, 94.37, "Asia/Krasnoyarsk"},
    City{QStringLiteral("Липецк"), 52.62, 39.60, "Europe/Moscow"},
    City{QStringLiteral("Магадан"), 59.57, 150.80, "Asia/Magadan", true},
    City{QStringLiteral("Магас"), 43.17, 44.82, "Europe/Moscow"},
    City{QStringLiteral("Майкоп"), 44.61, 40.11, "Europe/Moscow"},
    City{QStringLiteral("Махачкала"), 42.98, 47.50, "Europe/Moscow"},
    City{QStringLiteral("Москва"), 55.76, 37.62, "Europe/Moscow", true},
    City{QStringLiteral("Мурманск"), 68.97, 33.08, "Europe/Moscow"},
    City{QStringLiteral("Нальчик"), 43.49, 43.61, "Europe/Moscow"},
    City{QStringLiteral("Нарьян-Мар"), 67.64, 53.01, "Europe/Moscow"},
    City{QStringLiteral("Нижний Новгород"), 56.33, 44.01, "Europe/Moscow"},
    City{QStringLiteral("Новосибирск"), 55.03, 82.92, "Asia/Novosibirsk", true},
    City{QStringLiteral("Норильск"), 69.33, 88.22, "Asia/Krasnoyarsk"},
    City{QStringLiteral("Омск"), 55.00, 73.40, "Asia/Omsk", true},
    City{QStringLiteral("Орёл"), 52.97, 36.08, "Europe/Moscow"},
    City{QStringLiteral("Оренбург"), 51.77, 55.10, "Asia/Yekaterinburg"},
    City{QStringLiteral("Пенза"), 53.20, 45.00, "Europe/Moscow"},
    City{QStringLiteral("Пермь"), 58.01, 56.25, "Asia/Yekaterinburg"},
    City{QStringLiteral("Петрозаводск"), 61.80, 34.35, "Europe/Moscow"},
    City{QStringLiteral("Петропавловск-Камчатский"), 53.02, 158.65, "Asia/Kamchatka", true},
    City{QStringLiteral("Псков"), 57.82, 28.33, "Europe/Moscow"},
    City{QStringLiteral("Ростов-на-Дону"), 47.24, 39.71, "Europe/Moscow"},
    City{QStringLiteral("Рязань"), 54.62, 39.72, "Europe/Moscow"},
    City{QStringLiteral("Салехард"), 66.53, 66.63, "Asia/Yekaterinburg"},
    City{QStringLiteral("Самара"), 53.20, 50.15, "Europe/Samara", true},
    City{QStringLiteral("Санкт-Петербург"), 59.95, 30.32, "Europe/Moscow"},
    City{QStringLiteral("Саранск"), 54.18, 45.18, "Europe/Moscow"},
    City{QStringLiteral("Саратов"), 51.57, 46.03, "Europe/Saratov", true},
    City{QStringLiteral("Севастополь"), 44.60, 33.53, "Europe/Simferopol"},
    City{QStringLiteral("Симферополь"), 44.95, 34.10, "Europe/Simferopol", true},
    City{QStringLiteral("Смоленск"), 54.78, 32.05, "Europe/Moscow"},
    City{QStringLiteral("Сочи"), 43.59, 39.72, "Europe/Moscow"},
    City{QStringLiteral("Ставрополь"), 45.03, 41.97, "Europe/Moscow"},
    City{QStringLiteral("Сыктывкар"), 61.67, 50.82, "Europe/Moscow"},
    City{QStringLiteral("Тамбов"), 52.72, 41.43, "Europe/Moscow"},
    City{QStringLiteral("Тверь"), 56.86, 35.92, "Europe/Moscow"},
    City{QStringLiteral("Томск"), 56.50, 84.97, "Asia/Tomsk", true},
    City{QStringLiteral("Тула"), 54.20, 37.62, "Europe/Moscow"},
    City{QStringLiteral("Тюмень"), 57.15, 65.53, "Asia/Yekaterinburg"},
    City{QStringLiteral("Улан-Удэ"), 51.83, 107.62, "Asia/Irkutsk"},
    City{QStringLiteral("Ульяновск"), 54.33, 48.40, "Europe/Ulyanovsk", true},
    City{QStringLiteral("Уфа"), 54.73, 55.97, "Asia/Yekaterinburg"},
    City{QStringLiteral("Хабаровск"), 48.48, 135.07, "Asia/Vladivostok"},
    City{QStringLiteral("Ханты-Мансийск"), 61.00, 69.00, "Asia/Yekaterinburg"},
    City{QStringLiteral("Чебоксары"), 56.12, 47.23, "Europe/Moscow"},
    City{QStringLiteral("Челябинск"), 55.16, 61.40, "Asia/Yekaterinburg"},
    City{QStringLiteral("Черкесск"), 44.21, 42.04, "Europe/Moscow"},
    City{QStringLiteral("Чита"), 52.05, 113.47, "Asia/Chita", true},
    City{QStringLiteral("Элиста"), 46.32, 44.27, "Europe/Moscow"},
    City{QStringLiteral("Южно-Сахалинск"), 46.97, 142.70, "Asia/Sakhalin", true},
    City{QStringLiteral("Якутск"), 62.00, 129.67, "Asia/Yakutsk", true},
    City{QStringLiteral("Ярославль"), 57.62, 39.85, "Europe/Moscow"},

    City{QStringLiteral("Астана"), 51.17, 71.43, "Asia/Almaty"},
    City{QStringLiteral("Баку"), 40.38, 49.85, "Asia/Baku", true},
    City{QStringLiteral("Буэнос-Айрес"), -34.60, -58.45, "America/Argentina/Buenos_Aires", true},
    City{QStringLiteral("Варшава"), 52.25, 21.00, "Europe/Warsaw", true},
    City{QStringLiteral("Вильнюс"), 54.68, 25.32, "Europe/Vilnius", true},
    City{QStringLiteral("Киев"), 50.43, 30.52, "Europe/Kyiv", true},
    City{QStringLiteral("Минск"), 53.90, 27.57, "Europe/Minsk", true},
    City{QStringLiteral("Нью-Йорк"), 40.71, -74.01, "America/New_York", true},
    City{QStringLiteral("Осло"), 59.92, 10.75, "Europe/Oslo", true},
    City{QStringLiteral("Пекин"), 39.90, 116.41, "Asia/Shanghai"},
    City{QStringLiteral("Пхеньян"), 39.02, 125.75, "Asia/Pyongyang", true},
    City{QStringLiteral("Рейкьявик"), 64.15, -21.95, "Atlantic/Reykjavik", true},
    City{QStringLiteral("Рига"), 56.95, 24.10, "Europe/Riga", true},
    City{QStringLiteral("Сингапур"), 1.28, 103.85, "Asia/Singapore", true},
    City{QStringLiteral("Таллин"), 59.42, 24.75, "Europe/Tallinn", true},
    City{QStringLiteral("Тбилиси"), 41.72, 44.82, "Asia/Tbilisi", true},
    City{QStringLiteral("Улан-Батор"), 47.92, 106.88, "Asia/Ulaanbaatar", true},
    City{QStringLiteral("Хельсинки"), 60.17, 24.97, "Europe/Helsinki", true},
};

// Names of zones that the zone database has since renamed, as an older
// system may still be set to them.
struct ZoneAlias {
    const char* old;
    const char* now;
};
constexpr ZoneAlias kZoneAliases[] = {
    {"Europe/Kiev", "Europe/Kyiv"},
    {"Asia/Ulan_Bator", "Asia/Ulaanbaatar"},
    {"America/Buenos_Aires", "America/Argentina/Buenos_Aires"},
    {"W-SU", "Europe/Moscow"},
    {"Iceland", "Atlantic/Reykjavik"},
    {"Singapore", "Asia/Singapore"},
    {"US/Eastern", "America/New_York"},
    {"PRC", "Asia/Shanghai"},
};

QString Folded(QStringView text) {
    QString folded = text.toString().toLower();
    folded.replace(QChar(u'ё'), QChar(u'е'));
    return folded;
}

// How well a name answers the typed text: 0 the name itself, 1 the name's
// beginning, 2 the beginning of a later word, -1 not at all.
int Match(const QString& name, const QString& typed) {
    if (name == typed) return 0;
    if (name.startsWith(typed)) return 1;
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar before = name.at(i - 1);
        if ((before == u' ' || before == u'-') && QStringView(name).mid(i).startsWith(typed)) return 2;
    }
    return -1;
}

} // namespace

std::span<const City> Cities() { return kCities; }

std::vector<const City*> FindCities(QStringView typed) {
    const QString wanted = Folded(typed.trimmed());
    std::vector<std::pair<int, const City*>> found;
    if (wanted.isEmpty()) return {};
    for (const City& city : kCities) {
        const int match = Match(Folded(city.name), wanted);
        if (match >= 0) found.emplace_back(match, &city);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const City*> cities;
    for (const auto& [match, city] : found) cities.push_back(city);
    return cities;
}

namespace {
// How many letters must change, be added or be dropped to turn one text into the other.
int EditDistance(const QString& a, const QString& b) {
    std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<std::size_t>(j)];
            row[static_cast<std::size_t>(j)] = std::min({above + 1, row[static_cast<std::size_t>(j - 1)] + 1,
                                                         diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}
} // namespace

std::vector<const City*> NearestCities(QStringView typed, std::size_t count) {
    std::vector<const City*> nearest = FindCities(typed);
    if (nearest.size() >= count) {
        nearest.resize(count);
        return nearest;
    }
    // A typed text longer than any name is cut, so the search stays short.
    const QString wanted = Folded(typed.trimmed().left(64));
    std::vector<std::pair<int, const City*>> ranked;
    for (const City& city : kCities)
        if (std::find(nearest.begin(), nearest.end(), &city) == nearest.end())
            ranked.emplace_back(EditDistance(Folded(city.name), wanted), &city);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, city] : ranked) {
        if (nearest.size() >= count) break;
        nearest.push_back(city);
    }
    return nearest;
}

const City* CityNamed(QStringView name) {
    const QString wanted = Folded(name.trimmed());
    for (const City& city : kCities)
        if (Folded(city.name) == wanted) return &city;
    return nullptr;
}

const City& DefaultCityForZone(QByteArrayView zone) {
    QByteArrayView id = zone;
    for (const ZoneAlias& alias : kZoneAliases)
        if (id == alias.old) id = alias.now;
    for (const City& city : kCities)
        if (city.zoneCity && city.zone == id) return city;
    return *CityNamed(u"Москва");
}

const City& DefaultCity() { return DefaultCityForZone(QTimeZone::systemTimeZoneId()); }

} // namespace sky
