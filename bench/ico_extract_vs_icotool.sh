#!/usr/bin/env bash
# Times pictavo-cli against icotool over the same 100 icon files (16, 32 and 48 pixel images),
# one call against one call: `ico-extract --png FILES DIR` against `icotool -x -o DIR FILES`,
# and `ico-info FILES` against `icotool -l FILES`; then one call against 100 `icotool -x` calls,
# as a script that calls a tool per file would. Prints the medians of 7 turns taken in
# alternation, the ratios and the sizes of the PNGs each wrote. The goals: each one call at
# least 1.3x faster than icotool's, and PNGs no larger. Run: bench/ico_extract_vs_icotool.sh
# [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cli="$build/pictavo-cli"
[ -x "$cli" ] || { echo "no $cli; build first" >&2; exit 1; }
command -v icotool >/dev/null || { echo "icotool is missing (Debian: icoutils)" >&2; exit 1; }
command -v convert >/dev/null || { echo "convert is missing (Debian: imagemagick)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/icons"

# Four different icons of a 16, a 32 and a 48 pixel image, copied to 100 files.
for v in 0 1 2 3; do
    for s in 16 32 48; do
        convert -size "${s}x${s}" "plasma:fractal" -seed "$v" -alpha set \
            -channel A -fx "(i+j)%5 ? 1 : 0" +channel "$work/v$v-$s.png"
    done
    "$cli" ico-pack "$work/v$v.ico" "$work/v$v-16.png" "$work/v$v-32.png" "$work/v$v-48.png" >/dev/null
done
for i in $(seq -w 1 100); do cp "$work/v$((10#$i % 4)).ico" "$work/icons/icon$i.ico"; done
icons=("$work"/icons/*.ico)

# Microseconds a command takes, its output thrown away; the shell's own clock, so that no
# timing process of its own is counted.
micros() { echo "${EPOCHREALTIME/./}"; }
elapsed() {
    local start
    start=$(micros)
    "$@" >/dev/null
    echo $(( $(micros) - start ))
}
icotool_each() { for f in "${icons[@]}"; do icotool -x -o "$work/each" "$f"; done; }
median() { sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'; }

turns=7
: >"$work/extract"; : >"$work/icotool_x"; : >"$work/info"; : >"$work/icotool_l"; : >"$work/each_x"
for _ in $(seq $turns); do
    rm -rf "$work/ours" "$work/theirs" "$work/each"
    mkdir -p "$work/theirs" "$work/each"
    elapsed "$cli" ico-extract --png "${icons[@]}" "$work/ours" >>"$work/extract"
    elapsed icotool -x -o "$work/theirs" "${icons[@]}" >>"$work/icotool_x"
    elapsed "$cli" ico-info "${icons[@]}" >>"$work/info"
    elapsed icotool -l "${icons[@]}" >>"$work/icotool_l"
    elapsed icotool_each >>"$work/each_x"
done

count() { find "$1" -name '*.png' | wc -l; }
bytes() { find "$1" -name '*.png' -printf '%s\n' | awk '{ s += $1 } END { print s }'; }
for dir in ours theirs; do
    [ "$(count "$work/$dir")" -eq 300 ] || { echo "$dir: $(count "$work/$dir") PNGs, not 300" >&2; exit 1; }
done

extract=$(median <"$work/extract"); icotool_x=$(median <"$work/icotool_x")
info=$(median <"$work/info"); icotool_l=$(median <"$work/icotool_l")
each_x=$(median <"$work/each_x")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ours_bytes=$(bytes "$work/ours"); theirs_bytes=$(bytes "$work/theirs")
printf 'ico-extract --png, 100 files in one call: %7.1f ms; icotool -x, one call: %7.1f ms: %sx faster\n' \
    "$extract" "$icotool_x" "$(ratio "$icotool_x" "$extract")"
printf 'ico-info, 100 files in one call:          %7.1f ms; icotool -l, one call: %7.1f ms: %sx faster\n' \
    "$info" "$icotool_l" "$(ratio "$icotool_l" "$info")"
printf 'icotool -x, one call per file:            %7.1f ms: the one ico-extract call is %sx faster\n' \
    "$each_x" "$(ratio "$each_x" "$extract")"
printf 'PNGs written: pictavo-cli %d bytes, icotool %d bytes (%s of its size)\n' \
    "$ours_bytes" "$theirs_bytes" "$(ratio "$ours_bytes" "$theirs_bytes")"
echo "(medians of $turns turns; the goals: both one calls 1.3x faster, the PNGs no larger)"
awk -v x="$(ratio "$icotool_x" "$extract")" -v l="$(ratio "$icotool_l" "$info")" \
    -v o="$ours_bytes" -v t="$theirs_bytes" 'BEGIN { exit !(x >= 1.3 && l >= 1.3 && o <= t) }'
