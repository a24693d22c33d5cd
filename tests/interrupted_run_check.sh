#!/usr/bin/env bash
# A test run cut short leaves nothing behind: for each way a run can end
# early, a small ctest run of its own starts the print fixture's server,
# is ended while a test holds the fixture, and within a few seconds the
# server's process and its folder must be gone.
#   interrupted_run_check.sh FIXTURE
# Everything lives in one temporary folder of this check; the processes it
# starts are ended by their PID.
set -euo pipefail
fixture=${1:?usage: $0 print_fixture.sh}
fixture=$(cd "$(dirname "$fixture")" && pwd)/$(basename "$fixture")
command -v ctest >/dev/null || { echo "ctest is not on PATH" >&2; exit 1; }

top=$(mktemp -d /tmp/tarvel-run.XXXXXX)
started=() # PIDs this check started and must end
cleanup() {
    local pid
    for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    # A server left behind by a failed row is ended by the fixture itself.
    for state in "$top"/*/state; do
        [ -e "$state" ] && bash "$fixture" stop "$state" >/dev/null 2>&1 || true
    done
    rm -rf "$top"
}
trap cleanup EXIT

# The ways a run ends early: how ctest is started and what ends it.
#   name              ctest options         holding test           ended by
rows=(
    "ctrl-c           --parallel=1          hold                   INT"
    "killed           --parallel=1          hold                   KILL"
    "first-failure    --stop-on-failure     fail                   none"
)

# The processes whose command line names FOLDER, one "PID command" a line.
processes_of() {
    local f pid
    for f in /proc/[0-9]*/cmdline; do
        pid=${f#/proc/}
        pid=${pid%/cmdline}
        [ "$pid" != $$ ] || continue
        tr '\0' ' ' 2>/dev/null <"$f" | grep -F -- "$1" | sed "s/^/$pid /" || true
    done
}

# Job control: each ctest runs in a process group of its own, with SIGINT as
# a terminal leaves it (a background job of a script would ignore it), so
# that Ctrl-C can be sent as a terminal sends it, to the whole group.
set -m
failures=0
for row in "${rows[@]}"; do
    read -r name options holder signal <<<"$row"
    run="$top/$name"
    mkdir -p "$run/tmp"
    # The holding test notes its PID, so that this check can end it.
    cat >"$run/CTestTestfile.cmake" <<EOF
add_test(print_setup bash $fixture start $run/state)
set_tests_properties(print_setup PROPERTIES FIXTURES_SETUP cups ENVIRONMENT TMPDIR=$run/tmp)
add_test(hold bash -c "echo \$\$ >$run/hold.pid; exec sleep 60")
set_tests_properties(hold PROPERTIES FIXTURES_REQUIRED cups)
add_test(fail bash -c "echo \$\$ >$run/hold.pid; exit 1")
set_tests_properties(fail PROPERTIES FIXTURES_REQUIRED cups)
add_test(after bash -c "exit 0")
set_tests_properties(after PROPERTIES FIXTURES_REQUIRED cups DEPENDS fail)
add_test(print_cleanup bash $fixture stop $run/state)
set_tests_properties(print_cleanup PROPERTIES FIXTURES_CLEANUP cups)
EOF
    ctest --test-dir "$run" -R "^(print_setup|$holder|after|print_cleanup)\$" $options >"$run/ctest.log" 2>&1 &
    ctest_pid=$!
    started+=("$ctest_pid")

    # Wait until the server runs and the holding test has begun.
    server="" pid=""
    for _ in $(seq 150); do
        if [ -s "$run/state" ] && [ -s "$run/hold.pid" ]; then
            server=$(cat "$run/state")
            pid=$(cat "$server/cupsd.pid" 2>/dev/null || true)
            [ -n "$pid" ] && break
        fi
        sleep 0.1
    done
    if [ -z "$pid" ]; then
        echo "$name: the run never started its print server"
        sed 's/^/    /' "$run/ctest.log"
        failures=$((failures + 1))
        continue
    fi
    [ "$holder" = hold ] && started+=("$(cat "$run/hold.pid")")

    # Ctrl-C reaches ctest and the test it runs, the whole process group;
    # SIGKILL only ctest.
    case "$signal" in
    INT) kill -INT -- "-$ctest_pid" 2>/dev/null || true ;;
    KILL) kill -KILL "$ctest_pid" 2>/dev/null || true ;;
    esac
    wait "$ctest_pid" 2>/dev/null || true
    [ "$holder" = hold ] && kill -KILL "$(cat "$run/hold.pid")" 2>/dev/null || true

    gone=no
    for _ in $(seq 50); do
        if ! kill -0 "$pid" 2>/dev/null && [ ! -e "$server" ] && [ -z "$(processes_of "$run")" ]; then
            gone=yes
            break
        fi
        sleep 0.1
    done
    if [ "$gone" = yes ]; then
        echo "$name: the print server, its helpers and its folder are gone"
    else
        kill -0 "$pid" 2>/dev/null && echo "$name: the print server (PID $pid) still runs 5 s after the run ended"
        [ -e "$server" ] && echo "$name: its folder $server is still there 5 s after the run ended"
        processes_of "$run" | sed "s/^/$name: still running 5 s after the run ended: /"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
