#!/usr/bin/env bash
# Every window of the program whole on the screen: on a private X server with
# a real window manager (openbox) and a panel along the bottom that reserves
# 48 pixels, at the screen sizes users have (and 4K at scale 2), the window
# test tst_fit opens each window as its command does and checks its frame and
# its buttons against the screen's available area; once with the main window
# where it opens (centred) and once with it moved to the lower right corner.
# Everything runs from a temporary folder and is ended by its process id.
#   fit_check.sh TST_FIT [SHOTS_FOLDER]
# SHOTS_FOLDER receives a picture of the screen with the year window at each
# size; TARVEL_FIT_SIZES="1366x768:1 ..." runs only the sizes named (size:scale).
set -euo pipefail
test_program=$(realpath "$1")
shots=${2:-}
here=$(dirname "$0")
panel_height=48
work=$(mktemp -d)
source "$here/private_x.sh"
stop_session() {
    for pid in ${panel_pid:-} ${wm_pid:-} ${xvfb_pid:-}; do kill "$pid" 2>/dev/null || true; done
    for pid in ${panel_pid:-} ${wm_pid:-} ${xvfb_pid:-}; do wait "$pid" 2>/dev/null || true; done
    panel_pid= wm_pid= xvfb_pid=
}
cleanup() { stop_session; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work"/*.log 2>/dev/null; exit 1; }

# A session of one screen size: the server, the window manager, the panel,
# and the window manager's work area once it has taken the panel's room.
start_session() {
    local size=$1 height=${1#*x}
    start_private_x "$size" || fail "no X server at $size"
    HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data \
        openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "the window manager did not start"
    python3 "$here/x_panel.py" "$panel_height" >"$work/panel.out" 2>"$work/panel.log" &
    panel_pid=$!
    local area=
    for _ in $(seq 100); do
        area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | cut -d, -f4 | tr -d ' ')
        [ "$area" = "$((height - panel_height))" ] && return 0
        sleep 0.1
    done
    fail "the panel did not reserve its room at $size (work area height ${area:-none})"
}

for case in ${TARVEL_FIT_SIZES:-1280x800:1 1366x768:1 1920x1080:1 3840x2160:2}; do
    size=${case%:*} scale=${case#*:}
    start_session "$size"
    for main in centre corner; do
        echo "== $size at scale $scale, the main window at the $main"
        mkdir -p "$work/run"
        chmod 700 "$work/run"
        shot=
        [ -n "$shots" ] && [ "$main" = centre ] && shot="$shots/year-$size.png"
        if ! (cd "$work" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale XDG_RUNTIME_DIR="$work/run" \
                TARVEL_FIT_MAIN=$main TARVEL_FIT_SHOT=$shot "$test_program" >"$work/test.log" 2>&1); then
            fail "windows outside the screen at $size, scale $scale, the main window at the $main"
        fi
        grep -E "^(PASS|FAIL|Totals)" "$work/test.log" || true
    done
    stop_session
done
echo "every window stood whole inside the available area at every size, with the panel's room left out"
