#!/usr/bin/python3
"""The sun and moon of every day of whole years in one city, held against
PyEphem (Debian's python3-ephem), an ephemeris independent of ours:

    sky_check.py SKY_REFERENCE CITY YEAR...

sky_reference prints our days as JSON lines. Here ephem finds every
sunrise, sunset, dawn, dusk, moonrise and moonset of the years, and every
principal phase; ours must match them within a minute for the Sun and two
for the Moon. A crossing may be missed or moved further only where the body
grazes the horizon, peeping above it or dipping below it by a few
hundredths of a degree within an hour, and such crossings are few. The local
day, the clock's offset and the words of the phase are checked besides.
"""
import bisect
import datetime
import json
import math
import signal
import subprocess
import sys
import zoneinfo

import ephem

UTC = datetime.timezone.utc
EPOCH = datetime.datetime(1970, 1, 1, tzinfo=UTC)
SUN_TOLERANCE = 60
MOON_TOLERANCE = 120
PHASE_TOLERANCE = 120
GRAZING = math.radians(0.05)   # how near the horizon a grazing body stays
GRAZING_SPAN = 3600            # ... for this long either side of its crossing
GRAZING_SHARE = 0.01           # of a kind's crossings that may graze

failures = []


def fail(message):
    failures.append(message)


class Unsettled(Exception):
    pass


def unsettled(signum, frame):
    raise Unsettled()


def to_ephem(seconds):
    return ephem.Date(EPOCH + datetime.timedelta(seconds=seconds))


def to_seconds(date):
    return (ephem.Date(date).datetime().replace(tzinfo=UTC) - EPOCH).total_seconds()


class Kind:
    def __init__(self, name, body, horizon, center, rising, tolerance):
        self.name, self.body, self.horizon, self.center = name, body, horizon, center
        self.rising, self.tolerance = rising, tolerance

    def observer(self, city, seconds):
        observer = ephem.Observer()
        observer.lat, observer.lon = str(city["latitude"]), str(city["longitude"])
        observer.elevation, observer.pressure = 0, 0
        observer.horizon = self.horizon
        observer.date = to_ephem(seconds)
        return observer

    def above(self, city, seconds):
        """The body's altitude above this kind's horizon, in radians."""
        observer = self.observer(city, seconds)
        body = self.body()
        body.compute(observer)
        limb = 0 if self.center else body.radius
        return body.alt + limb - observer.horizon

    def crossings(self, city, start, end):
        """Every crossing of this kind between two moments, by ephem."""
        found, at = [], start
        while at < end:
            observer = self.observer(city, at)
            find = observer.next_rising if self.rising else observer.next_setting
            # ephem's search by hour angle may swing for ever about a
            # crossing that only grazes the horizon: it is given a tenth of a
            # second (it settles in a thousandth), and the hour after is searched
            # instead.
            signal.setitimer(signal.ITIMER_REAL, 0.1)
            try:
                moment = to_seconds(find(self.body(), use_center=self.center))
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                at += 6 * 3600
                continue
            except Unsettled:
                at += 3600
                continue
            finally:
                signal.setitimer(signal.ITIMER_REAL, 0)
            if moment >= end:
                break
            if moment < at - 1:
                # Near a grazing crossing ephem may answer one already passed.
                at += 3600
                continue
            found.append(moment)
            at = moment + 60
        return found

    def grazing(self, city, seconds):
        """Whether the body, about this moment, only peeps above the horizon
        or only dips below it, by no more than GRAZING."""
        heights = [self.above(city, seconds + dt) for dt in range(-GRAZING_SPAN, GRAZING_SPAN + 1, 300)]
        return max(heights) < GRAZING or min(heights) > -GRAZING


KINDS = {
    "sunrise": Kind("sunrise", ephem.Sun, "-0:50", True, True, SUN_TOLERANCE),
    "sunset": Kind("sunset", ephem.Sun, "-0:50", True, False, SUN_TOLERANCE),
    "dawn": Kind("dawn", ephem.Sun, "-6", True, True, SUN_TOLERANCE),
    "dusk": Kind("dusk", ephem.Sun, "-6", True, False, SUN_TOLERANCE),
    "moonrise": Kind("moonrise", ephem.Moon, "-0:34", False, True, MOON_TOLERANCE),
    "moonset": Kind("moonset", ephem.Moon, "-0:34", False, False, MOON_TOLERANCE),
}

PHASES = [("новолуние", ephem.next_new_moon), ("первая четверть", ephem.next_first_quarter_moon),
          ("полнолуние", ephem.next_full_moon), ("последняя четверть", ephem.next_last_quarter_moon)]


def nearest(sorted_moments, moment):
    i = bisect.bisect_left(sorted_moments, moment)
    near = [sorted_moments[j] for j in (i - 1, i) if 0 <= j < len(sorted_moments)]
    return min(near, key=lambda m: abs(m - moment)) if near else None


def clock_offset(city, seconds):
    """The city's clock at a moment: the zone's, or before its history the
    city's local mean time (tzdata calls that stretch LMT)."""
    zone = zoneinfo.ZoneInfo(city["zone"])
    local = (EPOCH + datetime.timedelta(seconds=seconds)).astimezone(zone)
    if local.tzname() == "LMT":
        return round(city["longitude"] * 240), True
    return int(local.utcoffset().total_seconds()), False


def local_midnight(city, date):
    """The moment the day begins on the city's clock."""
    midnight = datetime.datetime.combine(date, datetime.time(0), tzinfo=UTC)
    seconds = (midnight - EPOCH).total_seconds()
    guess = seconds - clock_offset(city, seconds)[0]
    for _ in range(2):
        guess = seconds - clock_offset(city, guess)[0]
    return guess


def hours_minutes(seconds, offset):
    minutes = math.floor((seconds + offset + 30) / 60) % 1440
    return "%02d:%02d" % (minutes // 60, minutes % 60)


def check_moment(city, date, key, moment):
    seconds, offset, shown = moment
    expected, _ = clock_offset(city, seconds)
    if offset != expected:
        fail(f"{date} {key}: the clock's offset {offset}, the zone's {expected}")
    if shown != hours_minutes(seconds, expected):
        fail(f"{date} {key}: shown {shown}, the clock reads {hours_minutes(seconds, expected)}")


def check_year(city, year, days, phases):
    start = local_midnight(city, datetime.date(year, 1, 1))
    end = local_midnight(city, datetime.date(year + 1, 1, 1))

    for day in days:
        date = datetime.date.fromisoformat(day["date"])
        if day["from"][0] != round(local_midnight(city, date)):
            fail(f"{date}: the day begins at {day['from'][0]}, the clock's midnight is "
                 f"{round(local_midnight(city, date))}")
        offset, mean = clock_offset(city, day["from"][0])
        if day["mean_time"] != mean:
            fail(f"{date}: mean time {day['mean_time']}, the zone's history says {mean}")
        for key in ("from", "dawn", "sunrise", "sunset", "dusk", "moonrise", "moonset", "next_phase_at"):
            if day[key] is not None:
                check_moment(city, date, key, day[key])

    # Every crossing of each kind, ours against ephem's, both ways.
    for kind in KINDS.values():
        ours = sorted(day[kind.name][0] for day in days if day[kind.name] is not None)
        theirs = kind.crossings(city, start, end)
        graze, widest = 0, 0.0
        for moment in ours:
            other = nearest(theirs, moment)
            if other is not None and abs(other - moment) <= kind.tolerance:
                widest = max(widest, abs(other - moment))
                continue
            if kind.grazing(city, moment):
                graze += 1
                continue
            miss = "none near" if other is None else f"{(moment - other) / 60:+.1f} min"
            fail(f"{year} {kind.name} at {to_ephem(moment)} UT: ephem's nearest {miss}")
        days_with = {}
        for day in days:
            if day[kind.name] is not None:
                days_with[(day["from"][0], day["to"][0])] = True
        for moment in theirs:
            mine = nearest(ours, moment)
            if mine is not None and abs(mine - moment) <= kind.tolerance:
                continue
            # We give the first crossing of a kind in a day; a second the
            # same day is not missing.
            if any(a <= moment < b for (a, b) in days_with):
                continue
            if kind.grazing(city, moment):
                graze += 1
                continue
            fail(f"{year} {kind.name} at {to_ephem(moment)} UT by ephem: missing")
        if graze > GRAZING_SHARE * max(len(theirs), 1):
            fail(f"{year} {kind.name}: {graze} grazing crossings of {len(theirs)}")
        print(f"{city['city']} {year} {kind.name}: {len(ours)} ours, {len(theirs)} ephem's, "
              f"{graze} grazing, at most {widest:.0f} s apart")

    # Polar day and night, on the days without sunrise and sunset.
    sun = KINDS["sunrise"]
    for day in days:
        polar = None
        if day["sunrise"] is None and day["sunset"] is None:
            middle = (day["from"][0] + day["to"][0]) / 2
            polar = "day" if sun.above(city, middle) >= 0 else "night"
        if day["polar"] != polar:
            fail(f"{day['date']}: polar {day['polar']}, the sun says {polar}")
        if (day["day_length"] is None) != (day["sunrise"] is None or day["sunset"] is None):
            fail(f"{day['date']}: a day length {day['day_length']} with rise {day['sunrise']}, set {day['sunset']}")

    # The principal phases, and the words of each day.
    theirs = []
    for name, find in PHASES:
        at = to_ephem(start - 40 * 86400)
        while to_seconds(at) < end + 40 * 86400:
            at = find(at)
            theirs.append((to_seconds(at), name))
            at = ephem.Date(at + 1)
    theirs.sort()
    moments = [m for m, _ in theirs]
    widest = 0.0
    for name, moment in phases:
        other = nearest(moments, moment)
        other_name = theirs[moments.index(other)][1]
        widest = max(widest, abs(other - moment))
        if other_name != name or abs(other - moment) > PHASE_TOLERANCE:
            fail(f"{year} {name} at {to_ephem(moment)} UT: ephem's nearest {other_name} "
                 f"{(moment - other) / 60:+.1f} min")
    print(f"{city['city']} {year}: {len(phases)} principal phases, at most {widest:.0f} s apart")
    for day in days:
        begin, finish = day["from"][0], day["to"][0]
        i = bisect.bisect_left(moments, begin - PHASE_TOLERANCE)
        following = [(m, n) for m, n in theirs[i:i + 2] if m >= begin - PHASE_TOLERANCE]
        moment, name = following[0]
        if day["next_phase"] != name or abs(day["next_phase_at"][0] - moment) > PHASE_TOLERANCE:
            # A phase within the tolerance of midnight may fall on either day.
            if abs(moment - begin) > PHASE_TOLERANCE:
                fail(f"{day['date']}: next phase {day['next_phase']} at {day['next_phase_at']}, "
                     f"ephem's {name} at {to_ephem(moment)} UT")
            continue
        if abs(moment - finish) <= PHASE_TOLERANCE:
            continue
        if moment < finish:
            expected = name
        else:
            expected = "растущая луна" if name in ("первая четверть", "полнолуние") else "убывающая луна"
        if day["phase"] != expected:
            fail(f"{day['date']}: the phase {day['phase']}, ephem's {expected}")
        moon = ephem.Moon()
        moon.compute(to_ephem(begin + 12 * 3600))
        if abs(day["illumination"] - 100 * moon.moon_phase) > 1:
            fail(f"{day['date']}: {day['illumination']}% lit, ephem's {100 * moon.moon_phase:.1f}%")


def main():
    signal.signal(signal.SIGALRM, unsettled)
    reference, city_name, years = sys.argv[1], sys.argv[2], sys.argv[3:]
    output = subprocess.run([reference, city_name, *years], check=True, capture_output=True,
                            text=True, encoding="utf-8").stdout
    lines = [json.loads(line) for line in output.splitlines()]
    city = lines[0]
    days = []
    for line in lines[1:]:
        if "year" in line:
            year_days = [d for d in days if d["date"].startswith(f"{line['year']:04d}-")]
            if len(year_days) not in (365, 366):
                fail(f"{line['year']}: {len(year_days)} days")
            check_year(city, line["year"], year_days, line["phases"])
        elif "failure" in line:
            fail(f"{line['date']}: {line['failure']}")
        else:
            days.append(line)
    for message in failures[:40]:
        print("FAIL:", message)
    if failures:
        print(f"{len(failures)} failures")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
