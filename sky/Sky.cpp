#include "sky/Sky.h"

#include "engine/DayNumber.h"

#include <QTimeZone>

#include <erfa.h>

#include <array>
#include <cmath>
#include <vector>

namespace sky {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kArcminute = kDegree / 60.0;
constexpr double kMjdZero = 2400000.5;
constexpr double kUnixEpoch = 2440587.5;
// The speed of light in astronomical units a day, for the light's time on
// its way from the Sun and from the Moon.
constexpr double kLightAuPerDay = 173.1446326846693;
constexpr double kMetresPerAu = 149597870700.0;
constexpr double kMoonRadiusAu = 1737.4e3 / kMetresPerAu;

// The refraction at the horizon by convention, which lifts a body that far:
// a body is seen rising when its geometric place is that far below.
constexpr double kHorizonRefraction = 34.0 * kArcminute;
constexpr double kSunSemidiameter = 16.0 * kArcminute;
// Sunrise and sunset: the Sun's upper limb on the horizon seen through the
// refraction, so its centre at −0°50′.
constexpr double kSunriseAltitude = -(kHorizonRefraction + kSunSemidiameter);
// Civil twilight: the Sun's centre 6° below, refraction not counted.
constexpr double kTwilightAltitude = -6.0 * kDegree;
// The Moon's upper limb, after its parallax, on the refracted horizon.
constexpr double kMoonriseAltitude = -kHorizonRefraction;

// Positions are taken every three hours and interpolated between; the
// horizon is scanned every quarter of an hour for its crossings.
constexpr double kSampleStep = 3.0 / 24.0;
constexpr double kScanStep = 0.25 / 24.0;
// The elongation's mean daily growth, for the search of the phases.
constexpr double kElongationPerDay = 12.190749;

using Vec = std::array<double, 3>;

double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norm(const Vec& a) { return std::sqrt(Dot(a, a)); }

// Espenak and Meeus's polynomials for ΔT (NASA's Five Millennium Canon of
// Solar Eclipses, 2006), in seconds, for a year with its fraction.
double EspenakMeeus(double y) {
    if (y < -500) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 500) {
        const double u = y / 100;
        return 10583.6 + u * (-1014.41 + u * (33.78311 + u * (-5.952053 + u * (-0.1798452 + u * (0.022174192 + u * 0.0090316521)))));
    }
    if (y < 1600) {
        const double u = (y - 1000) / 100;
        return 1574.2 + u * (-556.01 + u * (71.23472 + u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
    }
    if (y < 1700) {
        const double t = y - 1600;
        return 120 + t * (-0.9808 + t * (-0.01532 + t / 7129));
    }
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000)));
    }
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 + t * (-0.332447 + t * (0.0068612 + t * (0.0041116 + t * (-0.00037436 + t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174))));
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + t * (0.407 + t * (-1.0 / 233 + t / 2547));
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + t * (1.067 + t * (-1.0 / 260 - t / 718));
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    const double u = (y - 1820) / 100;
    if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

double Wrap360(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

double Wrap180(double degrees) {
    const double wrapped = Wrap360(degrees + 180.0) - 180.0;
    return wrapped;
}

// The Sun's and the Moon's apparent geocentric places in the GCRS, in
// astronomical units, at a moment of Terrestrial Time: the light's time on
// its way taken off (for the Sun that is the annual aberration as well).
struct Places {
    Vec sun;
    Vec moon;
};

Places PlacesAt(double tt) {
    double earthHelio[2][3], earthBary[2][3], moon[2][3];
    eraEpv00(kMjdZero, tt - kMjdZero, earthHelio, earthBary);
    eraMoon98(kMjdZero, tt - kMjdZero, moon);
    Places places;
    for (int i = 0; i < 3; ++i) places.sun[i] = -earthHelio[0][i];
    const double sunLight = Norm(places.sun) / kLightAuPerDay;
    for (int i = 0; i < 3; ++i) places.sun[i] += sunLight * earthBary[1][i];
    for (int i = 0; i < 3; ++i) places.moon[i] = moon[0][i];
    const double moonLight = Norm(places.moon) / kLightAuPerDay;
    for (int i = 0; i < 3; ++i) places.moon[i] -= moonLight * moon[1][i];
    return places;
}

Vec Rotate(const double matrix[3][3], const Vec& v) {
    Vec out;
    for (int i = 0; i < 3; ++i) out[i] = matrix[i][0] * v[0] + matrix[i][1] * v[1] + matrix[i][2] * v[2];
    return out;
}

double UtToTt(double ut, double deltaT) { return ut + deltaT / 86400.0; }

// The Moon's elongation from the Sun along the ecliptic of date, in degrees
// 0..360: the difference of their apparent longitudes (the nutation, the
// same in both, drops out).
double Elongation(double ut, double deltaT) {
    const double tt = UtToTt(ut, deltaT);
    const Places places = PlacesAt(tt);
    double toEcliptic[3][3];
    eraEcm06(kMjdZero, tt - kMjdZero, toEcliptic);
    const Vec sun = Rotate(toEcliptic, places.sun);
    const Vec moon = Rotate(toEcliptic, places.moon);
    return Wrap360((std::atan2(moon[1], moon[0]) - std::atan2(sun[1], sun[0])) / kDegree);
}

// An observer on the ellipsoid at the city, and the altitude it sees a place
// at (a vector of the celestial intermediate system, in astronomical units).
class Observer {
public:
    explicit Observer(const City& city)
        : latitude_(city.latitude * kDegree), longitude_(city.longitude * kDegree) {
        double xyz[3];
        eraGd2gc(1, 0.0, latitude_, 0.0, xyz);
        axis_ = xyz[0] / kMetresPerAu;
        height_ = xyz[2] / kMetresPerAu;
    }

    // Altitude in radians, and the distance from the observer.
    std::pair<double, double> AltitudeOf(const Vec& place, double ut) const {
        const double angle = eraEra00(kMjdZero, ut - kMjdZero) + longitude_;
        const double c = std::cos(angle), s = std::sin(angle);
        const Vec seen{place[0] - axis_ * c, place[1] - axis_ * s, place[2] - height_};
        const Vec up{std::cos(latitude_) * c, std::cos(latitude_) * s, std::sin(latitude_)};
        const double distance = Norm(seen);
        return {std::asin(Dot(seen, up) / distance), distance};
    }

private:
    double latitude_, longitude_;
    double axis_ = 0, height_ = 0;
};

// The places of one day every three hours, from before its start to after
// its end, in the intermediate system; between them, a cubic through the
// four nearest.
class DayPlaces {
public:
    DayPlaces(double from, double to, double deltaT) : from_(from - kSampleStep) {
        const int count = static_cast<int>(std::ceil((to - from) / kSampleStep)) + 4;
        for (int k = 0; k < count; ++k) {
            const double tt = UtToTt(from_ + k * kSampleStep, deltaT);
            double toIntermediate[3][3];
            eraC2i06a(kMjdZero, tt - kMjdZero, toIntermediate);
            const Places places = PlacesAt(tt);
            sun_.push_back(Rotate(toIntermediate, places.sun));
            moon_.push_back(Rotate(toIntermediate, places.moon));
        }
    }

    Vec Sun(double ut) const { return Interpolate(sun_, ut); }
    Vec Moon(double ut) const { return Interpolate(moon_, ut); }

private:
    Vec Interpolate(const std::vector<Vec>& samples, double ut) const {
        const double x = (ut - from_) / kSampleStep;
        int first = static_cast<int>(std::floor(x)) - 1;
        first = std::clamp(first, 0, static_cast<int>(samples.size()) - 4);
        Vec out{0, 0, 0};
        for (int j = 0; j < 4; ++j) {
            double weight = 1;
            for (int m = 0; m < 4; ++m)
                if (m != j) weight *= (x - (first + m)) / double(j - m);
            for (int i = 0; i < 3; ++i) out[i] += weight * samples[first + j][i];
        }
        return out;
    }

    double from_;
    std::vector<Vec> sun_, moon_;
};

// The first moments of the day at which a body's altitude above its standard
// one turns from below to above (a rise) and from above to below (a set).
struct Crossings {
    std::optional<double> rise, set;
};

template <typename Height>
Crossings FindCrossings(const Height& height, double from, double to) {
    Crossings found;
    double a = from;
    double ha = height(a);
    while (a < to && !(found.rise && found.set)) {
        const double b = std::min(a + kScanStep, to);
        const double hb = height(b);
        const bool rising = ha < 0 && hb >= 0;
        const bool setting = ha >= 0 && hb < 0;
        if ((rising && !found.rise) || (setting && !found.set)) {
            double lo = a, hi = b, hlo = ha;
            for (int i = 0; i < 40 && hi - lo > 1e-7; ++i) {
                const double mid = (lo + hi) / 2;
                const double hm = height(mid);
                if ((hm < 0) == (hlo < 0)) {
                    lo = mid;
                    hlo = hm;
                } else {
                    hi = mid;
                }
            }
            (rising ? found.rise : found.set) = (lo + hi) / 2;
        }
        a = b;
        ha = hb;
    }
    return found;
}

// The city's clock: the zone database's history of its zone, and before that
// history begins, the local mean time of the city.
class CityClock {
public:
    explicit CityClock(const City& city)
        : zone_(city.zone), meanOffset_(static_cast<int>(std::lround(city.longitude * 240.0))) {
        if (zone_.isValid()) {
            const QTimeZone::OffsetData first =
                zone_.nextTransition(QDateTime(QDate(-9999, 1, 1), QTime(0, 0), QTimeZone::utc()));
            historyBegins_ = first.atUtc.isValid() ? first.atUtc.toSecsSinceEpoch() : INT64_MIN;
        }
    }

    // The offset of the clock at a moment of UT, and whether it is mean time.
    std::pair<int, bool> OffsetAt(double ut) const {
        const auto secs = static_cast<qint64>(std::floor((ut - kUnixEpoch) * 86400.0));
        if (!zone_.isValid() || secs < historyBegins_) return {meanOffset_, true};
        return {zone_.offsetFromUtc(QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc())), false};
    }

    LocalMoment At(double ut) const { return LocalMoment{ut, OffsetAt(ut).first}; }

    // The UT of the local midnight that begins a date whose midnight in UT
    // is given.
    double MidnightOf(double utMidnight) const {
        double ut = utMidnight - OffsetAt(utMidnight).first / 86400.0;
        for (int i = 0; i < 2; ++i) ut = utMidnight - OffsetAt(ut).first / 86400.0;
        return ut;
    }

private:
    QTimeZone zone_;
    int meanOffset_;
    qint64 historyBegins_ = INT64_MIN;
};

MoonPhase PhaseOfQuarter(int quarter) {
    static constexpr MoonPhase kQuarters[] = {MoonPhase::New, MoonPhase::FirstQuarter, MoonPhase::Full,
                                              MoonPhase::LastQuarter};
    return kQuarters[quarter % 4];
}

// The lit part of the Moon's disc, 0..1, from its phase angle.
double Illumination(double ut, double deltaT) {
    const Places places = PlacesAt(UtToTt(ut, deltaT));
    const double sun = Norm(places.sun), moon = Norm(places.moon);
    const double elongation = std::acos(std::clamp(Dot(places.sun, places.moon) / (sun * moon), -1.0, 1.0));
    const double phaseAngle = std::atan2(sun * std::sin(elongation), moon - sun * std::cos(elongation));
    return (1 + std::cos(phaseAngle)) / 2;
}

QString Failure() {
    return QStringLiteral("Солнце и Луна даются для лет с 2000 года до н. э. по 3000 год: для других лет "
                          "неизвестна поправка ΔT между равномерным временем и временем по вращению Земли.");
}

// The dates the ΔT model covers: 1 January −1999 to 31 December 3000 of
// the new style, as Julian Dates of their midnights (the last: of the day after).
constexpr double kFirstCovered = 990940.5;
constexpr double kLastCovered = 2817152.5; // 1 January 3001

} // namespace

double JulianDateOfDay(std::int32_t dayNumber) {
    // The day numbers count from 1 March of year −4 of the Julian calendar;
    // 1 January 2000 of the new style is day 731888 and JD 2451544.5.
    return dayNumber + 1719656.5;
}

std::optional<double> DeltaT(double julianDate) {
    // A day more on either side, for the local days of the first and the
    // last date (the polynomials run on smoothly past their ends).
    if (!(julianDate >= kFirstCovered - 1 && julianDate < kLastCovered + 1)) return std::nullopt;
    return EspenakMeeus(2000.0 + (julianDate - 2451544.5) / 365.2425);
}

std::optional<PrincipalPhase> NextPrincipalPhase(double julianDate) {
    const std::optional<double> deltaT = DeltaT(julianDate);
    if (!deltaT) return std::nullopt;
    const double now = Elongation(julianDate, *deltaT);
    const int quarter = static_cast<int>(std::ceil(now / 90.0));
    const double target = quarter * 90.0;
    double ut = julianDate + (target - now) / kElongationPerDay;
    for (int i = 0; i < 40; ++i) {
        const double miss = Wrap180(target - Elongation(ut, *deltaT));
        ut += miss / kElongationPerDay;
        if (std::abs(miss) < 1e-7) break;
    }
    return PrincipalPhase{PhaseOfQuarter(quarter), std::max(ut, julianDate)};
}

platform::Result<SkyDay> SkyOfDay(const City& city, std::int32_t dayNumber) {
    const engine::CivilDate date = engine::GregorianDateOf(dayNumber);
    if (date.year < -1999 || date.year > 3000) return platform::Fail(Failure());
    const CityClock clock(city);
    const double from = clock.MidnightOf(JulianDateOfDay(dayNumber));
    const double to = clock.MidnightOf(JulianDateOfDay(dayNumber + 1));
    const std::optional<double> deltaT = DeltaT(from);
    if (!deltaT || !DeltaT(to)) return platform::Fail(Failure());

    SkyDay day;
    day.midnight = clock.At(from);
    day.nextMidnight = clock.At(to);
    day.meanTime = clock.OffsetAt(from).second;

    const DayPlaces places(from, to, *deltaT);
    const Observer observer(city);
    const auto sunAbove = [&](double altitude) {
        return [&, altitude](double ut) { return observer.AltitudeOf(places.Sun(ut), ut).first - altitude; };
    };
    const auto local = [&](std::optional<double> ut) -> std::optional<LocalMoment> {
        if (!ut) return std::nullopt;
        return clock.At(*ut);
    };

    const Crossings sun = FindCrossings(sunAbove(kSunriseAltitude), from, to);
    const Crossings twilight = FindCrossings(sunAbove(kTwilightAltitude), from, to);
    day.sun.rise = local(sun.rise);
    day.sun.set = local(sun.set);
    day.sun.dawn = local(twilight.rise);
    day.sun.dusk = local(twilight.set);
    if (sun.rise && sun.set) {
        // A set before the rise: the Sun was up at midnight, set, and rose again.
        const double up = *sun.set > *sun.rise ? *sun.set - *sun.rise : (to - *sun.rise) + (*sun.set - from);
        day.sun.dayLengthSeconds = std::llround(up * 86400.0);
    } else if (!sun.rise && !sun.set) {
        const double noon = (from + to) / 2;
        day.sun.polar = sunAbove(kSunriseAltitude)(noon) >= 0 ? Polar::Day : Polar::Night;
    }

    const auto moonAbove = [&](double ut) {
        const auto [altitude, distance] = observer.AltitudeOf(places.Moon(ut), ut);
        return altitude + std::asin(kMoonRadiusAu / distance) - kMoonriseAltitude;
    };
    const Crossings moon = FindCrossings(moonAbove, from, to);
    day.moon.rise = local(moon.rise);
    day.moon.set = local(moon.set);
    day.moon.illumination = static_cast<int>(std::lround(100 * Illumination(from + 0.5, *deltaT)));

    const std::optional<PrincipalPhase> next = NextPrincipalPhase(from);
    if (!next) return platform::Fail(Failure());
    day.moon.nextPhase = next->phase;
    day.moon.nextPhaseAt = clock.At(next->julianDate);
    if (next->julianDate < to) {
        day.moon.phase = next->phase;
    } else {
        const bool waxing = next->phase == MoonPhase::FirstQuarter || next->phase == MoonPhase::Full;
        day.moon.phase = waxing ? MoonPhase::Waxing : MoonPhase::Waning;
    }
    return day;
}

} // namespace sky
