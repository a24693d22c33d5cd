#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time on a copy of its
# seed corpus; the corpus in the repository is never changed.
#
#   fuzz/run.sh [build-folder]      (default /tmp/fuzz-build)
#   FUZZ_SECONDS=300 fuzz/run.sh    (seconds per target, default 60)
#
# Inputs saved under fuzz/regressions/<target>/ are replayed first. Exits
# non-zero when any target fails; a failing input is kept in
# <build-folder>/artifacts/.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-/tmp/fuzz-build}"
seconds="${FUZZ_SECONDS:-60}"
targets=(fuzz_entry fuzz_repl fuzz_engine fuzz_sheet)

if ! [[ "$seconds" =~ ^[1-9][0-9]{0,5}$ ]]; then
    echo "FUZZ_SECONDS must be a whole number of seconds, 1 or more (got '$seconds')" >&2
    exit 2
fi

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j2

work="$(mktemp -d "${TMPDIR:-/tmp}/tarvel-fuzz.XXXXXX")"
trap 'rm -rf -- "$work"' EXIT
artifacts="$build/artifacts"
mkdir -p -- "$artifacts"

failed=()
for target in "${targets[@]}"; do
    binary="$build/$target"
    log="$work/$target.log"

    regressions="$here/regressions/$target"
    if [[ -d "$regressions" ]] && compgen -G "$regressions/*" >/dev/null; then
        echo "== $target: replaying $(find "$regressions" -maxdepth 1 -type f | wc -l) saved inputs"
        if ! "$binary" -runs=1 "$regressions"/* >"$log" 2>&1; then
            tail -n 40 -- "$log" >&2
            echo "== $target: a saved input fails" >&2
            failed+=("$target (saved input)")
            continue
        fi
    fi

    corpus="$work/corpus-$target"
    mkdir -p -- "$corpus"
    cp -R -- "$here/corpus/$target/." "$corpus/"
    echo "== $target: ${seconds} s"
    status=0
    "$binary" -max_total_time="$seconds" -print_final_stats=1 -timeout=25 \
        -artifact_prefix="$artifacts/$target-" "$corpus" >"$log" 2>&1 || status=$?
    executed="$(sed -n 's/^stat::number_of_executed_units: *//p' -- "$log" | tail -n 1)"
    coverage="$(grep -E '^#[0-9]+.*cov: ' -- "$log" | tail -n 1 | sed -E 's/.*(cov: [0-9]+ ft: [0-9]+).*/\1/')"
    echo "   $target: ${executed:-?} executions, ${coverage:-no coverage line}"
    if [[ $status -ne 0 ]]; then
        tail -n 40 -- "$log" >&2
        echo "== $target: failed (exit $status); the input is in $artifacts" >&2
        failed+=("$target")
    fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
echo "All fuzz targets ran clean."
