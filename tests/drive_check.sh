#!/usr/bin/env bash
# Drives the real program on a private X server through every command from the
# keyboard, closes it with F10 and checks that it ended cleanly. In the
# sanitizer build this is the leak and invalid-access check of a whole session.
#   drive_check.sh PROGRAM DATADIR
set -euo pipefail
program=$1
data=$2
log=$(mktemp)
source "$(dirname "$0")/private_x.sh"
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$log"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$log"; exit 1; }

start_private_x || fail "no X server"

# The menu keys are Cyrillic letters, which the server's US keymap lacks. Left
# to itself, xdotool binds such a letter to a spare key just for the press and
# unbinds it at once; a program reading the keymap after that sees a key with
# no letter, and on a loaded machine the press is lost. So the letters are put
# on spare keys for the whole session before the program starts.
cyrillic_keys=(Cyrillic_ve Cyrillic_de Cyrillic_en Cyrillic_ka Cyrillic_o Cyrillic_er Cyrillic_pe Cyrillic_es)
mapfile -t spare < <(xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2 }')
[ "${#spare[@]}" -ge "${#cyrillic_keys[@]}" ] || fail "too few spare keys for the Cyrillic letters"
for i in "${!cyrillic_keys[@]}"; do
    xmodmap -e "keycode ${spare[$i]} = ${cyrillic_keys[$i]}"
done

# No program to open addresses with: the address commands say so.
(cd "$data" && PATH=/nonexistent QT_QPA_PLATFORM=xcb exec "$program") >"$log" 2>&1 &
app_pid=$!
main=""
for _ in $(seq 200); do
    main=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1 || true)
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || fail "the main window did not appear"

pause=${DRIVE_PAUSE:-0.4}
# Each key on its own, with a pause after it for the window it opens.
keys() {
    local key
    for key in "$@"; do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended early, before: $key"
        xdotool key "$key"
        sleep "$pause"
    done
}
type_text() { xdotool type --delay 60 "$1"; sleep 0.2; }
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
# Waits up to ten seconds for the number of visible windows: a loaded machine
# or a sanitizer build answers slowly.
expect_windows() {
    local n=
    for _ in $(seq 100); do
        n=$(windows)
        [ "$n" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "expected $1 windows $2, found $n"
}
expect_title() {
    for _ in $(seq 100); do
        xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" >/dev/null 2>&1 && { sleep 0.2; return 0; }
        sleep 0.1
    done
    fail "$2 did not appear"
}
to_main() { xdotool windowfocus --sync "$main" 2>/dev/null || true; sleep 0.2; }
# Opens the «Выбор» menu, waits until it is on the screen, then picks an item
# by its key: a key pressed before the menu is up would go to the main window.
# On a loaded machine the first Alt key can come before the window has the
# focus; then the menu is asked for again.
choose() {
    local before attempt
    before=$(windows)
    for attempt in 1 2 3; do
        keys alt+Cyrillic_ve
        for _ in $(seq 50); do
            if [ "$(windows)" -gt "$before" ]; then
                keys "$1"
                return 0
            fi
            sleep 0.1
        done
        to_main
    done
    fail "the menu did not open, for $2"
}

to_main
choose Cyrillic_de "Дни недели..."
expect_title '^Календарь$' "the date dialog"
type_text 15; keys Tab Tab ctrl+a; type_text 2000
keys Return
expect_title '^ День недели$' "the weekday answer"
keys Return
expect_windows 1 "after the answer"
to_main
choose Cyrillic_en "Дни..."            # the dialog keeps its fields
expect_title '^Календарь$' "the date dialog again"
keys Return
expect_title '^ Дни$' "the day count"
keys Return
expect_windows 1 "after the day count"
to_main
choose Cyrillic_ka "Календарик..."
expect_title '^Календарь$' "the date dialog for a month"
keys Return                                # month and year as they stand
expect_title '^Календарик$' "the month sheet"
keys Escape
expect_windows 1 "after the month sheet"
to_main
choose Cyrillic_o "О сегодняшнем дне"
expect_title '^ Сегодня$' "today's box"
keys Return
expect_windows 1 "after today's box"
to_main
choose Cyrillic_er "Реплика дня"
expect_title '^Реплика дня$' "the line of the day"
keys space space Escape                    # two more lines, then close
expect_windows 1 "after the line of the day"
to_main
choose Cyrillic_pe "Пасха и праздники..."
expect_title '^Пасха и праздники$' "the feasts of the year"
keys Next ctrl+c Escape                    # the next year, copied, then close
expect_windows 1 "after the feasts of the year"
to_main
choose Cyrillic_es "Старый и новый стиль..."
expect_title '^Старый и новый стиль$' "the style converter"
keys Escape
expect_windows 1 "after the style converter"
to_main
keys F1                                    # help, twice: one window
expect_title '^Справка$' "the help window"
to_main
keys F1
expect_windows 2 "with the help window"
# The main window's keys work from the help window as well: F1, read, F10.
help=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Справка$' | head -n1)
to_help() { xdotool windowfocus --sync "$help" 2>/dev/null || true; sleep 0.2; }
to_help
keys ctrl+F1                               # About, over the help window
expect_title '^О программе\.\.\.$' "the About window"
keys Return
expect_windows 2 "after About"
# Home page and postcard, with no opener: each says it could not open its address.
for key in shift+F1 ctrl+c; do
    to_help
    keys "$key"
    expect_title '^ Ошибка$' "the box for the unopened address ($key)"
    keys Return
    expect_windows 2 "after the box for the unopened address ($key)"
done
to_help
keys F10

for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "F10 did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status"
if grep -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$log"; then fail "sanitizer report"; fi
echo "every command driven from the keyboard; clean exit"
