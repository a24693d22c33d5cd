// What a day's sky says without computing it: its moments on the local clock
// and the moon's phases in words. Apart from Sky.cpp so that the program can
// show a day the sky module computed without linking ERFA itself.
#include "sky/Sky.h"

#include <QTimeZone>

#include <cmath>

namespace sky {

namespace {
// The Julian Date of 1970-01-01 00:00 UT.
constexpr double kUnixEpoch = 2440587.5;
} // namespace

QString LocalMoment::HoursMinutes() const {
    // Floored, as the seconds before 1970 are negative.
    const std::int64_t seconds = SecsSinceEpoch() + offsetSeconds + 30;
    const std::int64_t minutes = seconds / 60 - (seconds % 60 < 0 ? 1 : 0);
    const std::int64_t ofDay = ((minutes % 1440) + 1440) % 1440;
    return QStringLiteral("%1:%2").arg(ofDay / 60, 2, 10, QChar(u'0')).arg(ofDay % 60, 2, 10, QChar(u'0'));
}

QDateTime LocalMoment::Local() const {
    return QDateTime::fromSecsSinceEpoch(SecsSinceEpoch(), QTimeZone(offsetSeconds));
}

std::int64_t LocalMoment::SecsSinceEpoch() const {
    return std::llround((julianDate - kUnixEpoch) * 86400.0);
}

QString PhaseName(MoonPhase phase) {
    switch (phase) {
    case MoonPhase::New: return QStringLiteral("новолуние");
    case MoonPhase::Waxing: return QStringLiteral("растущая луна");
    case MoonPhase::FirstQuarter: return QStringLiteral("первая четверть");
    case MoonPhase::Full: return QStringLiteral("полнолуние");
    case MoonPhase::Waning: return QStringLiteral("убывающая луна");
    case MoonPhase::LastQuarter: return QStringLiteral("последняя четверть");
    }
    return {};
}

} // namespace sky
