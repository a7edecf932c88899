#!/usr/bin/env bash
# Recovery after a crash: a stroke on an opened icon, the recovery copy awaited, the editor
# killed with SIGKILL. The next start offers the copy; Yes brings back every pixel and the name.
# Killed again, the start after that answers No, and the copies are gone.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.bash"
icon="$TMPDIR_E2E/house.ico"
recovery="$PICTAVO_HOME/Recovery"
make_icon "$build" "$icon" white

copies() { find "$recovery" -name '*.recovery' 2>/dev/null | wc -l; }
wait_copies() {
    for _ in $(seq 100); do [ "$(copies)" -ge 1 ] && return 0; sleep 0.1; done
    fail "no recovery copy within 10 s"
}
kill_editor() {
    kill -KILL "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}
# answer KEY: the recovery question, answered with KEY.
answer() {
    local box
    box=$(timeout 20 xdotool search --sync --onlyvisible --name '^恢复$' | head -n1) || true
    [ -n "$box" ] || fail "no recovery question"
    xdotool windowfocus --sync "$box"
    xdotool key "$1"
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^恢复$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the recovery question stays"
}

start_editor "$build" "$icon"
xdotool windowfocus --sync "$WIN"
cx=$((WIN_X + 72))
cy=$((WIN_Y + MENU_H + 8))
cell() { echo $((cx + $1 * 10 + 5)) $((cy + $2 * 10 + 5)); }
# A pen stroke along row 4 from cell 2 to cell 9.
xdotool mousemove $(cell 2 4) mousedown 1
for x in $(seq 3 9); do xdotool mousemove $(cell "$x" 4); sleep 0.03; done
xdotool mouseup 1
wait_copies
kill_editor

launch_editor "$build"
answer Return
shot "$TMPDIR_E2E/back.png"
for x in $(seq 2 9); do
    [ "$(pixel "$TMPDIR_E2E/back.png" $(cell "$x" 4))" = "0,0,0" ] || fail "cell ($x, 4) is not back"
done
[ "$(pixel "$TMPDIR_E2E/back.png" $(cell 5 5))" = "255,255,255" ] || fail "cell (5, 5) changed"
# The name and the modified mark come back: the title shows them under the pointer.
xdotool mousemove $(cell 20 20)
sleep 0.3
title=$(xdotool getwindowname "$WIN")
[[ "$title" == "house * - Pictavo"* ]] || fail "the title is \"$title\""
# The reopened document keeps its copy in this editor's name.
wait_copies
kill_editor

launch_editor "$build"
answer Escape
[ "$(copies)" = 0 ] || fail "No left $(copies) copies"
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+q
wait_gone
[ -z "$(ls -A "$recovery")" ] || fail "a clean exit left $(ls -A "$recovery")"
# The icon file was never written.
[ "$(convert "ico:$icon" -format '%[fx:int(255*p{5,4}.r)]' info:)" = 255 ] || fail "house.ico changed"
echo "e2e recovery: ok"
