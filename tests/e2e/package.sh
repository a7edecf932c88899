#!/usr/bin/env bash
# The Debian package as a user meets it, never installed on this machine: unpacked with
# dpkg-deb -x into a throw-away root, its desktop entry checked, and its editor started with a
# fresh HOME, which fills the user's app folder with the packaged samples and example plug-ins.
# The package is the one the test package_deb made from this build in BUILD/packages.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.bash"
command -v dpkg-deb >/dev/null || { echo "skipped: no dpkg-deb"; exit 77; }
debs=("$build"/packages/pictavo_*.deb)
# None when package_deb was skipped, its tools being missing.
[ -f "${debs[0]}" ] || { echo "skipped: no pictavo_*.deb in $build/packages"; exit 77; }

root="$TMPDIR_E2E/root"
dpkg-deb -x "${debs[0]}" "$root"
usr="$root/usr"
for f in bin/pictavo bin/pictavo-cli lib/pictavo/Plugins/invert lib/pictavo/Plugins/mirror \
    share/pictavo/Filters/Invert.ccf share/pictavo/Brushes/Frame.ccb \
    share/pictavo/Languages/English.lpk share/applications/pictavo.desktop \
    share/mime/packages/pictavo.xml share/icons/hicolor/48x48/apps/pictavo.png \
    share/man/man1/pictavo.1.gz share/man/man1/pictavo-cli.1.gz share/doc/pictavo/copyright \
    share/doc/pictavo/changelog.Debian.gz; do
    [ -f "$usr/$f" ] || fail "not in the package: usr/$f"
done
desktop-file-validate "$usr/share/applications/pictavo.desktop" || fail "desktop entry"
# The man page describes every command that pictavo-cli --help lists.
page=$(zcat "$usr/share/man/man1/pictavo-cli.1.gz" | sed 's/\\-/-/g')
for command in $("$usr/bin/pictavo-cli" --help | sed -n 's/^  pictavo-cli \([a-z][a-z-]*\).*/\1/p'); do
    grep -qE "^(\.BI? |\\\\fB)$command( |\\\\fR|$)" <<<"$page" ||
        fail "the man page pictavo-cli.1 does not describe the command $command"
done
"$usr/bin/pictavo-cli" --version | grep -qE '^pictavo-cli [0-9]+\.[0-9]+' ||
    fail "the packaged pictavo-cli --version"

# Every per-user folder follows from HOME, so nothing is written outside the temporary folder.
unset PICTAVO_HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME
export HOME="$TMPDIR_E2E/home"
mkdir -p "$HOME"
app="$HOME/.local/share/pictavo"
start_editor "$usr/bin"
# The editor's first start copies the samples from usr/share/pictavo and the plug-ins from
# usr/lib/pictavo/Plugins, each to the same place in the app folder; the program's own
# libraries in usr/lib/pictavo/cli stay where they are.
listing() { (cd "$1" && find . -type f | sort); }
for pair in share/pictavo: lib/pictavo/Plugins:Plugins; do
    folder=${pair%%:*} into=${pair#*:}
    missing=$(comm -23 <(listing "$usr/$folder") <(listing "$app/$into"))
    [ -z "$missing" ] || fail "not copied from usr/$folder into the app folder: $missing"
done
[ ! -e "$app/cli" ] || fail "the program's own libraries were copied into the app folder"
for plugin in invert mirror; do
    [ -x "$app/Plugins/$plugin" ] || fail "the app folder's Plugins/$plugin is not executable"
done
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+q
wait_gone
echo "e2e package: ok"
