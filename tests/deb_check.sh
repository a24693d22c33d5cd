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
[ "$(echo "$deb" | wc -l)" -eq 1 ] || fail "more than one package: $deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//')

# Every library the program and its modules (printing, the iCalendar export)
# link (their NEEDED entries) comes from a package the .deb depends on; what
# those libraries pull in is their packages' business.
binary="$build/app/tarvel-calendar"
print_module=$(find "$build/lib" -name tarvel-print.so | head -n1)
[ -n "$print_module" ] || fail "the printing module was not built"
ics_module=$(find "$build/lib" -name tarvel-ics.so | head -n1)
[ -n "$ics_module" ] || fail "the iCalendar module was not built"
sky_module=$(find "$build/lib" -name tarvel-sky.so | head -n1)
[ -n "$sky_module" ] || fail "the sky module was not built"
for object in "$binary" "$print_module" "$ics_module" "$sky_module"; do
    for soname in $(objdump -p "$object" | awk '/NEEDED/{print $2}'); do
        lib=$(ldd "$object" | awk -v so="$soname" '$1 == so {print $3}')
        [ -n "$lib" ] || fail "$soname not found"
        pkg=$(dpkg -S "$(readlink -f "$lib")" 2>/dev/null | head -n1 | cut -d: -f1) ||
            pkg=$(dpkg -S "$lib" 2>/dev/null | head -n1 | cut -d: -f1) || true
        [ -n "$pkg" ] || fail "no package owns $lib"
        echo "$names" | grep -qx "$pkg" || fail "$soname comes from $pkg, which is not a dependency"
        echo "$(basename "$object") needs $soname: $pkg"
    done
done
for need in libcups2 libical3 liberfa1 qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
    echo "$names" | grep -qx "$need" || fail "missing run-time dependency $need"
done
contents=$(dpkg-deb -c "$deb")
grep -q './usr/share/tarvel-calendar/Repl.dat' <<<"$contents" || fail "Repl.dat not packaged"
grep -q '/tarvel-calendar/tarvel-print.so$' <<<"$contents" || fail "the printing module not packaged"
grep -q '/tarvel-calendar/tarvel-ics.so$' <<<"$contents" || fail "the iCalendar module not packaged"
grep -q '/tarvel-calendar/tarvel-sky.so$' <<<"$contents" || fail "the sky module not packaged"
grep -q './usr/share/man/man1/tarvel-calendar.1.gz$' <<<"$contents" || fail "the manual page not packaged"
grep -q './usr/share/bash-completion/completions/tarvel-calendar$' <<<"$contents" || fail "the bash completion not packaged"

# The program and its modules are shipped stripped; their symbols are in the
# -dbgsym package, one file per build id, holding the debugging sections.
dbgsym=$(ls "$work"/tarvel-calendar-dbgsym_*.ddeb 2>/dev/null) || fail "no -dbgsym package"
[ "$(dpkg-deb -f "$dbgsym" Package)" = tarvel-calendar-dbgsym ] || fail "the debug package's name"
[ "$(dpkg-deb -f "$dbgsym" Depends)" = "tarvel-calendar (= $(dpkg-deb -f "$deb" Version))" ] ||
    fail "the debug package does not depend on this very version"
mkdir "$work/program" "$work/symbols"
dpkg-deb -x "$deb" "$work/program"
dpkg-deb -x "$dbgsym" "$work/symbols"
objects=$(find "$work/program" -type f \( -path '*/bin/*' -o -name '*.so' \))
[ "$(echo "$objects" | wc -l)" -eq 4 ] || fail "expected the program and three modules: $objects"
for object in $objects; do
    name=${object#"$work/program"}
    sections=$(readelf -S -W "$object")
    ! grep -qE '\.(debug_info|symtab)( |$)' <<<"$sections" || fail "$name is not stripped"
    id=$(readelf -n "$object" | awk '/Build ID/{print $3}')
    [ -n "$id" ] || fail "$name has no build id"
    debug="$work/symbols/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
    [ -f "$debug" ] || fail "no debug symbols for $name (build id $id)"
    readelf -S -W "$debug" 2>/dev/null | grep -q '\.debug_info ' || fail "the symbols of $name hold no debugging information"
    echo "$name: stripped, $(stat -c %s "$object") bytes; symbols in $(basename "$dbgsym")"
done
echo "package and dependencies: passed"
