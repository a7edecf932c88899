# Shared steps of the end-to-end tests: a private X server, the editor started in a fresh app
# folder, screenshots and pixel reads.
TMPDIR_E2E=$(mktemp -d)
export PICTAVO_HOME="$TMPDIR_E2E/app"
mkdir -p "$PICTAVO_HOME"

fail() { echo "FAIL: $*" >&2; exit 1; }

cleanup() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$TMPDIR_E2E"
}
trap cleanup EXIT

start_display() {
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
        kill "$XVFB_PID" 2>/dev/null || true
    done
    fail "no X server"
}

# start_editor FOLDER [ARGUMENT...]: FOLDER/pictavo with the arguments, on a display of its own
# (started at the first call). START_TITLE is the title awaited (the Chinese one by default).
start_editor() {
    [ -n "${XVFB_PID:-}" ] || start_display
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
