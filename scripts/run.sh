#!/usr/bin/env bash
# Installs what is missing, builds the calendar and starts it in the folder
# that holds Repl.dat (the program looks for that file in its current folder).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEL_TESTS=OFF >/dev/null
cmake --build "$top/build" --parallel "$(nproc)"
cd "$top/data"
exec "$top/build/app/tarvel-calendar"
