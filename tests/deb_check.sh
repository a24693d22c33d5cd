#!/usr/bin/env bash
# Builds the Debian package and checks its dependencies against the libraries
# the program links and the files it needs at run time.
#   deb_check.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//')

# Every library the program itself links (its NEEDED entries) comes from a
# package the .deb depends on; what those libraries pull in is their packages' business.
binary="$build/app/tarvel-calendar"
for soname in $(objdump -p "$binary" | awk '/NEEDED/{print $2}'); do
    lib=$(ldd "$binary" | awk -v so="$soname" '$1 == so {print $3}')
    [ -n "$lib" ] || fail "$soname not found"
    pkg=$(dpkg -S "$(readlink -f "$lib")" 2>/dev/null | head -n1 | cut -d: -f1) ||
        pkg=$(dpkg -S "$lib" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$pkg" ] || fail "no package owns $lib"
    echo "$names" | grep -qx "$pkg" || fail "$soname comes from $pkg, which is not a dependency"
    echo "$soname: $pkg"
done
for need in libcups2 qt6-qpa-plugins fonts-liberation2 fonts-ebgaramond qt6-translations-l10n; do
    echo "$names" | grep -qx "$need" || fail "missing run-time dependency $need"
done
dpkg-deb -c "$deb" | grep -q './usr/share/tarvel-calendar/Repl.dat' || fail "Repl.dat not packaged"
echo "package and dependencies: passed"
