#!/usr/bin/env bash
# At QT_SCALE_FACTOR=2 the window is larger than the 1024x768 screen: it still starts with its
# top-left corner on the screen, so its title and menu bar can be reached.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.bash"

export QT_SCALE_FACTOR=2
start_editor "$build"
echo "window at $WIN_X,$WIN_Y"
[ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] || fail "window placed at $WIN_X,$WIN_Y, off the screen"

xdotool windowfocus --sync "$WIN"
xdotool key ctrl+q
wait_gone
echo "e2e scaled_window: ok"
