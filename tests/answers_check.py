#!/usr/bin/env python3
"""The questions of the command line, as a script meets them: month and year
sheets against day numbers computed here (the textbook Julian and Gregorian
formulas and Russia's switch of February 1918, nothing of the program's own),
against `ncal -M -s RU` and `gcal --gregorian-reform=1918,2,1,13` where they
are installed, `--json` of every question read back by Python's json with its
keys, a table of hostile arguments, and the time each answer takes as a whole
process, beside ncal and gcal timed in the same run. Every case runs with no
display and a platform that does not exist, so an answer that made a
QGuiApplication would fail.
    answers_check.py PROGRAM
"""
import json
import os
import random
import re
import shutil
import subprocess
import sys
import time

program = sys.argv[1]
failures = []
ENV = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "NO_COLOR")}
ENV["QT_QPA_PLATFORM"] = "nonexistent"

MONTHS = ["Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь", "Октябрь",
          "Ноябрь", "Декабрь"]
HEADER = "Пн Вт Ср Чт Пт Сб Вс"


def run(args, env=ENV):
    return subprocess.run([program] + args, capture_output=True, text=True, env=env, timeout=60)


def fail(what):
    failures.append(what)


# ---- the calendar, computed here
def julian_jdn(y, m, d):
    a = (14 - m) // 12
    yy, mm = y + 4800 - a, m + 12 * a - 3
    return d + (153 * mm + 2) // 5 + 365 * yy + yy // 4 - 32083


def gregorian_jdn(y, m, d):
    a = (14 - m) // 12
    yy, mm = y + 4800 - a, m + 12 * a - 3
    return d + (153 * mm + 2) // 5 + 365 * yy + yy // 4 - yy // 100 + yy // 400 - 32045


def is_julian(y, m):
    return y < 1918 or (y == 1918 and m == 1)


def month_length(y, m):
    if m == 2:
        leap = y % 4 == 0 if is_julian(y, m) else (y % 4 == 0 and (y % 100 != 0 or y % 400 == 0))
        return 29 if leap else 28
    return [31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][m - 1]


def jdn(y, m, d):
    return julian_jdn(y, m, d) if is_julian(y, m) else gregorian_jdn(y, m, d)


def monday_column(j):
    return j % 7  # 0 = Monday: JDN 0 was a Monday


def weeks_of(y, m):
    first = 14 if (y, m) == (1918, 2) else 1
    weeks, week = [], [None] * monday_column(jdn(y, m, first))
    for d in range(first, month_length(y, m) + 1):
        week.append(d)
        if len(week) == 7:
            weeks.append(week)
            week = []
    if week:
        weeks.append(week + [None] * (7 - len(week)))
    return weeks


def sheet(y, m, title):
    lines = [(" " * ((20 - len(title)) // 2) + title).ljust(20), HEADER]
    for week in weeks_of(y, m):
        lines.append(" ".join("  " if d is None else "%2d" % d for d in week))
    return lines


def month_text(y, m):
    return "".join(line.rstrip() + "\n" for line in sheet(y, m, "%s %d" % (MONTHS[m - 1], y)))


def year_text(y):
    out = (" " * ((64 - len(str(y))) // 2) + str(y)).rstrip() + "\n"
    for first in (1, 4, 7, 10):
        sheets = [sheet(y, m, MONTHS[m - 1]) for m in range(first, first + 3)]
        rows = max(len(s) for s in sheets)
        out += "\n"
        for r in range(rows):
            out += "  ".join(s[r] if r < len(s) else " " * 20 for s in sheets).rstrip() + "\n"
    return out


YEARS = [0, 1, 1582, 1700, 1900, 1917, 1918, 2000, 2027, 2100, 99999]
for y in YEARS:
    for m in range(1, 13):
        got = run(["--month", str(m), str(y), "--color=never"])
        if got.returncode != 0 or got.stdout != month_text(y, m):
            fail("--month %d %d:\n%s\nexpected:\n%s" % (m, y, got.stdout + got.stderr, month_text(y, m)))
        got = run(["--month", str(m), str(y), "--json"])
        try:
            answer = json.loads(got.stdout)
            if answer != {"year": y, "month": m, "weeks": weeks_of(y, m)}:
                fail("--month %d %d --json: %s" % (m, y, got.stdout))
        except ValueError:
            fail("--month %d %d --json is not JSON: %r" % (m, y, got.stdout))
for y in (1700, 1918, 2027):
    got = run(["--calendar", str(y), "--color=never"])
    if got.stdout != year_text(y):
        fail("--calendar %d:\n%s\nexpected:\n%s" % (y, got.stdout, year_text(y)))


# ---- against the vertical sheets of ncal and gcal
def vertical_days(text):
    """day -> (weekday 0 = Monday .. 6, week), from a sheet printed a weekday per line."""
    rows = [line for line in text.splitlines() if re.match(r"^(Mo|Tu|We|Th|Fr|Sa|Su)", line)]
    cells = []
    for weekday, line in enumerate(rows):
        for match in re.finditer(r"\d+", line):
            cells.append((int(match.group()), weekday, match.end()))
    if not cells:
        return {}
    base = min(cells)[2]  # the column of the month's first day shown is week 0
    return {d: (w, (end - base) // 3) for d, w, end in cells}


def horizontal_days(text):
    """The same from a sheet printed a week per line under "Mo Tu ... Su"."""
    lines = text.splitlines()
    top = next((i for i, line in enumerate(lines) if "Mo Tu We Th Fr Sa Su" in line), None)
    if top is None:
        return {}
    monday_end = lines[top].index("Mo") + 2
    days = {}
    for row, line in enumerate(lines[top + 1:]):
        for match in re.finditer(r"\d+", line):
            days[int(match.group())] = ((match.end() - monday_end) // 3, row)
    return days


def sheet_days(text):
    return horizontal_days(text) or vertical_days(text)


def our_days(y, m):
    return {d: (col, row) for row, week in enumerate(weeks_of(y, m)) for col, d in enumerate(week) if d}


OTHERS = {
    "ncal": lambda m, y: ["ncal", "-M", "-s", "RU", str(m), str(y)],
    "gcal": lambda m, y: ["gcal", "-H", "no", "--starting-day=1", "--gregorian-reform=1918,2,1,13", str(m), str(y)],
}
FOREIGN_ENV = dict(ENV, LC_ALL="C", LANG="C")
for name, command in OTHERS.items():
    if not shutil.which(name):
        print("%s is not installed: its comparison is left out" % name)
        continue
    for m, y in [(2, 1918), (1, 1918), (3, 1918), (3, 1900), (2, 1700), (10, 1917), (1, 2027), (2, 2100)]:
        theirs = subprocess.run(command(m, y), capture_output=True, text=True, env=FOREIGN_ENV).stdout
        # The program's own sheet, read back the same way as theirs.
        ours = run(["--month", str(m), str(y), "--json"])
        weeks = json.loads(ours.stdout)["weeks"]
        got = {d: (col, row) for row, week in enumerate(weeks) for col, d in enumerate(week) if d}
        if sheet_days(theirs) != got or got != our_days(y, m):
            fail("%s %d %d differs:\n%s\nours: %s" % (name, m, y, theirs, ours.stdout))


# ---- --between and --add as processes, on random pairs
def iso(y, m, d):
    return "%04d-%02d-%02d" % (y, m, d)


rng = random.Random(1918)
for _ in range(12):
    dates = []
    while len(dates) < 2:
        y, m, d = rng.randrange(0, 100000), rng.randrange(1, 13), rng.randrange(1, 29)
        if not (y == 1918 and m == 2 and d < 14):
            dates.append((y, m, d))
    (a, b) = dates
    days = jdn(*b) - jdn(*a)
    got = run(["--between", "%d.%d.%d" % (a[2], a[1], a[0]), iso(*b), "--json"])
    answer = json.loads(got.stdout)
    if answer["days"] != days or answer["weeks"] * 7 + answer["rest_days"] != days:
        fail("--between %s %s: %s, expected %d days" % (iso(*a), iso(*b), got.stdout, days))
    got = run(["--add", iso(*a), str(days), "--json"])
    if json.loads(got.stdout) != {"from": iso(*a), "days": days, "date": iso(*b)}:
        fail("--add %s %d: %s, expected %s" % (iso(*a), days, got.stdout, iso(*b)))

# ---- --json of every question: one object, exactly its keys
KEYS = [
    (["--weekday", "14.02.1918"], {"date", "calendar", "weekday", "other_style"}),
    (["--days", "1.1.2100"], {"date", "today", "days"}),
    (["--between", "31.01.1918", "14.02.1918"],
     {"from", "to", "days", "inclusive", "weeks", "rest_days", "years", "months", "month_days"}),
    (["--add", "1.1.2000", "-5"], {"from", "days", "date"}),
    (["--month"], {"year", "month", "weeks"}),
    (["--calendar", "2027"], {"year", "months"}),
    (["--easter", "2027"], {"year", "easter"}),
    (["--easter"], {"year", "easter"}),
    (["--church-year", "1918"], {"year", "style", "rows"}),
    (["--church-year", "99999"], {"year", "style", "rows"}),
    (["--names", "7.1.2027"], {"date", "names"}),
    (["--names"], {"date", "names"}),
    (["--name", "Татьяна", "--year", "2027"], {"name", "forms", "year", "dates"}),
]
for args, keys in KEYS:
    got = run(args + ["--json"])
    try:
        answer = json.loads(got.stdout)
        if got.returncode != 0 or not isinstance(answer, dict) or set(answer) != keys or got.stdout.count("\n") != 1:
            fail("%s --json: status %d, %r" % (" ".join(args), got.returncode, got.stdout + got.stderr))
    except ValueError:
        fail("%s --json is not JSON: %r" % (" ".join(args), got.stdout))
rows = json.loads(run(["--church-year", "1918", "--json"]).stdout)["rows"]
if any(set(row) != {"from", "to", "name", "rank", "kind"} for row in rows) or not any(
        row["rank"] == "pascha" and row["from"] == "1918-05-05" for row in rows):
    fail("--church-year 1918 rows: %r" % rows[:3])
if not any(row["to"] is None for row in json.loads(run(["--church-year", "99999", "--json"]).stdout)["rows"]):
    fail("a period past 99999 is given a date")

# ---- colour: only on a terminal or when asked, never with NO_COLOR
RED = "\x1b[31m"
if RED in run(["--month", "4", "2027"]).stdout:
    fail("colour written into a pipe")
coloured = run(["--month", "4", "2027", "--color=always"]).stdout
# 7 April 2027, Благовещение; every Sunday; not an ordinary weekday.
if RED + " 7" not in coloured or RED + " 4" not in coloured or RED + " 8" in coloured:
    fail("the red days of April 2027: %r" % coloured)
if re.sub(r"\x1b\[[0-9;]*m", "", coloured) != month_text(2027, 4):
    fail("colour moves the columns: %r" % coloured)
if RED not in run(["--month", "4", "2027", "--color=always"], dict(ENV, NO_COLOR="1")).stdout:
    fail("--color=always gives way to NO_COLOR")

# ---- hostile arguments: one line on stderr, status 2, nothing on stdout
USAGE = 2
HOSTILE = [
    (["--weekday"], r"после «--weekday» нужно ДАТА"),
    (["--weekday", ""], r"неверная дата «»"),
    (["--weekday", "1.1.2000", "2.2.2000"], r"лишний аргумент «2.2.2000»"),
    (["--weekday", "5.2.1918"], r"дни с 1 по 13 февраля 1918 года не употребляются$"),
    (["--weekday", "١.١.٢٠٠٠"], r"неверная дата"),
    (["--weekday", "1.1.2000\n--help"], r"неверная дата"),
    (["--weekday", "-1.1.2000"], r""),
    (["--weekday", "1.1.-2000"], r"неверная дата"),
    (["--weekday", "32.1.2000"], r"такой даты нет"),
    (["--weekday", "0.1.2000"], r"такой даты нет"),
    (["--weekday", "1" * 5000], r"неверная дата"),
    (["--between", "1.1.2000", "x"], r"неверная дата «x»"),
    (["--add", "1.1.2000", "1e3"], r"неверное число дней «1e3»"),
    (["--add", "1.1.2000", "-99999999999"], r"неверное число дней"),
    (["--add", "1.1.0", "-1"], r"вне календаря"),
    (["--add", "1.1.2000"], r"после «--add» нужно ДАТА и число дней"),
    (["--month", "0", "2000"], r"неверный месяц «0»"),
    (["--month", "2", "100000"], r"неверный год «100000»"),
    (["--calendar", "-1"], r"неверный год «-1»"),
    (["--easter", "0x7EA"], r"неверный год «0x7EA»"),
    (["--color=purple", "--month"], r"неверное значение «--color»: «purple»"),
    (["--color", "--month"], r"«--color» задают вместе с вопросом"),
    (["--weekday", "1.1.2000\n"], r"неверная дата"),
    (["--add", "1.1.2000", "5\n"], r"неверное число дней"),
    (["--name"], r"после «--name» нужно ИМЯ"),
    (["--name", " "], r"пустое имя"),
    (["--json"], r"задают вместе с вопросом"),
    (["--weekday", "1.1.2000", "--days", "1.1.2000"], r"только один вопрос"),
    (["--month", "-platform", "xcb"], r"«-platform» — параметр Qt для окон программы, а «--month» окон не открывает"),
    (["--", "--weekday", "1.1.2000"], r"лишний аргумент «--weekday»"),
]
for args, error in HOSTILE:
    got = run(args)
    if got.returncode != USAGE or got.stdout or got.stderr.count("\n") != 1 or not re.search(
            error.rstrip("$") + (r"\. Справка" if error.endswith("$") else ""), got.stderr):
        fail("%r: status %d, %r %r" % (args, got.returncode, got.stdout, got.stderr))
got = run(["--name", "Кузькамать"])
if got.returncode != 1 or got.stdout or "имени «Кузькамать» в именинах нет" not in got.stderr:
    fail("an unknown name: %d %r" % (got.returncode, got.stderr))


# ---- the time of each answer as a whole process, the best of several runs
def best_time(command, runs=7):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ENV)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best * 1000


# The answers' times are a figure (the goal is 30 ms a process), printed
# beside ncal's and gcal's, not a check: a loaded machine or a build under the
# sanitizers is slower without anything being wrong.
GOAL_MS = 30
timed = [args for args, _ in KEYS] + [["--month", "2", "1918"], ["--calendar", "2027", "--color=always"],
                                      ["--name", "Егор"], ["--church-year", "2027"]]
for args in timed:
    ms = best_time([program] + args)
    print("%6.1f ms  %s %s%s" % (ms, os.path.basename(program), " ".join(args),
                                 "" if ms <= GOAL_MS else "  (over the %d ms goal)" % GOAL_MS))
for name, command in OTHERS.items():
    if shutil.which(name):
        print("%6.1f ms  %s" % (best_time(command(2, 1918)), " ".join(command(2, 1918))))

for f in failures:
    print("FAIL:", f)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
