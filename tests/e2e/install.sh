#!/usr/bin/env bash
# Installs the built programs into a temporary prefix and uses them as a user would: the
# installed pictavo-cli's --help, the desktop entry's check, and the installed editor started
# with a fresh HOME and no PICTAVO_HOME. Its app folder is then ~/.local/share/pictavo: filled
# with the sample filters at the first start, listed in the Filters menu (read as assistive
# technology reads it, over AT-SPI on a private D-Bus session), holding prefs.ini at exit.
set -euo pipefail
source "$(dirname "$0")/private_session.bash"
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.bash"

# cmake --install writes install_manifest.txt into the build folder; a real install's one is
# put back, else the test's own is removed.
manifest="$build/install_manifest.txt"
[ ! -f "$manifest" ] || cp -p "$manifest" "$TMPDIR_E2E/manifest"
prefix="$TMPDIR_E2E/prefix"
status=0
cmake --install "$build" --prefix "$prefix" >"$TMPDIR_E2E/install.log" || status=$?
if [ -f "$TMPDIR_E2E/manifest" ]; then mv "$TMPDIR_E2E/manifest" "$manifest"; else rm -f "$manifest"; fi
[ "$status" -eq 0 ] || fail "install"
for f in bin/pictavo bin/pictavo-cli lib/pictavo/cli/libpictavo-cli-qt.so \
    share/applications/pictavo.desktop \
    share/mime/packages/pictavo.xml share/pictavo/Filters/Invert.ccf \
    share/pictavo/Brushes/Frame.ccb share/pictavo/Languages/English.lpk \
    lib/pictavo/Plugins/invert share/icons/hicolor/{16x16,24x24,32x32,48x48,256x256}/apps/pictavo.png; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
"$prefix/bin/pictavo-cli" --help | grep -q "ico-extract \[--png\] FILE... DIR" ||
    fail "installed pictavo-cli --help"
# The installed program finds its Qt part.
[ "$("$prefix/bin/pictavo-cli" eval "2*3")" = 6 ] || fail "installed pictavo-cli eval"
desktop-file-validate "$prefix/share/applications/pictavo.desktop" || fail "desktop entry"
# The MIME database built from the package knows the layered file by its name.
grep -q "^application/x-pictavo-layered:\*\.cci$" "$prefix/share/mime/globs" ||
    fail "the layered file's MIME type is not in the database"

# Every per-user folder follows from HOME, so nothing is written outside the temporary folder.
unset PICTAVO_HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME
export HOME="$TMPDIR_E2E/home"
mkdir -p "$HOME"
app="$HOME/.local/share/pictavo"
"$prefix/bin/pictavo" --version | grep -qE '^Pictavo [0-9]+\.[0-9]+' || fail "--version"
"$prefix/bin/pictavo" --help | grep -qF "  $app" || fail "--help does not name $app"

start_accessibility_bus

start_editor "$prefix/bin"
samples=$(cd "$prefix/share/pictavo/Filters" && ls -- *.ccf | sed 's/\.ccf$//' | sort | paste -sd'|')
copied=$(cd "$app/Filters" && ls -- *.ccf | sed 's/\.ccf$//' | sort | paste -sd'|')
[ "$copied" = "$samples" ] || fail "the app folder's filters are \"$copied\", not \"$samples\""

tree="$TMPDIR_E2E/tree.txt"
/usr/bin/python3 "$here/accessible_tree.py" Pictavo 30 >"$tree" || fail "no accessible tree"
# The items of the popup under the menu bar's "过滤器".
filters=$(awk -F'\t' '$2 == "menu item" && $3 == "过滤器" { depth = $1 + 2; next }
                      depth && $1 == depth && $2 == "menu item" { print $3; next }
                      depth && $1 < depth - 1 { depth = 0 }' "$tree" | sort | paste -sd'|')
[ "$filters" = "$samples" ] || fail "the Filters menu lists \"$filters\", not \"$samples\""

xdotool windowfocus --sync "$WIN"
xdotool key ctrl+q
wait_gone
[ -f "$app/prefs.ini" ] || fail "no prefs.ini in $app"
[ ! -e "$prefix/bin/prefs.ini" ] || fail "prefs.ini was written beside the installed program"
echo "e2e install: ok"
