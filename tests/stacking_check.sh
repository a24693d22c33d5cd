#!/usr/bin/env bash
# On a private X server with a real window manager (openbox), checks where the
# program's windows open in the stack, as the user meets it: with the help
# window open (it stays on top), every dialog and box opens above it; the help
# window stays above another program's window. Everything runs from a
# temporary folder and is ended by its process id.
#   stacking_check.sh PROGRAM DATADIR
set -euo pipefail
program=$1
data=$2
work=$(mktemp -d)
source "$(dirname "$0")/private_x.sh"
cleanup() {
    for pid in ${app_pid:-} ${other_pid:-} ${wm_pid:-} ${xvfb_pid:-}; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "stack, bottom to top:"; stack_names || true; cat "$work"/*.log 2>/dev/null; exit 1; }

start_private_x || fail "no X server"
# The window manager reads and writes only in the temporary folder.
HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data \
    openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "the window manager did not start"

# The menu keys are Cyrillic letters, which the server's US keymap lacks: they
# are put on spare keys for the whole session (see drive_check.sh).
cyrillic_keys=(Cyrillic_ve Cyrillic_de Cyrillic_pe Cyrillic_es)
mapfile -t spare < <(xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2 }')
[ "${#spare[@]}" -ge "${#cyrillic_keys[@]}" ] || fail "too few spare keys for the Cyrillic letters"
for i in "${!cyrillic_keys[@]}"; do xmodmap -e "keycode ${spare[$i]} = ${cyrillic_keys[$i]}"; done

# The opener that the address commands run: it opens nothing and says so.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 3\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
mkdir -m 700 "$work/run"
# Run in the background, the function's own subshell becomes the program.
run_program() { cd "$data" && PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb exec "$program"; }
run_program >"$work/app.log" 2>&1 &
app_pid=$!

# Window ids, decimal, of the program's visible windows with this title.
window_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1 || true; }
wait_window() {
    local id=
    for _ in $(seq 100); do
        id=$(window_of "$1" "$2")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# The window manager's stack, bottom to top, as decimal ids.
stack() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g' | tr ' ' '\n' | grep . |
        while read -r id; do printf '%d\n' "$id"; done
}
stack_names() { stack | while read -r id; do echo "  $id $(xdotool getwindowname "$id" 2>/dev/null)"; done; }
position() { stack | grep -nx "$1" | cut -d: -f1; }
# Waits (a loaded machine stacks slowly) until the first window is above the second.
expect_above() {
    local upper lower
    for _ in $(seq 50); do
        upper=$(position "$1"); lower=$(position "$2")
        [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -gt "$lower" ] && return 0
        sleep 0.1
    done
    fail "$3"
}
focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" 2>/dev/null || true; sleep 0.3; }
key() { xdotool key "$1"; sleep 0.3; }
gone() {
    for _ in $(seq 100); do [ -z "$(window_of "$app_pid" "$1")" ] && return 0; sleep 0.1; done
    fail "$2 did not close"
}

main=$(wait_window "$app_pid" 'Тарвель') || fail "the main window did not appear"
focus "$main"
key F1
help=$(wait_window "$app_pid" '^Справка$') || fail "the help window did not appear"
expect_above "$help" "$main" "the help window opened beneath the main window"

# Another program's window, brought to the front: the help window stays above it.
run_program >"$work/other.log" 2>&1 &
other_pid=$!
other=$(wait_window "$other_pid" 'Тарвель') || fail "the other program's window did not appear"
focus "$other"
expect_above "$help" "$other" "the help window went beneath another program's window"
kill "$other_pid"; wait "$other_pid" 2>/dev/null || true; other_pid=

# From the help window: About (Ctrl+F1), then the failure box of an address
# nothing can open (Shift+F1).
focus "$help"
key ctrl+F1
about=$(wait_window "$app_pid" '^О программе\.\.\.$') || fail "the About window did not appear"
expect_above "$about" "$help" "the About window opened beneath the help window"
key Return
gone '^О программе\.\.\.$' "the About window"
focus "$help"
key shift+F1
box=$(wait_window "$app_pid" '^ Ошибка$') || fail "no box for the address that could not be opened"
expect_above "$box" "$help" "the box opened beneath the help window"
key Return
gone '^ Ошибка$' "the box"

# From the main window, with the help window still open: the date dialog, its
# answer, the month sheet and the line of the day.
focus "$main"
key ctrl+F1
about=$(wait_window "$app_pid" '^О программе\.\.\.$') || fail "the About window did not appear from the main window"
expect_above "$about" "$help" "the About window, opened from the main window, is beneath the help window"
key Escape
gone '^О программе\.\.\.$' "the About window"
focus "$main"
dialog=
for _ in 1 2 3; do # «Выбор», «Дни недели...»; on a loaded machine the menu may need asking again
    key alt+Cyrillic_ve
    sleep 0.5
    key Cyrillic_de
    dialog=$(wait_window "$app_pid" '^Календарь$') && break
    key Escape
    focus "$main"
done
[ -n "$dialog" ] || fail "the date dialog did not appear"
expect_above "$dialog" "$help" "the date dialog opened beneath the help window"
key Return # no day yet: refused, and the dialog again
refusal=$(wait_window "$app_pid" '^ Ошибка$') || fail "the refusal did not appear"
expect_above "$refusal" "$help" "the refusal opened beneath the help window"
key Return
dialog=$(wait_window "$app_pid" '^Календарь$') || fail "the date dialog did not appear again"
expect_above "$dialog" "$help" "the date dialog opened again beneath the help window"
xdotool type --delay 60 15
key Return
answer=$(wait_window "$app_pid" '^ День недели$') || fail "the weekday answer did not appear"
expect_above "$answer" "$help" "the answer opened beneath the help window"
key Return
gone '^ День недели$' "the answer"
expect_above "$help" "$main" "the help window went beneath the main window"

# The church windows are windows of their own: beside the main window and
# never over its menu bar, minimised on their own, and brought back by their
# command whatever else was minimised.
# The main window's menu bar: the top of its client, whose body is 160 pixels high.
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_x=$X menu_y=$Y menu_w=$WIDTH menu_h=$((HEIGHT - 160))
[ "$menu_h" -gt 10 ] || fail "the main window has no menu bar ($WIDTH x $HEIGHT)"
# A window's frame on the screen: its client and the decorations around it.
frame_of() {
    local extents l r t b
    eval "$(xdotool getwindowgeometry --shell "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
    echo "$((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b))"
}
expect_menu_bar_clear() {
    local x y w h
    read -r x y w h < <(frame_of "$1")
    if [ $((x < menu_x + menu_w && menu_x < x + w && y < menu_y + menu_h && menu_y < y + h)) -eq 1 ]; then
        fail "$2 ($w x $h at $x,$y) covers the main window's menu bar ($menu_w x $menu_h at $menu_x,$menu_y)"
    fi
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
expect_viewable() { for _ in $(seq 50); do viewable "$1" && return 0; sleep 0.1; done; fail "$2"; }
expect_hidden() { for _ in $(seq 50); do viewable "$1" || return 0; sleep 0.1; done; fail "$2"; }
choose() { # «Выбор» and an item's letter, from the main window
    focus "$main"
    key alt+Cyrillic_ve
    sleep 0.5
    key "$1"
}
choose Cyrillic_pe
easter=$(wait_window "$app_pid" '^Пасха и праздники$') || fail "the Easter window did not appear"
expect_viewable "$easter" "the Easter window is not shown"
expect_menu_bar_clear "$easter" "the Easter window"
choose Cyrillic_es
style=$(wait_window "$app_pid" '^Старый и новый стиль$') || fail "the converter did not appear"
expect_menu_bar_clear "$style" "the converter"
expect_menu_bar_clear "$easter" "the Easter window, once the converter is open"

# Minimised on their own: the Easter window, then the main window.
xdotool windowminimize "$easter"
expect_hidden "$easter" "the Easter window did not minimise"
viewable "$main" || fail "minimising the Easter window minimised the main window"
choose Cyrillic_pe
expect_viewable "$easter" "the Easter command did not bring its minimised window back"
xdotool windowminimize "$main"
expect_hidden "$main" "the main window did not minimise"
viewable "$easter" || fail "minimising the main window minimised the Easter window"
viewable "$style" || fail "minimising the main window minimised the converter"
xdotool windowactivate "$main" >/dev/null 2>&1 || xdotool windowmap "$main"
expect_viewable "$main" "the main window did not come back"

# «Справка» minimised takes no other window with it; its command and the
# Easter command bring each back.
xdotool windowminimize "$help"
expect_hidden "$help" "the help window did not minimise"
viewable "$easter" || fail "minimising the help window hid the Easter window"
choose Cyrillic_pe
expect_viewable "$easter" "the Easter command, with the help window minimised, left its window hidden"
focus "$main"
key F1
expect_viewable "$help" "F1 did not bring the minimised help window back"
echo "every window opened above the help window; the help window stayed above the others;" \
     "the church windows leave the main window's menu bar clear and minimise on their own"
