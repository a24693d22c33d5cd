#!/usr/bin/python3
"""--day as a script meets it, without a display:

    day_check.py TARVEL_CALENDAR

The JSON of a table of days is read back by Python's json and its keys and
values checked; the sun's times of two of them are held against PyEphem
(Debian's python3-ephem), an ephemeris independent of ours. The text lines
of a couple of days, a refused date and a wrong city are checked too, and
the city remembered in a configuration folder of the test's own.
"""
import datetime
import json
import os
import subprocess
import sys
import tempfile

import ephem

PROGRAM = sys.argv[1]
CONFIG = tempfile.TemporaryDirectory()
ENV = dict(os.environ, XDG_CONFIG_HOME=CONFIG.name, TZ="Europe/Moscow", QT_QPA_PLATFORM="nonexistent")
failures = []


def check(what, condition, detail=""):
    if not condition:
        failures.append(f"{what}: {detail}")


def run(*arguments):
    done = subprocess.run([PROGRAM, *arguments], env=ENV, capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def sheet(*arguments):
    status, out, err = run("--day", *arguments, "--json")
    check(f"{arguments} status", status == 0, err)
    check(f"{arguments} one object on one line", out.count("\n") == 1, out)
    return json.loads(out)


KEYS = {"date", "calendar", "gregorian", "weekday", "day_of_year", "days_left", "iso_week", "city", "sun", "moon",
        "church", "name_days", "events"}

# date given, its "date", "calendar", "gregorian", weekday, day of year, days left, ISO week
TABLE = [
    ("01.03.1900", "1900-03-01", "julian", "1900-03-14", "среда", 61, 305, None),
    ("1918-02-14", "1918-02-14", "gregorian", "1918-02-14", "четверг", 32, 320, 7),
    ("02.05.2027", "2027-05-02", "gregorian", "2027-05-02", "воскресенье", 122, 243, 17),
    ("01.01.0", "0000-01-01", "julian", "-0001-12-30", "четверг", 1, 365, None),
    ("31.12.99999", "99999-12-31", "gregorian", "99999-12-31", "пятница", 365, 0, 52),
]

for given, date, calendar, gregorian, weekday, day_of_year, days_left, iso_week in TABLE:
    day = sheet(given)
    check(f"{given} keys", set(day) == KEYS, sorted(day))
    got = (day["date"], day["calendar"], day["gregorian"], day["weekday"], day["day_of_year"], day["days_left"],
           day["iso_week"])
    check(f"{given} head", got == (date, calendar, gregorian, weekday, day_of_year, days_left, iso_week), got)
    check(f"{given} city", set(day["city"]) == {"name", "latitude", "longitude", "zone"}, day["city"])
    check(f"{given} church", set(day["church"]) == {"week", "tone", "feasts", "fast", "remembrance"}, day["church"])
    check(f"{given} lists", all(isinstance(day[k], list) for k in ("name_days", "events")), day)
    if date == "99999-12-31":
        check("beyond the ΔT model: no sun, no moon", day["sun"] is None and day["moon"] is None, day)
        continue
    check(f"{given} sun", set(day["sun"]) == {"dawn", "rise", "set", "dusk", "day_length", "polar"}, day["sun"])
    check(f"{given} moon", set(day["moon"]) == {"phase", "illumination", "rise", "set", "next_phase"}, day["moon"])
    check(f"{given} next phase", set(day["moon"]["next_phase"]) == {"name", "at"}, day["moon"])

# Пасха 2027: its week, no tone, its feast; Moscow's clock at UTC+3.
easter = sheet("2027-05-02", "--city", "Москва")
check("Easter tone", easter["church"]["tone"] is None, easter["church"])
check("Easter feast", "Светлое Христово Воскресение. Пасха" in easter["church"]["feasts"], easter["church"])
check("Easter next phase", easter["moon"]["next_phase"]["at"].endswith("+03:00"), easter["moon"])
thomas = sheet("09.05.2027")
check("St Thomas's Sunday", (thomas["church"]["week"], thomas["church"]["tone"]) == ("Неделя 2-я по Пасхе, апостола Фомы", 1),
      thomas["church"])
wednesday = sheet("2027-09-01")
check("a Wednesday fast", wednesday["church"]["fast"] == "Постный день (среда)", wednesday["church"])


# The sun's rise and set against ephem, within a minute, on the city's clock.
def ephem_minutes(city, date, offset_hours, horizon, rising):
    observer = ephem.Observer()
    observer.lat, observer.lon = str(city["latitude"]), str(city["longitude"])
    observer.pressure = 0
    observer.horizon = horizon
    midnight = datetime.datetime(*date, tzinfo=datetime.timezone(datetime.timedelta(hours=offset_hours)))
    observer.date = ephem.Date(midnight.astimezone(datetime.timezone.utc).replace(tzinfo=None))
    event = (observer.next_rising if rising else observer.next_setting)(ephem.Sun(), use_center=True)
    local = ephem.Date(event).datetime() + datetime.timedelta(hours=offset_hours)
    return local.hour * 60 + local.minute + local.second / 60


def minutes(text):
    hours, mins = text.split(":")
    return int(hours) * 60 + int(mins)


for given, city, date, offset in [("2027-05-02", "Москва", (2027, 5, 2), 3), ("1900-03-01", "Москва", (1900, 3, 14), None),
                                  ("2027-01-04", "Владивосток", (2027, 1, 4), 10)]:
    day = sheet(given, "--city", city)
    if offset is None:  # 1900: Moscow's mean time, the offset read back from the next phase's moment
        at = day["moon"]["next_phase"]["at"]
        sign = -1 if at[-9:-8] == "-" else 1
        h, m, s = (int(x) for x in at[-8:].split(":")) if at.count(":") == 3 else (int(at[-5:-3]), int(at[-2:]), 0)
        offset = sign * (h + m / 60 + s / 3600)
    for key, horizon, rising in [("rise", "-0:50", True), ("set", "-0:50", False), ("dawn", "-6", True), ("dusk", "-6", False)]:
        ours = minutes(day["sun"][key])
        theirs = ephem_minutes(day["city"], date, offset, horizon, rising)
        check(f"{given} {city} {key}", abs(ours - theirs) <= 1, f"ours {day['sun'][key]}, ephem {theirs:.1f} min")

# Polar day and night at Мурманск.
check("polar day", sheet("21.06.2027", "--city", "Мурманск")["sun"]["polar"] == "day")
check("polar night", sheet("21.12.2027", "--city", "Мурманск")["sun"]["polar"] == "night")

# The text lines for people.
status, out, err = run("--day", "02.05.2027", "--city", "Москва")
lines = out.splitlines()
check("text status", status == 0, err)
for line in ["2 мая 2027 года, воскресенье", "По старому стилю: 19 апреля 2027 года", "122-й день года, до конца года 243 дня",
             "Неделя по ISO: 17", "Город: Москва, время местное, UTC+03:00", "Праздник: Светлое Христово Воскресение. Пасха",
             "Именины: Иван, Матрёна, Трифон"]:
    check(f"text line «{line}»", line in lines, out)
status, out, err = run("--day", "1.3.1900")
check("1900 text", out.splitlines()[:2] == ["1 марта 1900 года, среда", "По новому стилю: 14 марта 1900 года"], out)

# Refused: the gap of 1918 and a wrong city, status 2 and one line.
status, out, err = run("--day", "13.02.1918", "--json")
check("the gap refused", status == 2 and out == "" and err.count("\n") == 1 and "14 февраля" in err, (status, out, err))
status, out, err = run("--day", "--city", "Масква")
check("a wrong city", status == 2 and err.count("\n") == 1 and "Москва" in err, (status, err))

# The city remembered by the windows is --day's city.
os.makedirs(os.path.join(CONFIG.name, "tarvel-calendar"))
with open(os.path.join(CONFIG.name, "tarvel-calendar", "tarvel-calendar.conf"), "w", encoding="utf-8") as conf:
    conf.write("[General]\ncity=Якутск\n")
check("the city remembered", sheet("02.05.2027")["city"]["name"] == "Якутск")
check("--city over the remembered one", sheet("02.05.2027", "--city", "Сочи")["city"]["name"] == "Сочи")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
