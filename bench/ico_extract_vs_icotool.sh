#!/usr/bin/env bash
# Times pictavo-cli against icotool over the same 100 icon files (16, 32 and 48 pixel images),
# one call against one call: `ico-extract --png FILES DIR` against `icotool -x -o DIR FILES`,
# and `ico-info FILES` against `icotool -l FILES`; then one call against 100 `icotool -x` calls,
# as a script that calls a tool per file would. Prints the medians of turns taken in
# alternation, the ratios and the sizes of the PNGs each wrote. The goals: each one call at
# least 1.3x faster than icotool's, and PNGs no larger. Run: bench/ico_extract_vs_icotool.sh
# [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/timing.bash"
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

icotool_each() { for f in "${icons[@]}"; do icotool -x -o "$work/each" "$f"; done; }

# Both of each pair take turns going first: neither always follows the other's writing.
pair() {
    local turn=$1 ours_file=$2 theirs_file=$3 ours theirs
    shift 3
    local split
    for ((split = 1; split <= $#; split++)); do [ "${!split}" = "--" ] && break; done
    local a=("${@:1:split-1}") b=("${@:split+1}")
    if ((turn % 2)); then
        ours=$(elapsed "${a[@]}"); theirs=$(elapsed "${b[@]}")
    else
        theirs=$(elapsed "${b[@]}"); ours=$(elapsed "${a[@]}")
    fi
    echo "$ours" >>"$ours_file"
    echo "$theirs" >>"$theirs_file"
}

# ico-info takes a few milliseconds, where a loaded machine's noise is as large: more turns.
info_turns=31
: >"$work/info"; : >"$work/icotool_l"
for turn in $(seq $info_turns); do
    pair "$turn" "$work/info" "$work/icotool_l" "$cli" ico-info "${icons[@]}" -- \
        icotool -l "${icons[@]}"
done

turns=7
: >"$work/extract"; : >"$work/icotool_x"; : >"$work/each_x"
for turn in $(seq $turns); do
    rm -rf "$work/ours" "$work/theirs" "$work/each"
    mkdir -p "$work/theirs" "$work/each"
    sync  # the turn starts with the disk at rest, the pair's order alternating
    pair "$turn" "$work/extract" "$work/icotool_x" "$cli" ico-extract --png "${icons[@]}" \
        "$work/ours" -- icotool -x -o "$work/theirs" "${icons[@]}"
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
echo "(medians of $turns turns, $info_turns for ico-info; the goals: both one calls 1.3x faster, the PNGs no larger)"
awk -v x="$(ratio "$icotool_x" "$extract")" -v l="$(ratio "$icotool_l" "$info")" \
    -v o="$ours_bytes" -v t="$theirs_bytes" 'BEGIN { exit !(x >= 1.3 && l >= 1.3 && o <= t) }'
