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
zcat "$man" | grep -qF -- '\-\-ics' || fail "the manual page does not name --ics"
completion=$prefix/share/bash-completion/completions/tarvel-calendar
[ -f "$completion" ] || fail "missing the bash completion"
offered=$(bash -c 'source "$1"; COMP_WORDS=(tarvel-calendar --i); COMP_CWORD=1; _tarvel_calendar; echo "${COMPREPLY[*]}"' _ "$completion")
[ "$offered" = "--ics" ] || fail "completion of --i offers «$offered»"
cmp -s "$prefix/share/tarvel-calendar/Repl.dat" "$(dirname "$0")/../data/Repl.dat" || fail "Repl.dat differs"

desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -qx "Path=$prefix/share/tarvel-calendar" "$desktop" || fail "Path= does not name the data folder"
grep -q '^Name\[ru\]="Тарвель" календарь$' "$desktop" || fail "Russian name"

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
echo "installed tree, validators and launcher start: passed"
