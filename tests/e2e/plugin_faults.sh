#!/usr/bin/env bash
# Careless and hostile plug-ins (plugin_faults.py) against the real editor under Xvfb. After
# each, the editor still answers a well-behaved plug-in with its documents intact, and nothing
# is written outside its app folder: links at the exchange files are replaced, not followed.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.bash"
use_own_runtime_dir
plugin() { python3 "$here/plugin_faults.py" "$@"; }
red=255,0,0
green=0,255,0
transparent=0,128,128

# Links at both exchange files point outside the app folder.
mkdir "$TMPDIR_E2E/outside"
printf 'precious bmp' >"$TMPDIR_E2E/outside/picture.bmp"
printf 'precious ico' >"$TMPDIR_E2E/outside/icon.ico"
ln -s "$TMPDIR_E2E/outside/picture.bmp" "$PICTAVO_HOME/temp.bmp"
ln -s "$TMPDIR_E2E/outside/icon.ico" "$PICTAVO_HOME/temp.ico"
make_icon "$build" "$TMPDIR_E2E/red.ico" red
touch "$TMPDIR_E2E/start"
sleep 1

# Opening the icon writes temp.ico, the handshake temp.bmp.
start_editor "$build" "$TMPDIR_E2E/red.ico"
wait_cell 1 1 "$red"
plugin probe 32 "$red"
for f in temp.bmp temp.ico; do
    [ -L "$PICTAVO_HOME/$f" ] && fail "$f is still a link"
done
[ "$(cat "$TMPDIR_E2E/outside/picture.bmp")" = "precious bmp" ] || fail "written through temp.bmp"
[ "$(cat "$TMPDIR_E2E/outside/icon.ico")" = "precious ico" ] || fail "written through temp.ico"

# A flood of idle connections: the editor keeps answering and keeps its socket.
plugin flood 1100
fds=$(ls "/proc/$APP_PID/fd" | wc -l)
[ "$fds" -lt 100 ] || fail "the editor holds $fds descriptors after the flood"
plugin probe 32 "$red"

# A plug-in answering every "$" with another "@": capped, no crash.
plugin nest
kill -0 "$APP_PID" || fail "the editor died"
plugin probe 32 "$red"

# With no document shown, a handshake gets nothing, and no file is written.
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+d
rm -f "$PICTAVO_HOME/temp.bmp"
sleep 0.5
plugin noshow
xdotool key ctrl+n
wait_cell 1 1 "$transparent"

# A message sent while a modal dialog is up waits for it to close.
xdotool key ctrl+o
timeout 20 xdotool search --sync --onlyvisible --name '^打开$' >/dev/null || fail "no Open dialog"
plugin hold "$TMPDIR_E2E/held" &
held=$!
sleep 2
[ -e "$TMPDIR_E2E/held" ] && fail "a message was handled while the Open dialog was up"
xdotool key Escape
wait "$held"
wait_cell 1 1 "$green"
plugin probe 32 "$green"

# A plug-in that does not serve its socket while it waits: the editor gives up after its
# deadline, once, and answers the next plug-in at once.
plugin noack
plugin probe 32 "$green"
xdotool mousemove $(cell 3 3) click 1
wait_cell 3 3 "0,0,0"

# Every document is intact: the red icon was closed, the new one is empty, the green one last.
docs=$(plugin documents)
[ "$(echo "$docs" | tail -n 2)" = "$(printf '32 0,128,128\n32 0,255,0')" ] &&
    ! echo "$docs" | grep -q "$red" || fail "documents: $docs"

# Nothing outside the app folder changed but the test's own files.
written=$(find "$TMPDIR_E2E" -newer "$TMPDIR_E2E/start" -type f ! -path "$PICTAVO_HOME/*" \
    ! -name '*.png' ! -name app.log ! -name held)
[ -z "$written" ] || fail "written outside the app folder: $written"
echo "e2e plugin_faults: ok"
