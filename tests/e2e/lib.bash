# Shared steps of the end-to-end tests: a private X server, the editor started in a fresh app
# folder, screenshots and pixel reads.
TMPDIR_E2E=$(mktemp -d)
export PICTAVO_HOME="$TMPDIR_E2E/app"
mkdir -p "$PICTAVO_HOME"

fail() { echo "FAIL: $*" >&2; exit 1; }

cleanup() {
    local status=$?
    # A failing test shows what the editor said.
    [ "$status" -ne 0 ] && [ -s "$TMPDIR_E2E/app.log" ] && cat "$TMPDIR_E2E/app.log" >&2
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "${BUS_PID:-}" ] && kill "$BUS_PID" 2>/dev/null || true
    rm -rf "$TMPDIR_E2E"
}
trap cleanup EXIT

# The X server picks a free display itself and names it on descriptor 3 once it listens, so
# tests running side by side never share or steal one. -noreset: without it the server resets
# when its last client (the xdpyinfo below, or an editor that quit) goes, and a client that
# connects during the reset is refused.
start_display() {
    local named="$TMPDIR_E2E/display"
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$named" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$named" ] && break; sleep 0.1; done
    [ -s "$named" ] || fail "no X server"
    export DISPLAY=":$(head -n 1 "$named")"
    rm -f "$named"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    fail "no X server"
}

# A runtime folder of our own: the sockets made there (the accessibility bus, the plug-in
# channel's endpoints) stay apart from other sessions'.
use_own_runtime_dir() {
    export XDG_RUNTIME_DIR="$TMPDIR_E2E/run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The accessibility bus, for reading windows as assistive technology does (AT-SPI), in a
# runtime folder of our own. The script must run inside a D-Bus session of its own
# (private_session.bash).
start_accessibility_bus() {
    use_own_runtime_dir
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    BUS_PID=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# make_icon FOLDER ICON COLOUR: a 32x32 icon of one colour (an ImageMagick colour name),
# written by FOLDER/pictavo-cli.
make_icon() {
    local picture="$TMPDIR_E2E/$3.png"
    convert -size 32x32 "xc:$3" "$picture"
    "$1/pictavo-cli" ico-pack "$2" "$picture" >/dev/null
}

# start_editor FOLDER [ARGUMENT...]: FOLDER/pictavo with the arguments.
start_editor() {
    start_display
    launch_editor "$@"
}

# launch_editor FOLDER [ARGUMENT...]: as start_editor, on the display already running.
# START_TITLE is the title awaited (the Chinese one by default).
launch_editor() {
    local title=${START_TITLE:-无标题 - Pictavo}
    QT_QPA_PLATFORM=xcb "$1/pictavo" "${@:2}" >"$TMPDIR_E2E/app.log" 2>&1 &
    APP_PID=$!
    WIN=""
    for _ in $(seq 300); do
        WIN=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
        [ -n "$WIN" ] && break
        sleep 0.1
    done
    [ -n "$WIN" ] || fail "no window titled $title"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$WIN" | sed 's/^/WIN_/')"
    # The client area starts below the menu bar.
    MENU_H=$(menu_height)
}

shot() { import -window root "$1"; }

# "r,g,b" of one screen pixel of a screenshot.
pixel() {
    convert "$1" -format "%[fx:int(255*u.p{$2,$3}.r)],%[fx:int(255*u.p{$2,$3}.g)],%[fx:int(255*u.p{$2,$3}.b)]" info:
}

# The menu bar ends where the editor area's grey begins, left of the canvas: one read of the
# column of pixels below the window's top edge.
menu_height() {
    local png="$TMPDIR_E2E/menu.png"
    shot "$png"
    convert "$png" -crop "1x60+$((WIN_X + 66))+$WIN_Y" +repage txt:- |
        awk -F'[:,]' 'NR > 1 && /#808080/ { print $2; found = 1; exit } END { if (!found) print 25 }'
}

wait_gone() {
    for _ in $(seq 150); do
        kill -0 "$APP_PID" 2>/dev/null || { APP_PID=""; return 0; }
        sleep 0.1
    done
    fail "the editor did not quit"
}

# Plug-in tests: the canvas at 1000 % sits at (72, 8) in the client area, below the menu bar;
# cells are 10 pixels. The screen position of cell ($1, $2)'s centre.
cell() {
    echo $((WIN_X + 72 + $1 * 10 + 5)) $((WIN_Y + MENU_H + 8 + $2 * 10 + 5))
}

# Waits until cell ($1, $2) shows colour $3 ("r,g,b").
wait_cell() {
    for _ in $(seq 100); do
        shot "$TMPDIR_E2E/now.png"
        [ "$(pixel "$TMPDIR_E2E/now.png" $(cell "$1" "$2"))" = "$3" ] && return 0
        sleep 0.2
    done
    fail "cell ($1, $2) is not $3"
}

# Chooses item $1 (from 0) of the Plug-ins menu (shown by SHOWPLUGINS=1): opens the File menu
# with the pointer, goes left past Help to Plug-ins, whose first item is then highlighted,
# moves down and chooses.
choose_plugin() {
    xdotool mousemove $((WIN_X + 15)) $((WIN_Y + MENU_H / 2)) click 1
    sleep 1
    xdotool key Left
    sleep 0.4
    xdotool key Left
    sleep 0.4
    for _ in $(seq "$1"); do
        xdotool key Down
        sleep 0.3
    done
    xdotool key Return
}
