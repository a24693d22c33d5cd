#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the calendar need.
# Only what is missing is installed; apt-get runs through sudo when we are not root.
set -euo pipefail

BUILD_PKGS=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libcups2-dev
            libical-dev fonts-liberation2 qt6-translations-l10n liberfa-dev)
TEST_PKGS=(xvfb xauth x11-utils x11-xserver-utils xdotool openbox cups poppler-utils
           clang libclang-rt-14-dev libbenchmark-dev python3 valgrind
           desktop-file-utils appstream dpkg-dev file qt6-gtk-platformtheme
           python3-pyatspi at-spi2-core dbus-daemon
           python3-icalendar khal bash-completion man-db python3-ephem ncal gcal)

want=("${BUILD_PKGS[@]}")
[ "${1:-}" = "--test" ] && want+=("${TEST_PKGS[@]}")

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=
[ "$(id -u)" -ne 0 ] && SUDO=sudo
echo "Устанавливаются пакеты: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
