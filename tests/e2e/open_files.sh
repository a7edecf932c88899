#!/usr/bin/env bash
# Starts the editor with an icon file and a broken file on its command line: the icon opens on
# the canvas, the broken file gets Open's message, and the editor stays up and quits cleanly.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.bash"
icon="$TMPDIR_E2E/red.ico"
broken="$TMPDIR_E2E/broken.ico"
make_icon "$build" "$icon" red
printf 'not an icon' >"$broken"

start_editor "$build" "$icon" "$broken"
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^错误$' | head -n1) || true
[ -n "$box" ] || fail "no message about the broken file"
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^错误$' >/dev/null 2>&1 || break
    sleep 0.1
done

# The icon is the current document: its red fills the canvas cells at 1000%.
shot "$TMPDIR_E2E/open.png"
cx=$((WIN_X + 72))
cy=$((WIN_Y + MENU_H + 8))
cell=$(pixel "$TMPDIR_E2E/open.png" $((cx + 15)) $((cy + 15)))
[ "$cell" = "255,0,0" ] || fail "the canvas shows $cell, not the icon's red"

xdotool windowfocus --sync "$WIN"
xdotool key ctrl+q
wait_gone
grep -qF "$icon" "$PICTAVO_HOME/prefs.ini" || fail "the icon is not in the recent files"
echo "e2e open_files: ok"
