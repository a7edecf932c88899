#!/usr/bin/env bash
# Runs both example plug-ins as real processes against the real editor under Xvfb: the Plug-ins
# menu (shown by SHOWPLUGINS=1) starts them, and their results land on the canvas.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.bash"
mkdir -p "$PICTAVO_HOME/Plugins"
cp "$build/Plugins/invert" "$build/Plugins/mirror" "$PICTAVO_HOME/Plugins/"
printf '[Main]\r\nSHOWPLUGINS=1\r\n' >"$PICTAVO_HOME/prefs.ini"
start_editor "$build"
xdotool windowfocus --sync "$WIN"

white=255,255,255
black=0,0,0
transparent=0,128,128

# The pen paints cell (4, 6) black in the 32x32 document.
xdotool mousemove $(cell 4 6) click 1
wait_cell 4 6 "$black"

# "invert": "$" brings it the document, "!" puts the inverted picture back; transparent stays.
choose_plugin 0
wait_cell 4 6 "$white"
shot "$TMPDIR_E2E/inverted.png"
for c in "5 6" "0 0" "31 31"; do
    [ "$(pixel "$TMPDIR_E2E/inverted.png" $(cell $c))" = "$transparent" ] || fail "cell ($c) lost transparency"
done

# "mirror": "+" brings it every document, ">" makes a new 16x16 one, mirrored: cell (4, 6) of
# the 32x32 document lands on cell (15 - 4 / 2, 6 / 2) = (13, 3).
choose_plugin 1
wait_cell 13 3 "$white"
shot "$TMPDIR_E2E/mirrored.png"
for c in "4 6" "2 3" "12 3" "14 3"; do
    [ "$(pixel "$TMPDIR_E2E/mirrored.png" $(cell $c))" = "$transparent" ] || fail "cell ($c) is not transparent"
done
# The 16x16 canvas ends after 16 cells: cell 17 is the editor area's grey.
[ "$(pixel "$TMPDIR_E2E/mirrored.png" $(cell 17 3))" != "$transparent" ] || fail "canvas is not 16x16"
echo "e2e plugins: ok"
