#!/usr/bin/env bash
# The export imported into a real calendar program from Debian's archive
# (khal), with its own configuration and data in a temporary folder: days
# listed afterwards show their feasts and fasts, and a second import of a
# second export updates the events instead of doubling them.
#   khal_check.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v khal >/dev/null || fail "khal is not installed (scripts/setup.sh --test)"

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data HOME=$work TZ=UTC LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$XDG_CONFIG_HOME/khal" "$XDG_DATA_HOME/khal/church"
cat >"$XDG_CONFIG_HOME/khal/config" <<CONFIG
[calendars]
[[church]]
path = $XDG_DATA_HOME/khal/church
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = UTC
default_timezone = UTC
[default]
default_calendar = church
[sqlite]
path = $XDG_DATA_HOME/khal/khal.db
CONFIG

"$program" --ics "$work/first.ics" --from 2026 --to 2027 || fail "export"
khal import --batch -a church "$work/first.ics" || fail "khal import"
events=$(ls "$XDG_DATA_HOME/khal/church" | wc -l)
[ "$events" -gt 50 ] || fail "only $events events imported"

# day, what khal must list on it
while IFS='|' read -r day what; do
    listed=$(khal list --format '{title}' "$day" "$day")
    grep -qx "$what" <<<"$listed" || fail "$day: «$what» not listed; khal lists: $listed"
    echo "$day: $what"
done <<'DAYS'
2026-04-12|Светлое Христово Воскресение. Пасха
2027-01-07|Рождество Христово
2027-01-06|Рождественский пост
2026-03-10|Великий пост
2026-08-28|Успение Пресвятой Богородицы
2026-08-27|Успенский пост
DAYS
# An all-day event ends the day before DTEND: the day after Easter lists no Easter.
khal list --format '{title}' 2026-04-13 2026-04-13 | grep -qx 'Светлое Христово Воскресение. Пасха' && fail "Easter lasts two days"

# A second export, overlapping the first: the same occurrences keep their
# UIDs, so the calendar updates them and holds no event twice.
"$program" --ics "$work/second.ics" --from 2027 --to 2028 || fail "second export"
khal import --batch -a church "$work/second.ics" || fail "second khal import"
easter=$(khal list --format '{title}' 2027-05-02 2027-05-02 | grep -cx 'Светлое Христово Воскресение. Пасха' || true)
[ "$easter" = 1 ] || fail "Easter 2027 listed $easter times after the second import"
echo "khal import and listing: passed"
