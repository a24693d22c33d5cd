// The sun and the moon of one day in one city, in the city's local time:
// dawn and dusk of civil twilight, sunrise and sunset, the moon's phase, its
// rise and set, and the next of its four principal phases.
//
// Positions are the Sun's and the Moon's apparent geocentric places from ERFA
// (the Earth's orbit of eraEpv00, the Moon's series of eraMoon98), taken every
// three hours and interpolated by cubic polynomials, which keeps them within
// a second of arc of the series themselves; the horizon is scanned every
// quarter of an hour and its crossings found to a hundredth of a second.
// Held against an independent ephemeris over whole years at latitudes from
// −35° to 69°, sunrise, sunset and twilight agree within 2 s, the Moon's
// rise and set within 10 s, the phases within 20 s, except where a body only
// grazes the horizon: its crossing there is ill-defined by nature, and two
// crossings less than a quarter of an hour apart may both be missed. Far
// from our time the Moon's series and ΔT both grow uncertain (ΔT by minutes
// to hours before 1600), which the times inherit. Universal Time becomes
// Terrestrial Time through Espenak and Meeus's polynomials for ΔT, which
// cover the years −1999..3000; beyond them no time is given.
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
