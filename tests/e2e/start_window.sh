#!/usr/bin/env bash
# Starts the real editor under Xvfb, finds its window, switches the zoom with F6 and quits
# with Ctrl+Q.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.bash"
start_editor "$build"

geometry=$(xdotool getwindowgeometry "$WIN")
echo "$geometry"
grep -q "Geometry: 726x529" <<<"$geometry" || fail "window size: $geometry"

xdotool windowfocus --sync "$WIN"
xdotool key F6
sleep 0.5
# At 500% the 32x32 canvas is 160 pixels wide: a grid line at x = 160 - 1 inside the canvas.
shot "$TMPDIR_E2E/zoom.png"
canvas_x=$((WIN_X + 64 + 8)); canvas_y=$((WIN_Y + MENU_H + 8))
edge=$(pixel "$TMPDIR_E2E/zoom.png" $((canvas_x + 159)) $((canvas_y + 40)))
past=$(pixel "$TMPDIR_E2E/zoom.png" $((canvas_x + 161)) $((canvas_y + 40)))
[ "$edge" = "190,190,190" ] || fail "grid edge at 500%: $edge"
[ "$past" = "128,128,128" ] || fail "editor area past the canvas: $past"

xdotool key ctrl+q
wait_gone
echo "e2e start_window: ok"
