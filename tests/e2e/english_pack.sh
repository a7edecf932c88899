#!/usr/bin/env bash
# Starts the real editor under Xvfb with the shipped English pack as lan.lpk and reads its
# window as assistive technology does (AT-SPI over a private D-Bus session): every top-level
# menu caption, the layer labels and the brush tabs are in English.
set -euo pipefail
source "$(dirname "$0")/private_session.bash"
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.bash"

start_accessibility_bus

[ -f "$build/Languages/English.lpk" ] || fail "English.lpk is not beside the executable"
cp "$build/Languages/English.lpk" "$PICTAVO_HOME/lan.lpk"
start_editor "$build"

tree="$TMPDIR_E2E/tree.txt"
/usr/bin/python3 "$here/accessible_tree.py" Pictavo 30 >"$tree" || fail "no accessible tree"
menus=$(awk -F'\t' '$2 == "menu bar" { bar = $1 + 1; next }
                    bar && $1 == bar { printf "%s|", $3; next }
                    bar && $1 < bar { bar = 0 }' "$tree")
echo "top-level menus: $menus"
[ "$menus" = "File|Edit|View|Image|Filters|Plug-ins|Help|" ] || fail "menu captions: $menus"
for name in Background "Layer 1" "Layer 4" Pens Boxes; do
    grep -qP "\t\Q$name\E$" "$tree" || fail "no control reads \"$name\""
done

xdotool windowfocus --sync "$WIN"
xdotool key ctrl+q
wait_gone
echo "e2e english_pack: ok"
