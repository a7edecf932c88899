#!/usr/bin/env bash
# Starts the real editor under Xvfb, chooses the line tool, drags a line across the canvas with
# the X pointer and checks its cells on a screenshot of the canvas.
set -euo pipefail
build=$(cd "$1" && pwd)
if [ -z "${PICTAVO_E2E_DISPLAY:-}" ]; then
  export PICTAVO_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"
fi

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "e2e draw_line: $*" >&2
  exit 1
}

PICTAVO_HOME=$work QT_QPA_PLATFORM=xcb "$build/pictavo" &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name 'Pictavo' | head -1)
[ -n "$win" ] || fail "no window"
sleep 1

# The canvas at 1000% shows the transparent colour (0, 128, 128) inside its grid cells; the
# first such pixel in reading order is canvas pixel (1, 1).
canvas_origin() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" "$work/shot.ppm"
  python3 - "$work/shot.ppm" <<'PY'
import re, sys
data = open(sys.argv[1], "rb").read()
header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", data)
width, body = int(header.group(1)), data[header.end():]
teal = bytes((0, 128, 128))
at = next(i for i in range(0, len(body), 3) if body[i:i + 3] == teal) // 3
print(at % width - 1, at // width - 1)
PY
}
read -r cx cy < <(canvas_origin)
echo "canvas at $cx,$cy"

# Choose the line tool on the real tool bar (position 4: second column, second row; the
# client area starts 72 pixels left of and 8 above the canvas), then drag a line from cell
# (2, 5) to cell (12, 9) with the X pointer.
xdotool mousemove $((cx - 72 + 45)) $((cy - 8 + 39)) click 1
sleep 0.3
cell() { echo $((cx + $1 * 10 + 5)) $((cy + $2 * 10 + 5)); }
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

import -window root "$work/after.png"
pixel() { convert "$work/after.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" \
  -crop "1x1+$1+$2" info:; }
# The line tool draws both end cells; (2, 5) to (12, 9) covers these cells.
for c in "2 5" "3 5" "4 6" "5 6" "6 7" "7 7" "8 7" "9 8" "10 8" "11 9" "12 9"; do
  [ "$(pixel $(cell $c))" = "0,0,0" ] || fail "cell ($c) not black"
done
for c in "13 9" "1 5" "2 6" "7 4"; do
  [ "$(pixel $(cell $c))" = "0,128,128" ] || fail "cell ($c) painted"
done
echo "e2e draw_line: ok"
