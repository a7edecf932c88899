#!/usr/bin/env bash
# A relative PICTAVO_HOME: the editor makes it absolute where it started, so a plug-in, which
# starts in "/", is found and gets the exchange file's full path. The plug-in is the Python
# example examples/frame.py, which reads the current document and makes a framed 16x16 copy.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.bash"
use_own_runtime_dir
mkdir -p "$PICTAVO_HOME/Plugins"
install -m 755 "$here/../../examples/frame.py" "$PICTAVO_HOME/Plugins/frame"
printf '[Main]\r\nSHOWPLUGINS=1\r\n' >"$PICTAVO_HOME/prefs.ini"
cd "$TMPDIR_E2E"
export PICTAVO_HOME=app
start_editor "$build"
xdotool windowfocus --sync "$WIN"
black=0,0,0
transparent=0,128,128

# The pen paints cells (4, 6) and (0, 6) black in the 32x32 document.
for c in "4 6" "0 6"; do
    xdotool mousemove $(cell $c) click 1
    wait_cell $c "$black"
done

# The copy keeps (4, 6); its frame, drawn in the colour key, covers (0, 6) with transparency.
choose_plugin 0
wait_cell 0 6 "$transparent"
shot "$TMPDIR_E2E/framed.png"
[ "$(pixel "$TMPDIR_E2E/framed.png" $(cell 4 6))" = "$black" ] || fail "cell (4, 6) was not copied"
[ "$(pixel "$TMPDIR_E2E/framed.png" $(cell 17 3))" != "$transparent" ] || fail "the copy is not 16x16"
[ -f "$TMPDIR_E2E/app/temp.bmp" ] || fail "no exchange file in the app folder"
echo "e2e plugin_home: ok"
