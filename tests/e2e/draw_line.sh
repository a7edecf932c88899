#!/usr/bin/env bash
# Starts the real editor under Xvfb, chooses the line tool on the tool bar, drags a line across
# the canvas with the X pointer and checks its cells on a screenshot.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.bash"
start_editor "$build"
xdotool windowfocus --sync "$WIN"

# The client area starts below the menu bar; the canvas sits at (72, 8) in it.
client_x=$WIN_X
client_y=$((WIN_Y + MENU_H))
cx=$((client_x + 72))
cy=$((client_y + 8))
cell() { echo $((cx + $1 * 10 + 5)) $((cy + $2 * 10 + 5)); }

# The line tool: tool-bar position 4, second column of the second row of 30x26 buttons.
xdotool mousemove $((client_x + 45)) $((client_y + 39)) click 1
sleep 0.3
xdotool mousemove $(cell 2 5)
sleep 0.2
xdotool mousedown 1
for x in $(seq 3 12); do
    xdotool mousemove $(cell "$x" $((5 + (x - 2) * 4 / 10)))
    sleep 0.03
done
xdotool mousemove $(cell 12 9)
sleep 0.1
xdotool mouseup 1
sleep 0.5

shot "$TMPDIR_E2E/after.png"
# The line tool draws both end cells; (2, 5) to (12, 9) covers these cells.
for c in "2 5" "3 5" "4 6" "5 6" "6 7" "7 7" "8 7" "9 8" "10 8" "11 9" "12 9"; do
    [ "$(pixel "$TMPDIR_E2E/after.png" $(cell $c))" = "0,0,0" ] || fail "cell ($c) not black"
done
for c in "13 9" "1 5" "2 6" "7 4"; do
    [ "$(pixel "$TMPDIR_E2E/after.png" $(cell $c))" = "0,128,128" ] || fail "cell ($c) painted"
done
echo "e2e draw_line: ok"
