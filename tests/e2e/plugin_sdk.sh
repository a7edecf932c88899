#!/usr/bin/env bash
# The plug-in SDK as a newcomer uses it: installed alone (component dev), then examples/invert
# built out of tree against the installed package, and run from the editor's Plug-ins menu.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.bash"
use_own_runtime_dir
prefix="$TMPDIR_E2E/sdk"

cmake --install "$build" --component dev --prefix "$prefix" >/dev/null
[ -f "$prefix/include/pictavo/plugins/win_connect.h" ] || fail "the channel's header is not installed"
[ ! -e "$prefix/bin" ] || fail "the dev component installs the program"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here/../../examples/invert" -B "$TMPDIR_E2E/invert" -G Ninja \
    -DCMAKE_PREFIX_PATH="$prefix" "${launcher[@]}" >"$TMPDIR_E2E/configure.log" 2>&1 ||
    { cat "$TMPDIR_E2E/configure.log"; fail "the example does not configure"; }
nice -n 10 cmake --build "$TMPDIR_E2E/invert" >"$TMPDIR_E2E/build.log" 2>&1 ||
    { cat "$TMPDIR_E2E/build.log"; fail "the example does not build"; }

mkdir -p "$PICTAVO_HOME/Plugins"
cp "$TMPDIR_E2E/invert/invert" "$PICTAVO_HOME/Plugins/"
printf '[Main]\r\nSHOWPLUGINS=1\r\n' >"$PICTAVO_HOME/prefs.ini"
start_editor "$build"
xdotool windowfocus --sync "$WIN"
xdotool mousemove $(cell 4 6) click 1
wait_cell 4 6 0,0,0
choose_plugin 0
wait_cell 4 6 255,255,255
echo "e2e plugin_sdk: ok"
