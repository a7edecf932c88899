#!/usr/bin/env bash
# Times converting a folder of 100 icon files to PNGs: one call of `pictavo-cli ico-extract
# --png` over all of them against 100 calls of `icotool -x`, one per file. The one call should
# take at most a third of the time. Run: bench/ico_extract_vs_icotool.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cli="$build/pictavo-cli"
[ -x "$cli" ] || { echo "no $cli; build first" >&2; exit 1; }
command -v icotool >/dev/null || { echo "icotool is missing (Debian: icoutils)" >&2; exit 1; }
command -v convert >/dev/null || { echo "convert is missing (Debian: imagemagick)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PICTAVO_HOME="$work/home"
mkdir -p "$PICTAVO_HOME" "$work/icons"

# Four different icons of a 16, a 32 and a 48 pixel image, copied to 100 files.
for v in 0 1 2 3; do
    for s in 16 32 48; do
        convert -size "${s}x${s}" "plasma:fractal" -seed "$v" -alpha set \
            -channel A -fx "(i+j)%5 ? 1 : 0" +channel "$work/v$v-$s.png"
    done
    "$cli" ico-pack "$work/v$v.ico" "$work/v$v-16.png" "$work/v$v-32.png" "$work/v$v-48.png" >/dev/null
done
for i in $(seq -w 1 100); do cp "$work/v$((10#$i % 4)).ico" "$work/icons/icon$i.ico"; done

now() { date +%s%N; }
runs=5
best_one=""
best_many=""
for _ in $(seq $runs); do
    rm -rf "$work/one" "$work/many"
    start=$(now)
    "$cli" ico-extract --png "$work"/icons/*.ico "$work/one" >/dev/null
    t=$(( $(now) - start ))
    [ -z "$best_one" ] || [ "$t" -lt "$best_one" ] && best_one=$t

    mkdir -p "$work/many"
    start=$(now)
    for f in "$work"/icons/*.ico; do icotool -x -o "$work/many" "$f"; done
    t=$(( $(now) - start ))
    [ -z "$best_many" ] || [ "$t" -lt "$best_many" ] && best_many=$t
done

[ "$(find "$work/one" -name '*.png' | wc -l)" -eq 300 ] || { echo "ico-extract wrote $(find "$work/one" -name '*.png' | wc -l) PNGs, not 300" >&2; exit 1; }
[ "$(find "$work/many" -name '*.png' | wc -l)" -eq 300 ] || { echo "icotool wrote $(find "$work/many" -name '*.png' | wc -l) PNGs, not 300" >&2; exit 1; }
ratio=$(awk -v a="$best_many" -v b="$best_one" 'BEGIN { printf "%.1f", a / b }')
printf 'pictavo-cli ico-extract --png, 100 files in one call: %6.1f ms\n' "$(awk -v t="$best_one" 'BEGIN { print t / 1e6 }')"
printf 'icotool -x, one call per file:                      %6.1f ms\n' "$(awk -v t="$best_many" 'BEGIN { print t / 1e6 }')"
echo "one call is ${ratio}x faster (best of $runs runs; the target is 3x)"
awk -v r="$ratio" 'BEGIN { exit !(r >= 3) }'
