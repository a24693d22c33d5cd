#!/usr/bin/env bash
# What a screen reader meets, read from outside as one reads it: over AT-SPI,
# with the desktop's accessibility client library (pyatspi). The program runs
# on a private X server with a private D-Bus session and accessibility bus,
# all started from a temporary folder and ended by their process ids.
# Every month list must give its current month (the selected entry of its
# list), not only its name, and follow the month chosen from the keyboard.
#   atspi_check.sh PROGRAM DATADIR
set -euo pipefail
program=$1
data=$2
work=$(mktemp -d)
source "$(dirname "$0")/private_x.sh"
pids=()
cleanup() {
    # The program first, then what the bus launcher started, then the servers.
    for pid in ${app_pid:-}; do kill "$pid" 2>/dev/null || true; done
    if [ -n "${launcher_pid:-}" ]; then
        for child in $(pgrep -P "$launcher_pid" 2>/dev/null || true); do
            for grandchild in $(pgrep -P "$child" 2>/dev/null || true); do kill "$grandchild" 2>/dev/null || true; done
            kill "$child" 2>/dev/null || true
        done
        kill "$launcher_pid" 2>/dev/null || true
    fi
    for pid in ${wm_pid:-} ${bus_pid:-} ${xvfb_pid:-}; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work"/*.log 2>/dev/null; exit 1; }

start_private_x || fail "no X server"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
# A session bus of our own; the accessibility bus comes from the launcher on it.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/session-bus" >"$work/bus.log" 2>&1 &
bus_pid=$!
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session-bus
for _ in $(seq 100); do [ -S "$work/session-bus" ] && break; sleep 0.1; done
[ -S "$work/session-bus" ] || fail "the session bus did not start"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The menu keys are Cyrillic letters, which the server's US keymap lacks.
cyrillic_keys=(Cyrillic_ve Cyrillic_de Cyrillic_es)
mapfile -t spare < <(xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2 }')
[ "${#spare[@]}" -ge "${#cyrillic_keys[@]}" ] || fail "too few spare keys for the Cyrillic letters"
for i in "${!cyrillic_keys[@]}"; do xmodmap -e "keycode ${spare[$i]} = ${cyrillic_keys[$i]}"; done

(cd "$data" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 exec "$program") >"$work/app.log" 2>&1 &
app_pid=$!

# The reader: waits for what it asks for, since the tree fills in as windows open.
cat >"$work/reader.py" <<'PY'
import subprocess, sys, time
import pyatspi

pid = int(sys.argv[1])
months = ["Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
          "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"]

def program():
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None

def find(node, test, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if test(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), test, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None

def wait_for(test, what, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find(program(), test)
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit("FAIL: not found: " + what)

def combo(name):
    return lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == name

def window(name):
    return lambda n: n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW) and n.name == name

# What a screen reader reads for a drop-down list: the selected entry of its
# list, else its text.
def reading(node):
    for i in range(node.childCount):
        entries = node.getChildAtIndex(i)
        for j in range(entries.childCount if entries is not None else 0):
            entry = entries.getChildAtIndex(j)
            if entry is not None and entry.getState().contains(pyatspi.STATE_SELECTED):
                return entry.name
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None

def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)
    time.sleep(0.5)

def expect_month(name, what, month=None, seconds=10):
    deadline = time.time() + seconds
    heard = None
    while time.time() < deadline:
        node = find(program(), combo(name))
        heard = reading(node) if node is not None else None
        if heard in months and (month is None or heard == month):
            return heard
        time.sleep(0.2)
    sys.exit("FAIL: %s: the month list «%s» reads %r, expected %s" % (what, name, heard, month or "a month"))

# The list does not wrap: from January the next month, else the one before.
def step(month):
    return "Down" if month == months[0] else "Up"

def stepped(month):
    return months[months.index(month) + (1 if month == months[0] else -1)]

wait_for(lambda n: n.getRole() == pyatspi.ROLE_FRAME, "the main window")
time.sleep(1)
checks = sys.argv[2:]
if "dialog" in checks:
    # «Выбор» → «Дни недели...»: the date dialog, the focus in the day field.
    key("alt+Cyrillic_ve"); key("Cyrillic_de")
    wait_for(window("Календарь"), "the date dialog")
    shown = expect_month("Месяц", "the date dialog")
    key("Tab"); key(step(shown))
    expect_month("Месяц", "the date dialog after " + step(shown), stepped(shown))
    key("Escape")
    print("date dialog: %s, then %s" % (shown, stepped(shown)))
if "converter" in checks:
    key("alt+Cyrillic_ve"); key("Cyrillic_es")
    wait_for(window("Старый и новый стиль"), "the converter")
    old = expect_month("Месяц по старому стилю", "the converter")
    new = expect_month("Месяц по новому стилю", "the converter")
    # The old day field has the focus: Tab to its month, and another month.
    key("Tab"); key(step(old))
    expect_month("Месяц по старому стилю", "the converter after " + step(old), stepped(old))
    print("converter: old %s, new %s; old then %s" % (old, new, stepped(old)))
print("every month list reads its month")
PY
/usr/bin/python3 "$work/reader.py" "$app_pid" dialog converter || fail "the screen reader's view"
