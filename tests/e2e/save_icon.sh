#!/usr/bin/env bash
# Ctrl+N, a stroke on the canvas, Ctrl+S through the real Save As dialog; the file must then be
# an icon that icotool lists and ImageMagick decodes.
set -euo pipefail
build=$(cd "$1" && pwd)

drive() {
    "$build/pictavo" &
    local app=$!
    local win
    win=$(timeout 30 xdotool search --sync --onlyvisible --name 'Pictavo' | head -n1)
    # No window manager runs: focus the window directly and type through XTEST.
    xdotool windowfocus --sync "$win"
    sleep 0.5
    xdotool key ctrl+n
    sleep 0.5
    # The canvas sits at (72, 8) in the client area; a 32x32 icon at 1000% spans 320 pixels.
    xdotool mousemove --window "$win" 100 60 mousedown 1
    xdotool mousemove --window "$win" 200 160
    xdotool mousemove --window "$win" 300 260 mouseup 1
    sleep 0.3
    xdotool key ctrl+s
    local dialog
    dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '另存为' | head -n1)
    xdotool windowfocus --sync "$dialog"
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$target"
    xdotool key Return
    for _ in $(seq 50); do [[ -s "$target" ]] && break; sleep 0.1; done
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
}
# Inside the X server: this script again, with the target as second argument.
if [[ $# -ge 2 ]]; then
    target=$2
    drive
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PICTAVO_HOME="$work/home"
mkdir -p "$PICTAVO_HOME"
target="$work/stroke.ico"
xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$build" "$target"

[[ -s "$target" ]] || { echo "no icon was written"; exit 1; }
listing=$(icotool -l "$target")
echo "$listing"
grep -q -- '--width=32 --height=32 --bit-depth=24' <<<"$listing"
size=$(convert "ico:$target" -format '%wx%h' info:)
[[ "$size" == "32x32" ]] || { echo "decoded as $size"; exit 1; }
# The pen left black pixels where the stroke pressed, passed and ended.
black=$(convert "ico:$target" txt:- | grep -c '#000000FF' || true)
[[ "$black" -ge 3 ]] || { echo "the stroke is missing ($black black pixels)"; exit 1; }
