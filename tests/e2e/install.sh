#!/usr/bin/env bash
# Installs the built programs into a temporary prefix and uses them as a user would: the
# installed pictavo-cli's --help, the desktop entry's check, and the installed editor started
# with a fresh HOME and no PICTAVO_HOME. Its app folder is then ~/.local/share/pictavo: filled
# with the sample filters at the first start, listed in the Filters menu, holding prefs.ini at
# exit.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.bash"
prefix="$TMPDIR_E2E/prefix"
cmake --install "$build" --prefix "$prefix" >"$TMPDIR_E2E/install.log" || fail "install"
for f in bin/pictavo bin/pictavo-cli share/applications/pictavo.desktop \
    share/mime/packages/pictavo.xml share/pictavo/Filters/Invert.ccf \
    share/icons/hicolor/{16x16,24x24,32x32,48x48,256x256}/apps/pictavo.png; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
"$prefix/bin/pictavo-cli" --help | grep -q "ico-extract \[--png\] FILE... DIR" ||
    fail "installed pictavo-cli --help"
desktop-file-validate "$prefix/share/applications/pictavo.desktop" || fail "desktop entry"

unset PICTAVO_HOME XDG_DATA_HOME
export HOME="$TMPDIR_E2E/home"
mkdir -p "$HOME"
app="$HOME/.local/share/pictavo"
"$prefix/bin/pictavo" --version | grep -qE '^Pictavo [0-9]+\.[0-9]+' || fail "--version"
"$prefix/bin/pictavo" --help | grep -qF "  $app" || fail "--help does not name $app"

start_editor "$prefix/bin"
samples=$(ls "$prefix/share/pictavo/Filters" | wc -l)
[ "$(ls "$app/Filters" | wc -l)" -eq "$samples" ] || fail "the sample filters were not copied"

# The visible popup menu of the editor, as "X Y WIDTH HEIGHT".
popup() {
    local w
    for w in $(xdotool search --onlyvisible --class pictavo 2>/dev/null); do
        [ "$(xdotool getwindowname "$w")" = "Pictavo" ] || continue
        eval "$(xdotool getwindowgeometry --shell "$w" | sed 's/^/P_/')"
        echo "$P_X $P_Y $P_WIDTH $P_HEIGHT"
    done
}
# Waits for a popup other than $1 and prints it.
next_popup() {
    local p
    for _ in $(seq 50); do
        p=$(popup)
        [ -n "$p" ] && [ "$p" != "$1" ] && { echo "$p"; return 0; }
        sleep 0.1
    done
    fail "no menu opened"
}
# The File menu opens at the first title; Left twice wraps round to Help, then to Filters.
xdotool windowfocus --sync "$WIN"
xdotool mousemove $((WIN_X + 15)) $((WIN_Y + MENU_H / 2)) click 1
menu=$(next_popup "")
for _ in 1 2; do
    xdotool key Left
    menu=$(next_popup "$menu")
done
read -r _ _ _ height <<<"$menu"
# One item per filter file; "(空)" alone would be about one menu bar high.
[ "$height" -ge $((samples * MENU_H)) ] || fail "the Filters menu is $height pixels high"
xdotool key Escape Escape
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+q
wait_gone
[ -f "$app/prefs.ini" ] || fail "no prefs.ini in $app"
[ ! -e "$prefix/bin/prefs.ini" ] || fail "prefs.ini was written beside the installed program"
echo "e2e install: ok"
