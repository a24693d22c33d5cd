#!/usr/bin/env bash
# Installs the calendar into a temporary prefix and checks what a desktop
# needs: the installed tree, the launcher and AppStream files against Debian's
# validators, and the program started the way its launcher starts it.
#   install_check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
source "$(dirname "$0")/private_x.sh"
cleanup() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.example.TarvelCalendar
for f in bin/tarvel-calendar share/tarvel-calendar/Repl.dat share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml; do
    [ -f "$prefix/$f" ] || fail "missing $f"
done
# The modules, loaded from their place relative to the program: the installed
# program finds the iCalendar one there.
module=$(find "$prefix" -path "*/tarvel-calendar/tarvel-print.so")
[ -n "$module" ] || fail "missing the printing module"
module=$(find "$prefix" -path "*/tarvel-calendar/tarvel-ics.so")
[ -n "$module" ] || fail "missing the iCalendar module"
"$prefix/bin/tarvel-calendar" --ics "$prefix/church.ics" --from 2027 --to 2027 || fail "the installed program does not export"
grep -q '^SUMMARY:Рождество Христово' "$prefix/church.ics" || fail "the installed program's export lacks Christmas"
module=$(find "$prefix" -path "*/tarvel-calendar/tarvel-sky.so")
[ -n "$module" ] || fail "missing the sky module"
XDG_CONFIG_HOME="$prefix/config" "$prefix/bin/tarvel-calendar" --day 02.05.2027 --city Москва --json | grep -q '"rise":"04:45"' ||
    fail "the installed program gives no sunrise on its day sheet"
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "missing icon $size"
    file "$icon" | grep -q "$size x $size" || fail "icon $size has the wrong size"
done
# The manual page, readable by man, and the completion, which bash loads by
# the command's name and which offers the options.
man=$prefix/share/man/man1/tarvel-calendar.1.gz
[ -f "$man" ] || fail "missing the manual page"
gzip -t "$man" || fail "the manual page is not gzip"
warnings=$(zcat "$man" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1) || fail "groff"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
# It describes every option the program's own help lists, and where Repl.dat
# is looked for.
page=$(zcat "$man" | LC_ALL=C.UTF-8 MANWIDTH=200 man -l - 2>/dev/null | col -b)
options=$("$prefix/bin/tarvel-calendar" --help | grep -oE -- '(^| |\[)--?[a-z][a-z-]*' | sed 's/^[ []//' | sort -u)
[ -n "$options" ] || fail "no options in --help"
for option in $options; do
    grep -qE -- "(^|[ ,[])$option([ ,=.]|$)" <<<"$page" || fail "the manual page does not describe $option"
done
for words in XDG_DATA_HOME XDG_DATA_DIRS '~/.local/share/tarvel-calendar/Repl.dat' 'Календарь на год' 'Экспорт в iCalendar' Shift+F1; do
    grep -qF -- "$words" <<<"$page" || fail "the manual page does not mention $words"
done
completion=$prefix/share/bash-completion/completions/tarvel-calendar
[ -f "$completion" ] || fail "missing the bash completion"
offered=$(bash -c 'source "$1"; COMP_WORDS=(tarvel-calendar --ic); COMP_CWORD=1; _tarvel_calendar; echo "${COMPREPLY[*]}"' _ "$completion")
[ "$offered" = "--ics" ] || fail "completion of --ic offers «$offered»"
cmp -s "$prefix/share/tarvel-calendar/Repl.dat" "$(dirname "$0")/../data/Repl.dat" || fail "Repl.dat differs"

desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -qx "Path=$prefix/share/tarvel-calendar" "$desktop" || fail "Path= does not name the data folder"
grep -q '^Name\[ru\]="Тарвель" календарь$' "$desktop" || fail "Russian name"
grep -qx 'StartupWMClass=tarvel-calendar' "$desktop" || fail "StartupWMClass"
for word in Пасха праздники посты именины 'календарь на год' PDF iCalendar; do
    grep '^Keywords\[ru\]=' "$desktop" | tr ';' '\n' | grep -qx -- "$word" || fail "the launcher's Russian keywords lack $word"
    grep -qF -- "$word" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the AppStream description lacks $word"
done
grep -q '^Comment\[ru\]=.*Пасха' "$desktop" || fail "the Russian comment does not name Easter"

# Start it as the launcher would, from a neutral folder, on a private X server:
# without Repl.dat an error box would come first and hold the main window back.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
path_line=$(sed -n 's/^Path=//p' "$desktop")
start_private_x || fail "no X server"
(cd "$path_line" && QT_QPA_PLATFORM=xcb exec $exec_line) >"$prefix/run.log" 2>&1 &
app_pid=$!
windows=""
for _ in $(seq 100); do
    windows=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true)
    [ -n "$windows" ] && break
    sleep 0.1
done
[ -n "$windows" ] || { cat "$prefix/run.log"; fail "no window appeared"; }
sleep 0.5
windows=$(xdotool search --onlyvisible --pid "$app_pid")
[ "$(echo "$windows" | wc -l)" -eq 1 ] || fail "more than one window: an error box?"
width=$(xdotool getwindowgeometry "$windows" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
[ "$width" = 417 ] || fail "the first window is not the main window (width $width)"
# Docks match the window to its launcher by the window's class.
class=$(xprop -id "$windows" WM_CLASS | sed 's/.*= //')
grep -q '"tarvel-calendar"' <<<"$class" || fail "the window's class is $class, the launcher's StartupWMClass tarvel-calendar"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

# Started from any other folder, with no Repl.dat there nor in the data
# folders, the installed program finds its own beside it under the prefix:
# again the main window alone, no error box. Without that file the box shows
# first, which shows that the check can see it.
elsewhere=$prefix/elsewhere
mkdir -p "$elsewhere/home" "$elsewhere/data-home" "$elsewhere/data-dirs"
# Prints the visible windows' count and the first one's width, and ends the program.
start_elsewhere() {
    (cd "$elsewhere" && HOME=$elsewhere/home XDG_DATA_HOME=$elsewhere/data-home XDG_DATA_DIRS=$elsewhere/data-dirs \
        QT_QPA_PLATFORM=xcb exec "$prefix/bin/tarvel-calendar") >"$prefix/run-elsewhere.log" 2>&1 &
    app_pid=$!
    local found=""
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    sleep 0.5
    found=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true)
    if [ -n "$found" ]; then
        echo "$(echo "$found" | wc -l) $(xdotool getwindowgeometry "$(echo "$found" | head -n1)" |
            sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')"
    else
        echo "0 0"
    fi
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}
seen=$(start_elsewhere)
[ "$seen" = "1 417" ] || { cat "$prefix/run-elsewhere.log"; fail "started elsewhere: windows and width «$seen», not the main window alone"; }
mv "$prefix/share/tarvel-calendar/Repl.dat" "$prefix/Repl.dat.away"
seen=$(start_elsewhere)
[ "$seen" != "1 417" ] || fail "with no Repl.dat anywhere, no box was seen: the check above proves nothing"
echo "installed tree, validators and launcher start: passed"
