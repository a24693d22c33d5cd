#!/usr/bin/env bash
# Makes the README's pictures from the real program (clock fixed to Saturday
# 14 December 2024), by drawing each window offscreen:
#   tools/make-pictures.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target tarvel-shots --parallel "$(nproc)"
mkdir -p "$top/docs/pictures"
QT_QPA_PLATFORM=offscreen "$top/build/tarvel-shots" "$top/docs/pictures" "$top/data"
