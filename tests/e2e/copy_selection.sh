#!/usr/bin/env bash
# Paints two cells, frames them with the select tool, copies with Ctrl+C and reads the
# clipboard from another process as PNG; then pastes a PNG that another process put on the
# clipboard into the frame.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.bash"
start_editor "$build"
xdotool windowfocus --sync "$WIN"

# The client area starts below the menu bar; the canvas sits at (72, 8) in it, at 1000%.
client_x=$WIN_X
client_y=$((WIN_Y + MENU_H))
cx=$((client_x + 72))
cy=$((client_y + 8))
cell() { echo $((cx + $1 * 10 + 5)) $((cy + $2 * 10 + 5)); }

# The pen is chosen at start-up.
for c in "2 2" "4 3"; do
    xdotool mousemove $(cell $c) click 1
    sleep 0.2
done
# The select tool: tool-bar position 1, the first button.
xdotool mousemove $((client_x + 15)) $((client_y + 13)) click 1
sleep 0.3
xdotool mousemove $(cell 1 1) mousedown 1
sleep 0.1
xdotool mousemove $(cell 2 2)
sleep 0.1
xdotool mousemove $(cell 4 3)
sleep 0.1
xdotool mouseup 1
sleep 0.3
xdotool key ctrl+c
sleep 0.3

copied="$TMPDIR_E2E/copied.png"
timeout 20 xclip -selection clipboard -t image/png -o >"$copied" || fail "xclip could not read a PNG"
size=$(identify -format '%wx%h' "$copied")
[ "$size" = "4x3" ] || fail "the clipboard holds a $size picture, not 4x3"
[ "$(pixel "$copied" 1 1)" = "0,0,0" ] || fail "cell (2, 2) is not black on the clipboard"
[ "$(pixel "$copied" 3 2)" = "0,0,0" ] || fail "cell (4, 3) is not black on the clipboard"
[ "$(pixel "$copied" 0 0)" = "0,128,128" ] || fail "a transparent pixel is not 0,128,128"

# Another program's 2x2 PNG, red at the top left, stretched into the 4x3 frame.
offered="$TMPDIR_E2E/offered.png"
convert -size 2x2 xc:'rgb(0,0,255)' -fill 'rgb(255,0,0)' -draw 'point 0,0' "$offered"
xclip -selection clipboard -t image/png -i "$offered" >/dev/null 2>&1
sleep 0.3
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+v
sleep 0.5
shot "$TMPDIR_E2E/pasted.png"
for c in "1 1" "2 1" "1 2"; do
    [ "$(pixel "$TMPDIR_E2E/pasted.png" $(cell $c))" = "255,0,0" ] || fail "cell ($c) is not red"
done
for c in "3 1" "4 3" "1 3"; do
    [ "$(pixel "$TMPDIR_E2E/pasted.png" $(cell $c))" = "0,0,255" ] || fail "cell ($c) is not blue"
done
[ "$(pixel "$TMPDIR_E2E/pasted.png" $(cell 5 3))" = "0,128,128" ] || fail "cell (5, 3) changed"
echo "e2e copy_selection: ok"
