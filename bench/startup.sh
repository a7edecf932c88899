#!/usr/bin/env bash
# bench/startup.sh BUILD [RUNS]: the editor's start-up against a bare Qt window's, under Xvfb.
# Each run times launch to mapped window (window_mapped: the X server's own report of the map),
# then reads the program's resident memory (VmRSS) once the window is up. Five kinds of run take
# turns, so that load from other work on the machine falls on all alike: bare_window, the editor
# in Chinese, the editor with English chosen, and the editor with 1,000 brush files in Brushes/
# and with an empty folder. The figures are medians; the editor's two languages are set against
# the bare window, the full brush folder against the empty one.
set -euo pipefail
build=$(cd "${1:?usage: bench/startup.sh BUILD [RUNS]}" && pwd)
runs=${2:-10}
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The server picks a free display itself and writes its number once it takes clients; it
# must not reset when a program ends, or the next one finds no display.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "no X server" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# run PROGRAM HOME: prints "milliseconds-to-map rss-KiB".
run() {
    local timer ms pid rss
    rm -f "$work/mapped"
    PICTAVO_HOME="$2" "$build/bench/window_mapped" "$1" >"$work/mapped" 2>"$work/log" &
    timer=$!
    until [ -s "$work/mapped" ]; do
        kill -0 "$timer" 2>/dev/null || { echo "$1 ended before its window:" >&2; cat "$work/log" >&2; exit 1; }
        sleep 0.01
    done
    read -r ms pid <"$work/mapped"
    sleep 0.3
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$timer" 2>/dev/null || true
    echo "$ms $rss"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# The kinds of run, each with its own app folder (set up by its first run).
names=(bare_window pictavo English "1,000 brushes" "empty Brushes")
programs=("$build/bench/bare_window" "$build/pictavo" "$build/pictavo" "$build/pictavo" "$build/pictavo")
homes=("$work/bare" "$work/plain" "$work/english" "$work/many" "$work/empty")

# summary K: "median-ms median-KiB" of the runs of kind K.
summary() {
    local ms rss
    ms=$(printf '%s\n' ${results[$1]} | awk 'NR % 2 == 1' | median)
    rss=$(printf '%s\n' ${results[$1]} | awk 'NR % 2 == 0' | median)
    echo "$ms $rss"
}

# ratio A B: kind A against kind B, with both medians and memory.
ratio() {
    echo "${names[$1]}: runs (ms): $(printf '%s\n' ${results[$1]} | awk 'NR % 2 == 1' | tr '\n' ' ')"
    read -r ams arss <<<"$(summary "$1")"
    read -r bms brss <<<"$(summary "$2")"
    awk -v a="$ams" -v b="$bms" -v ar="$arss" -v br="$brss" -v na="${names[$1]}" -v nb="${names[$2]}" 'BEGIN {
        printf "%s: median %.1f ms, %.1f MiB; %s: median %.1f ms, %.1f MiB; ratio %.2f\n",
            na, a, ar / 1024, nb, b, br / 1024, a / b }'
}

mkdir -p "$work/plain" "$work/bare" "$work/english" "$work/empty/Brushes" "$work/many/Brushes"
printf '[Main]\r\nLANGUAGE=en\r\n' >"$work/english/prefs.ini"
for i in $(seq -w 1 1000); do
    kind=draw ext=ccp
    [ $((10#$i % 2)) -eq 0 ] && kind=box ext=ccb
    printf '%s\r\ndot x2,y2\r\n<pre>.,.,.,.,.,.,.,.,.,.,.,.,.</pre>' "$kind" >"$work/many/Brushes/b$i.$ext"
done

results=("" "" "" "" "")
for i in $(seq "$runs"); do
    for k in "${!names[@]}"; do results[k]+="$(run "${programs[k]}" "${homes[k]}") "; done
done
echo "${names[0]}: runs (ms): $(printf '%s\n' ${results[0]} | awk 'NR % 2 == 1' | tr '\n' ' ')"
ratio 1 0
ratio 2 0
ratio 3 4
