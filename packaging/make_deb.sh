#!/usr/bin/env bash
# make_deb.sh BUILD: makes the Debian packages of the build folder BUILD into BUILD/packages/
# (emptied first) with CPack, and prints their paths. Used by scripts/package and by the test
# package_deb; exits 77 (a test's "skipped") when dpkg's tools are missing.
set -euo pipefail
build=$(cd "$1" && pwd)
out="$build/packages"
# Emptied first, so that the tests that use it never see an older package.
rm -rf "$out"
mkdir "$out"
for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
# CPack installs each component as cmake --install does, leaving install_manifest_<component>.txt
# in the build folder: those of a real install are put back, CPack's own removed.
saved=$(mktemp -d)
cp -p "$build"/install_manifest_*.txt "$saved" 2>/dev/null || true
status=0
log=$(cd "$build" && cpack -G DEB -B "$out" 2>&1) || status=$?
rm -f "$build"/install_manifest_*.txt
cp -p "$saved"/* "$build" 2>/dev/null || true
rm -rf "$saved"
if [ "$status" -ne 0 ]; then
    echo "$log" >&2
    exit "$status"
fi
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
