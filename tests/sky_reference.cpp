// The sun and moon of every day of whole years in one city, as JSON lines,
// for sky_check.py to hold against another ephemeris:
//   sky_reference CITY YEAR...
// Years are of the new style (the zone's clocks count by it); a day's line
// gives its local day, its events as [seconds since 1970 UT, the clock's
// offset, "HH:MM"], and the line "phases" every principal phase of the year.
#include "engine/DayNumber.h"
#include "sky/Sky.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>

namespace {

QJsonValue Moment(const std::optional<sky::LocalMoment>& moment) {
    if (!moment) return QJsonValue::Null;
    return QJsonArray{qint64(moment->SecsSinceEpoch()), moment->offsetSeconds, moment->HoursMinutes()};
}

void Print(const QJsonObject& line) {
    std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const sky::City* city = args.size() > 2 ? sky::CityNamed(args.at(1)) : nullptr;
    if (!city) {
        std::fputs("sky_reference CITY YEAR...\n", stderr);
        return 2;
    }
    Print({{"city", city->name}, {"latitude", city->latitude}, {"longitude", city->longitude},
           {"zone", QString::fromLatin1(city->zone)}});
    for (int i = 2; i < args.size(); ++i) {
        const int year = args.at(i).toInt();
        const std::int32_t first = engine::GregorianDayNumber(year, 1, 1);
        const std::int32_t last = engine::GregorianDayNumber(year + 1, 1, 1);
        for (std::int32_t day = first; day < last; ++day) {
            const auto sky = sky::SkyOfDay(*city, day);
            const engine::CivilDate date = engine::GregorianDateOf(day);
            const QString iso = QStringLiteral("%1-%2-%3").arg(date.year, 4, 10, QChar(u'0'))
                                    .arg(date.month, 2, 10, QChar(u'0')).arg(date.day, 2, 10, QChar(u'0'));
            if (!sky) {
                Print({{"date", iso}, {"failure", sky.error()}});
                continue;
            }
            const auto polar = [&]() -> QJsonValue {
                switch (sky->sun.polar) {
                case sky::Polar::Day: return QStringLiteral("day");
                case sky::Polar::Night: return QStringLiteral("night");
                case sky::Polar::None: break;
                }
                return QJsonValue::Null;
            };
            Print({{"date", iso},
                   {"from", Moment(sky->midnight)},
                   {"to", Moment(sky->nextMidnight)},
                   {"mean_time", sky->meanTime},
                   {"dawn", Moment(sky->sun.dawn)},
                   {"sunrise", Moment(sky->sun.rise)},
                   {"sunset", Moment(sky->sun.set)},
                   {"dusk", Moment(sky->sun.dusk)},
                   {"day_length", sky->sun.dayLengthSeconds ? QJsonValue(qint64(*sky->sun.dayLengthSeconds))
                                                            : QJsonValue::Null},
                   {"polar", polar()},
                   {"moonrise", Moment(sky->moon.rise)},
                   {"moonset", Moment(sky->moon.set)},
                   {"phase", sky::PhaseName(sky->moon.phase)},
                   {"illumination", sky->moon.illumination},
                   {"next_phase", sky::PhaseName(sky->moon.nextPhase)},
                   {"next_phase_at", Moment(sky->moon.nextPhaseAt)}});
        }
        QJsonArray phases;
        const double end = sky::JulianDateOfDay(last);
        for (double at = sky::JulianDateOfDay(first); at < end;) {
            const auto phase = sky::NextPrincipalPhase(at);
            if (!phase || phase->julianDate >= end) break;
            phases.append(QJsonArray{sky::PhaseName(phase->phase), (phase->julianDate - 2440587.5) * 86400.0});
            at = phase->julianDate + 1;
        }
        Print({{"year", year}, {"phases", phases}});
    }
    return 0;
}
