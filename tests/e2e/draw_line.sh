#!/usr/bin/env bash
# Starts the real editor under Xvfb, drags a pen stroke across the canvas with the X pointer
# and checks the stroke's cells on a screenshot of the canvas.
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

# The default tool is the pen; moves of half a cell reach every cell of row 5, columns 2..12.
cell() { echo $((cx + $1 * 10 + 5)) $((cy + $2 * 10 + 5)); }
xdotool mousemove $(cell 2 5)
sleep 0.2
xdotool mousedown 1
for x in $(seq 25 5 125); do
  xdotool mousemove $((cx + x)) $((cy + 55))
  sleep 0.02
done
xdotool mouseup 1
sleep 0.5

import -window root "$work/after.png"
pixel() { convert "$work/after.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" \
  -crop "1x1+$1+$2" info:; }
for column in $(seq 2 12); do
  [ "$(pixel $(cell "$column" 5))" = "0,0,0" ] || fail "cell ($column, 5) not black"
done
for c in "1 5" "13 5" "7 4" "7 6"; do
  [ "$(pixel $(cell $c))" = "0,128,128" ] || fail "cell ($c) painted"
done
echo "e2e draw_line: ok"
