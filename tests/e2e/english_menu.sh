#!/usr/bin/env bash
# Starts the real editor in Chinese, switches to English in View > 语言 Language and opens every
# dialog and at least one message box of each window, reading the windows as assistive
# technology does (AT-SPI) each time: no Chinese character may show, except the language
# submenu's own captions and font names. A second start finds English kept.
set -euo pipefail
source "$(dirname "$0")/private_session.bash"
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.bash"

start_accessibility_bus

# Names that may be Chinese in any language: the language submenu's captions, font names.
allowed="$TMPDIR_E2E/allowed.txt"
{ printf '语言 Language\n中文\n'; fc-list : family | tr ',' '\n'; } >"$allowed"

tree() { /usr/bin/python3 "$here/accessible_tree.py" Pictavo 30 "$@"; }
press() { tree --press "$1" || fail "cannot press \"$1\""; }
# click NAME: a left click on the middle of the first object named NAME.
click() {
    local at
    at=$(tree --where "$1") || fail "cannot find \"$1\""
    xdotool mousemove ${at% *} ${at#* } click 1
}

# english WHAT: the whole accessible tree, every open window included, reads without Chinese.
english() {
    local file="$TMPDIR_E2E/tree-$1.txt" bad
    tree >"$file" || fail "no accessible tree ($1)"
    bad=$(cut -f3 "$file" | grep -vxF -f "$allowed" |
        grep -P '[\x{2E80}-\x{9FFF}\x{F900}-\x{FAFF}\x{3000}-\x{303F}\x{FF00}-\x{FFEF}]' || true)
    [ -z "$bad" ] || fail "$1 shows Chinese: $(echo "$bad" | head -n 5 | tr '\n' '|')"
    echo "$1: English"
}

# shows NAME: waits for a window titled NAME.
shows() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null ||
        fail "no window titled \"$1\" ($(xdotool search --onlyvisible --name . getwindowname %@ |
            tr '\n' '|'))"
}
# gone NAME: waits until no window is titled NAME.
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window \"$1\" stays open"
}
# dialog OPENER TITLE CLOSER: presses OPENER (clicks it, for a tool button), checks the window
# titled TITLE, presses CLOSER.
dialog() {
    case "$1" in Text) click "$1" ;; *) press "$1" ;; esac
    shows "$2"
    english "$2"
    press "$3"
    gone "$2"
}

start_editor "$build"
tree >"$TMPDIR_E2E/chinese.txt" || fail "no accessible tree"
grep -qP "\t语言 Language$" "$TMPDIR_E2E/chinese.txt" || fail "no language submenu"
press English
shows "untitled - Pictavo"
english "the main window"
grep -q "LANGUAGE=en" "$PICTAVO_HOME/prefs.ini" || fail "the choice is not in prefs.ini"

dialog Text "Text Tool" Cancel
dialog Palette Palette OK
dialog "Rotate Image" "Rotate Image" Cancel
dialog "About..." "About - Pictavo" OK
dialog Open Open Cancel
# A dot on the canvas: closing now asks first.
xdotool mousemove $((WIN_X + 80)) $((WIN_Y + MENU_H + 16)) click 1
dialog Close Save Cancel

press Exit
shows Save
press No
wait_gone

# The second start speaks English from the first frame, here with a two-image icon and a
# broken file on the command line.
icons="$TMPDIR_E2E/two.ico"
convert -size 16x16 xc:red "$TMPDIR_E2E/a.png"
convert -size 32x32 xc:blue "$TMPDIR_E2E/b.png"
"$build/pictavo-cli" ico-pack "$icons" "$TMPDIR_E2E/a.png" "$TMPDIR_E2E/b.png" >/dev/null
printf 'not an icon' >"$TMPDIR_E2E/broken.ico"
START_TITLE="untitled - Pictavo" launch_editor "$build" "$icons" "$TMPDIR_E2E/broken.ico"
shows "Multiple Icons"
english "the several-icons question"
press Yes
# The chooser has the question's title; its controls carry the program's names for them as
# accessible names (their captions are checked by the GUI tests).
for _ in $(seq 100); do
    tree >"$TMPDIR_E2E/chooser.txt" && grep -qP "\tcmdCan$" "$TMPDIR_E2E/chooser.txt" && break
    sleep 0.2
done
grep -qP "\tchkIcon\(1\)$" "$TMPDIR_E2E/chooser.txt" || fail "no chooser rows"
english "the multi-image chooser"
press cmdCan
shows Error
english "Open's message about a broken file"
press OK
gone Error
english "the main window after a restart"

press Exit
wait_gone
echo "e2e english_menu: ok"
