#!/usr/bin/env bash
# Makes the README's pictures from the real program (clock fixed to Saturday
# 14 December 2024): every window drawn offscreen in the light look, and the
# main window and the month sheet under the dark GTK theme, on a private X
# server that is ended by its process id:
#   tools/make-pictures.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh" --test
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target tarvel-shots --parallel "$(nproc)"
mkdir -p "$top/docs/pictures"
QT_QPA_PLATFORM=offscreen "$top/build/tarvel-shots" "$top/docs/pictures" "$top/data"

dark=$(mktemp -d)
source "$top/tests/private_x.sh"
start_private_x
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$dark"' EXIT
QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_RUNTIME_DIR="$dark" \
    "$top/build/tarvel-shots" "$dark" "$top/data" -dark
cp "$dark/main-dark.png" "$dark/sheet-dark.png" "$dark/year-dark.png" "$top/docs/pictures/"
