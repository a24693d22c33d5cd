#!/usr/bin/env bash
# Drives the real program on a private X server through every command from the
# keyboard, closes it with F10 and checks that it ended cleanly. In the
# sanitizer build this is the leak and invalid-access check of a whole session.
#   drive_check.sh PROGRAM DATADIR
set -euo pipefail
program=$1
data=$2
log=$(mktemp)
display=
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$log"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$log"; exit 1; }

for n in $(seq 121 160); do [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }; done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# No program to open addresses with: the address commands run but start nothing.
(cd "$data" && PATH=/nonexistent QT_QPA_PLATFORM=xcb exec "$program") >"$log" 2>&1 &
app_pid=$!
main=""
for _ in $(seq 200); do
    main=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1 || true)
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || fail "the main window did not appear"

pause=${DRIVE_PAUSE:-0.6}
keys() {
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended early, before: $*"
    xdotool key --delay 80 "$@"
    sleep "$pause"
}
type_text() { xdotool type --delay 60 "$1"; sleep 0.2; }
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
expect_windows() {
    local n
    n=$(windows)
    [ "$n" -eq "$1" ] || fail "expected $1 windows $2, found $n"
}
to_main() { xdotool windowfocus --sync "$main" 2>/dev/null || true; sleep 0.2; }

to_main
keys alt+Cyrillic_ve Cyrillic_de          # Дни недели...
expect_windows 2 "with the date dialog"
type_text 15; keys Tab Tab ctrl+a; type_text 2000
keys Return                                # the answer box
expect_windows 2 "with the answer box"
keys Return
expect_windows 1 "after the answer"
to_main
keys alt+Cyrillic_ve Cyrillic_en          # Дни...: the dialog keeps its fields
keys Return Return
expect_windows 1 "after the day count"
to_main
keys alt+Cyrillic_ve Cyrillic_ka          # Календарик...
keys Return                                # month and year as they stand
expect_windows 2 "with the month sheet"
keys Escape                                # the sheet window
expect_windows 1 "after the month sheet"
to_main
keys alt+Cyrillic_ve Cyrillic_o           # О сегодняшнем дне
expect_windows 2 "with today's box"
keys Return
to_main
keys alt+Cyrillic_ve Cyrillic_er          # Реплика дня
expect_windows 2 "with the line of the day"
keys space space Escape                    # two more lines, then close
expect_windows 1 "after the line of the day"
to_main
keys F1                                    # help, twice: one window
to_main
keys F1
expect_windows 2 "with the help window"
to_main
keys ctrl+F1                               # About, over the help window
expect_windows 3 "with the About window"
keys Return
expect_windows 2 "after About"
to_main
keys shift+F1 ctrl+c                       # home page and postcard, with no opener
to_main
keys F10

for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "F10 did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status"
if grep -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$log"; then fail "sanitizer report"; fi
echo "every command driven from the keyboard; clean exit"
