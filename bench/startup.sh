#!/usr/bin/env bash
# Start-up benchmark: the calendar against the floor, a bare Qt window of the
# same shape (bench/floor.cpp).
#
#   bash bench/startup.sh [RUNS [COUNTS]]
#       RUNS    timed starts of each program, 20 by default
#       COUNTS  starts of each program under callgrind, 1 by default (0: none)
#
# Builds both programs (RelWithDebInfo, in build-bench/), starts a private
# Xvfb on a free display, and lets bench/startup_probe.py start the two
# programs alternately, pair by pair: time from starting the process to its
# main window mapped and painted, and peak resident memory (VmHWM) after the
# window has been idle for 300 ms. Prints a table of both and the calendar's
# figures set against the floor's.
#
# Wall time on a shared machine moves from one round to the next; the count of
# instructions does not. So each program is also started under callgrind: its
# instructions are counted from the start, through its main window mapped,
# painted and idle (no processor time used for a second), to its exit once the
# window is asked to close. The ratio of the two counts is the figure to hold;
# callgrind's files stay in build-bench/callgrind/ for callgrind_annotate.
#
# Needs: cmake, g++, the Qt 6 development packages, xvfb, python3, and
# valgrind for the count.
# Exits 0 when the benchmark ran, whatever the numbers; non-zero when it could
# not run (build failed, no X server, a window never appeared).
set -euo pipefail

runs=${1:-20}
counts=${2:-1}
if ! [[ $runs =~ ^[1-9][0-9]{0,3}$ && $counts =~ ^[0-9]{1,2}$ ]]; then
    echo "usage: bash bench/startup.sh [RUNS [COUNTS]]   (RUNS: 1..9999, default 20; COUNTS: 0..99, default 1)" >&2
    exit 2
fi

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-bench"
calendar_title='"Тарвель" календарь'   # the main window's caption
floor_title='tarvel-floor'

tools=(cmake Xvfb python3)
[ "$counts" -gt 0 ] && tools+=(valgrind)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 1; }
done

# --- clean-up: every process started here ends with the script -------------

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvel-startup.XXXXXX")
xvfb_pid=''
probe_pid=''

stop() {  # stop PID: TERM, then KILL if it lingers
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    # The probe ends the program it is measuring before it exits.
    [ -n "$probe_pid" ] && stop "$probe_pid"
    [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# --- build -------------------------------------------------------------------

started=$(date +%s)
echo "Building into $build ..."
if ! cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEL_TESTS=OFF -DTARVEL_BENCH=ON \
        >"$work/build.log" 2>&1 ||
   ! cmake --build "$build" --parallel "$(nproc)" --target tarvel-calendar tarvel-floor \
        >>"$work/build.log" 2>&1; then
    tail -n 30 "$work/build.log" >&2
    echo "startup.sh: the build failed (is add_subdirectory(bench) enabled by TARVEL_BENCH?)" >&2
    exit 1
fi
calendar="$build/app/tarvel-calendar"
floor="$build/bench/tarvel-floor"
echo "Built in $(( $(date +%s) - started )) s."

# --- today's date -------------------------------------------------------------

# The calendar reads the real clock. On its greeting days a message box comes
# before the main window; the probe closes it, so the calendar's times then
# include the box.
read -r month day weekday < <(date '+%-m %-d %u')
greeting=''
case "$month-$day" in
    12-31 | 1-1 | 1-2 | 1-7 | 3-8 | 5-1 | 5-2 | 5-9 | 7-30 | 6-28 | 8-24) greeting=yes ;;
esac
[ "$day" = 13 ] && [ "$weekday" = 5 ] && greeting=yes
if [ -n "$greeting" ]; then
    echo "Note: today ($day.$month) the calendar greets with a message box before its main window;"
    echo "      the box is closed at once, and the calendar's times include it."
fi

# --- a private X server -------------------------------------------------------

# The first display number from 97 on with neither a lock file nor a socket;
# if another server takes it meanwhile, Xvfb fails and the next one is tried.
display=''
for n in $(seq 97 140); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
        continue
    fi
    # -br: a black root, so a mapped window not yet painted is one flat colour.
    # Its own session keeps Ctrl+C from ending the server under the probe's
    # feet; the trap ends it after the probe.
    setsid Xvfb ":$n" -screen 0 1280x1024x24 -br -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -S "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        display=":$n"
        break
    fi
    stop "$xvfb_pid"
    xvfb_pid=''
done
if [ -z "$display" ]; then
    cat "$work/xvfb.log" >&2 || true
    echo "startup.sh: could not start Xvfb on a free display" >&2
    exit 1
fi
echo "Xvfb on $display; $runs runs of each program after one warm-up pair, then $counts under callgrind."

# --- measure -----------------------------------------------------------------

# The calendar reads Repl.dat from the folder it starts in. The probe runs in
# the background so that Ctrl+C reaches the trap at once.
profiles="$build/callgrind"
rm -rf "$profiles"
mkdir -p "$profiles"
measured=$(date +%s)
python3 "$top/bench/startup_probe.py" --display "$display" --runs "$runs" --workdir "$top/data" \
    --count-runs "$counts" --count-dir "$profiles" \
    --log "$work/programs.log" \
    --program calendar "$calendar_title" "$calendar" \
    --program floor "$floor_title" "$floor" &
probe_pid=$!
status=0
wait "$probe_pid" || status=$?
probe_pid=''
if [ "$status" -ne 0 ]; then
    tail -n 20 "$work/programs.log" >&2 || true
    echo "startup.sh: the measurement did not finish" >&2
    exit 1
fi
echo "Measured in $(( $(date +%s) - measured )) s."
if [ "$counts" -gt 0 ]; then
    echo "Where the instructions go, by function:"
    echo "    callgrind_annotate --inclusive=yes $profiles/calendar.1.callgrind | less"
    echo "and beyond the floor's:"
    echo "    python3 bench/profile_diff.py $profiles/calendar.1.callgrind $profiles/floor.1.callgrind"
fi
