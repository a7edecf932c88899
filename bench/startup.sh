#!/usr/bin/env bash
# bench/startup.sh BUILD [RUNS]: the editor's start-up against a bare Qt window's, under Xvfb.
# Each run starts the program in a fresh app folder and times launch to mapped window (polled
# every few milliseconds with xdotool), then reads its resident memory (VmRSS) once the window
# is up. The editor and bare_window alternate run by run, so that load from other work on the
# machine falls on both alike; the figures are medians. Then the same for the editor with English
# chosen, and for the editor with 1,000 brush files in Brushes/ against an empty folder.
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

now_ms() { date +%s%3N; }

# run PROGRAM HOME: prints "milliseconds-to-map rss-KiB".
run() {
    local start pid ms rss
    start=$(now_ms)
    PICTAVO_HOME="$2" "$1" >"$work/log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before its window:" >&2; cat "$work/log" >&2; exit 1; }
        sleep 0.002
    done
    ms=$(($(now_ms) - start))
    sleep 0.3
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$ms $rss"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# compare NAME-A PROGRAM-A HOME-A NAME-B PROGRAM-B HOME-B: alternating runs, then medians.
compare() {
    local a=() b=() i
    for i in $(seq "$runs"); do
        a+=("$(run "$2" "$3")")
        b+=("$(run "$5" "$6")")
    done
    local ams arss bms brss
    ams=$(printf '%s\n' "${a[@]}" | cut -d' ' -f1 | median)
    arss=$(printf '%s\n' "${a[@]}" | cut -d' ' -f2 | median)
    bms=$(printf '%s\n' "${b[@]}" | cut -d' ' -f1 | median)
    brss=$(printf '%s\n' "${b[@]}" | cut -d' ' -f2 | median)
    echo "$1: runs (ms): $(printf '%s ' "${a[@]}" | awk '{ for (i = 1; i <= NF; i += 2) printf "%s ", $i }')"
    echo "$4: runs (ms): $(printf '%s ' "${b[@]}" | awk '{ for (i = 1; i <= NF; i += 2) printf "%s ", $i }')"
    awk -v a="$ams" -v b="$bms" -v ar="$arss" -v br="$brss" -v na="$1" -v nb="$4" 'BEGIN {
        printf "%s: median %d ms, %.1f MiB; %s: median %d ms, %.1f MiB; ratio %.2f\n",
            na, a, ar / 1024, nb, b, br / 1024, a / b }'
}

mkdir -p "$work/plain" "$work/bare" "$work/english" "$work/empty/Brushes" "$work/many/Brushes"
printf '[Main]\r\nLANGUAGE=en\r\n' >"$work/english/prefs.ini"
for i in $(seq -w 1 1000); do
    kind=draw ext=ccp
    [ $((10#$i % 2)) -eq 0 ] && kind=box ext=ccb
    printf '%s\r\ndot x2,y2\r\n<pre>.,.,.,.,.,.,.,.,.,.,.,.,.</pre>' "$kind" >"$work/many/Brushes/b$i.$ext"
done

compare pictavo "$build/pictavo" "$work/plain" bare_window "$build/bench/bare_window" "$work/bare"
compare English "$build/pictavo" "$work/english" bare_window "$build/bench/bare_window" "$work/bare"
compare "1,000 brushes" "$build/pictavo" "$work/many" "empty Brushes" "$build/pictavo" "$work/empty"
