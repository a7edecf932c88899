#!/usr/bin/env bash
# check_deb.sh DEB|FOLDER...: what a package must pass before it is handed out. lintian finds no error
# (its warnings are shown); the AppStream metadata validates together with the desktop entry
# and icons it names; the control data holds no maintainer scripts (dpkg's triggers refresh the
# desktop databases) and, for pictavo, the computed library dependencies and the recommended
# font. Used by scripts/package and by the test package_checks; exits 77 (a test's "skipped")
# when lintian or appstreamcli is missing, or a FOLDER holds no package.
set -euo pipefail
for tool in lintian appstreamcli dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
fail() { echo "FAIL: $*" >&2; exit 1; }
debs=()
for arg in "$@"; do
    if [ -d "$arg" ]; then
        # A folder that package_deb left empty, its own tools being missing.
        compgen -G "$arg/*.deb" >/dev/null || { echo "skipped: no package in $arg"; exit 77; }
        debs+=("$arg"/*.deb)
    else
        debs+=("$arg")
    fi
done
[ ${#debs[@]} -gt 0 ] || { echo "usage: check_deb.sh DEB|FOLDER..." >&2; exit 64; }
for deb in "${debs[@]}"; do [ -f "$deb" ] || fail "no package $deb"; done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# lintian warns when run as root, as the tests may be; that says nothing about the package.
lintian --fail-on error "${debs[@]}" 2> >(grep -v "running with root privileges" >&2) ||
    fail "lintian found errors"

for deb in "${debs[@]}"; do
    name=$(dpkg-deb -f "$deb" Package)
    scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' |
        grep -vxE '|control|md5sums' || true)
    [ -z "$scripts" ] || fail "$name has maintainer scripts or triggers: $scripts"
    [ "$name" = pictavo ] || continue

    depends=$(dpkg-deb -f "$deb" Depends)
    [[ "$depends" == *libqt6widgets6* ]] || fail "Depends lacks the Qt libraries: $depends"
    [ "$(dpkg-deb -f "$deb" Recommends)" = fonts-wqy-microhei ] ||
        fail "Recommends is not fonts-wqy-microhei"
    root="$tmp/$name"
    dpkg-deb -x "$deb" "$root"
    metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
    [ -f "${metainfo[0]}" ] || fail "no AppStream metadata in $name"
    # The binaries the metadata says the package provides are in it.
    for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "${metainfo[@]}"); do
        [ -x "$root/usr/bin/$binary" ] || fail "the metadata names usr/bin/$binary, not in $name"
    done
    # validate-tree runs validate's checks on each metainfo file and finds the desktop entry.
    appstreamcli validate-tree --no-net --pedantic "$root" || fail "AppStream metadata of $name"
done
echo "check_deb: ok"
