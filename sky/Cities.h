// The cities the sun and the moon are given for: every capital of a federal
// subject of Russia and a few cities abroad, each with its coordinates and
// the time zone its clocks keep.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <span>
#include <vector>

namespace sky {

struct City {
    QString name;
    double latitude;  // degrees, north positive
    double longitude; // degrees, east positive
    QByteArray zone;  // IANA time zone
    // The city the zone database names its zone after: the one a system set
    // to that zone means.
    bool zoneCity = false;
};

// The whole list, Russia's cities first, each part in the order of the alphabet.
std::span<const City> Cities();

// The cities whose name, or a word of it, begins with what was typed; case
// and «ё» are not told apart. Exact names come first, then names that begin
// with the text, then the rest; an empty text finds nothing.
std::vector<const City*> FindCities(QStringView typed);

// Up to `count` cities whose names are nearest to what was typed, for the
// reply to a name the list does not have: first those FindCities gives, then
// the fewest letters changed, added or dropped.
std::vector<const City*> NearestCities(QStringView typed, std::size_t count);

// The city of that exact name (case and «ё» aside), or null.
const City* CityNamed(QStringView name);

// The city a system set to this zone is in: the zone's own city, Москва when
// no city of the list names the zone.
const City& DefaultCityForZone(QByteArrayView zone);

// The same for the time zone of this system.
const City& DefaultCity();

} // namespace sky
