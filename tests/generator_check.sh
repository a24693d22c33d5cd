#!/usr/bin/env bash
# The almanac's generator: each bad content file stops it with the file and
# line named, and no output is written; a good file becomes table rows.
#   generator_check.sh GENERATOR
set -euo pipefail

generator="$1"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarvel-generator.XXXXXX")"
trap 'rm -rf -- "$work"' EXIT

failures=0
# name of the content file | its text | what the message must say
refused=(
    "13.txt|01 имена: Иван|13.txt: the file is not named for a month"
    "00.txt|01 имена: Иван|00.txt: the file is not named for a month"
    "ab.txt|01 имена: Иван|ab.txt: the file is not named for a month"
    "1.txt|01 имена: Иван|1.txt: the file is not named for a month"
    "02.csv|01 имена: Иван|02.csv: the file is not named for a month"
    "02.txt|30 имена: Иван|02.txt:1: day 30 is not a day of month 2"
    "04.txt|# comment\n31 события: x|04.txt:2: day 31 is not a day of month 4"
    "01.txt|00 имена: Иван|01.txt:1: day 0 is not a day of month 1"
    "12.txt|32 события: x|12.txt:1: day 32 is not a day of month 12"
    "05.txt|05 имена Иван|05.txt:1: expected"
    "05.txt|5 имена: Иван|05.txt:1: a line starts with the two-digit day"
    "06.txt|01 имена: Иван\r|06.txt:1: CR in line end"
)
for row in "${refused[@]}"; do
    IFS='|' read -r name text message <<<"$row"
    case="$work/case"
    rm -rf -- "$case" && mkdir -p -- "$case"
    printf '%b\n' "$text" >"$case/$name"
    status=0
    "$generator" "$case/out.cpp" "$case/$name" 2>"$case/err" || status=$?
    if [[ $status -ne 1 ]] || ! grep -qF -- "$message" "$case/err" || [[ -e "$case/out.cpp" ]]; then
        echo "FAIL: $name '$text': exit $status, said '$(cat "$case/err")', wanted '$message' and no output" >&2
        failures=$((failures + 1))
    fi
done

# Accepted: 29 February, 31 December, a comment and an empty line.
case="$work/good"
mkdir -p -- "$case"
printf '# names\n\n29 имена: Касьян\n' >"$case/02.txt"
printf '31 события: Канун Нового года\n' >"$case/12.txt"
if ! "$generator" "$case/out.cpp" "$case/02.txt" "$case/12.txt" 2>"$case/err"; then
    echo "FAIL: good files refused: $(cat "$case/err")" >&2
    failures=$((failures + 1))
elif ! grep -qF '{2, 29, "Касьян", {}},' "$case/out.cpp" || ! grep -qF '{12, 31, {}, "Канун Нового года"},' "$case/out.cpp"; then
    echo "FAIL: the good files' rows are not in the table" >&2
    failures=$((failures + 1))
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures generator cases failed" >&2
    exit 1
fi
echo "generator: every bad file refused, good files accepted"
