// The sun and the moon of one day in one city, in the city's local time:
// dawn and dusk of civil twilight, sunrise and sunset, the moon's phase, its
// rise and set, and the next of its four principal phases.
//
// Positions are the Sun's and the Moon's apparent geocentric places from ERFA
// (the Earth's orbit of eraEpv00, the Moon's series of eraMoon98), taken every
// three hours and interpolated by cubic polynomials, which keeps them within
// a second of arc of the series themselves; the crossings of the horizon are
// then found to a second. Against a modern ephemeris the times are within
// half a minute for the Sun and a minute for the Moon in 1900..2100, wider
// when a body only grazes the horizon (then its crossing is ill-defined by
// nature). Universal Time becomes Terrestrial Time through Espenak and
// Meeus's polynomials for ΔT, which cover the years −1999..3000; beyond them
// no time is given.
#pragma once

#include "platform/Result.h"
#include "sky/Cities.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace sky {

// The Julian Date of the midnight (UT) that begins the engine's day number.
double JulianDateOfDay(std::int32_t dayNumber);

// TT − UT in seconds for a moment given as a Julian Date, or null outside
// the years −1999..3000 that Espenak and Meeus's polynomials cover.
std::optional<double> DeltaT(double julianDate);

// A moment of the day: its Universal Time and the offset of the city's
// clock then.
struct LocalMoment {
    double julianDate;    // UT
    int offsetSeconds;    // the local clock minus UT
    // The local clock to the nearest minute, "HH:MM".
    QString HoursMinutes() const;
    // The local date and time, with its offset (its date is the proleptic
    // Gregorian one, as the zone's clocks show it).
    QDateTime Local() const;
    std::int64_t SecsSinceEpoch() const;
};

enum class Polar { None, Day, Night };

struct SunDay {
    std::optional<LocalMoment> dawn, rise, set, dusk;
    // The time the Sun is up that day, when it both rises and sets.
    std::optional<std::int64_t> dayLengthSeconds;
    Polar polar = Polar::None;
};

enum class MoonPhase { New, Waxing, FirstQuarter, Full, Waning, LastQuarter };

struct MoonDay {
    MoonPhase phase;        // a principal phase on the day it happens
    int illumination;       // per cent of the disc lit at local noon
    std::optional<LocalMoment> rise, set;
    MoonPhase nextPhase;    // the first principal phase at or after midnight
    LocalMoment nextPhaseAt;
};

struct SkyDay {
    LocalMoment midnight;   // where the local day begins
    LocalMoment nextMidnight;
    // Before the zone database's history of the city's zone begins: the
    // clock is the local mean time of the city itself.
    bool meanTime = false;
    SunDay sun;
    MoonDay moon;
};

// The day's sun and moon for the city; a failure for the years the ΔT
// model does not cover, with the reason in words.
platform::Result<SkyDay> SkyOfDay(const City& city, std::int32_t dayNumber);

// The moon's phase in words: «новолуние», «растущая луна», …
QString PhaseName(MoonPhase phase);

// The first principal phase at or after a moment (Julian Date, UT), and its
// moment; for the test of the phases against another ephemeris.
struct PrincipalPhase {
    MoonPhase phase;
    double julianDate; // UT
};
std::optional<PrincipalPhase> NextPrincipalPhase(double julianDate);

} // namespace sky
