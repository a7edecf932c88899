#!/usr/bin/env bash
# Ctrl+N, a stroke on the canvas, Ctrl+S through the real Save As dialog with a name that ends
# in no icon extension; the dialog adds ".ico", and the file must then be an icon that icotool
# lists and ImageMagick decodes.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.bash"
start_editor "$build"
typed="$TMPDIR_E2E/stroke.v2"
target="$typed.ico"

xdotool windowfocus --sync "$WIN"
xdotool key ctrl+n
sleep 0.5
# The canvas sits at (72, 8) below the menu bar; a 32x32 icon at 1000% spans 320 pixels.
cx=$((WIN_X + 72))
cy=$((WIN_Y + MENU_H + 8))
xdotool mousemove $((cx + 25)) $((cy + 45)) mousedown 1
xdotool mousemove $((cx + 125)) $((cy + 145))
xdotool mousemove $((cx + 225)) $((cy + 245)) mouseup 1
sleep 0.3
xdotool key ctrl+s
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '另存为' | head -n1)
[ -n "$dialog" ] || fail "no Save As dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$typed"
xdotool key Return
for _ in $(seq 50); do [ -s "$target" ] && break; sleep 0.1; done
[ -s "$target" ] || fail "no icon was written as $target: $(ls "$TMPDIR_E2E")"
[ ! -e "$typed" ] || fail "the name was taken as typed"

listing=$(icotool -l "$target")
echo "$listing"
grep -q -- '--width=32 --height=32 --bit-depth=24' <<<"$listing" || fail "icotool: $listing"
size=$(convert "ico:$target" -format '%wx%h' info:)
[ "$size" = "32x32" ] || fail "decoded as $size"
# The pen left black pixels where the stroke pressed, passed and ended.
black=$(convert "ico:$target" txt:- | grep -c '#000000FF' || true)
[ "$black" -ge 3 ] || fail "the stroke is missing ($black black pixels)"
echo "e2e save_icon: ok"
