#!/usr/bin/env bash
# Times making a whole application icon from one 1024x1024 logo: `pictavo-cli ico-pack
# --sizes 256,128,64,48,32,24,16` against ImageMagick's icon writer with the same automatic
# sizes. Prints the medians of 5 turns taken in alternation and both files' sizes. The goal:
# faster, and no larger. Run: bench/ico_pack_vs_imagemagick.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/timing.bash"
build=$(cd "${1:-build}" && pwd)
cli="$build/pictavo-cli"
[ -x "$cli" ] || { echo "no $cli; build first" >&2; exit 1; }
command -v convert >/dev/null || { echo "convert is missing (Debian: imagemagick)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=256,128,64,48,32,24,16

# A logo as logos are: a shaded disc with soft edges, a ring, a thin line and flat shapes on
# a transparent ground.
convert -size 1024x1024 radial-gradient:'#ffd040-#d03010' \
    \( +clone -fill black -colorize 100 -fill white -draw 'circle 512,512 512,80' -blur 0x6 \) \
    -alpha off -compose copy_opacity -composite -compose over \
    -fill none -stroke '#203080' -strokewidth 40 -draw 'circle 512,512 512,200' \
    -stroke white -strokewidth 6 -draw 'line 250,770 770,250' \
    -stroke none -fill '#20a040' -draw 'rectangle 420,420 604,604' \
    "$work/logo.png"


turns=5
: >"$work/ours"; : >"$work/theirs"
for _ in $(seq $turns); do
    elapsed "$cli" ico-pack --sizes "$sizes" "$work/ours.ico" "$work/logo.png" >>"$work/ours"
    elapsed convert "$work/logo.png" -define icon:auto-resize="$sizes" "$work/theirs.ico" >>"$work/theirs"
done

ours=$(median <"$work/ours"); theirs=$(median <"$work/theirs")
ours_bytes=$(stat -c %s "$work/ours.ico"); theirs_bytes=$(stat -c %s "$work/theirs.ico")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf 'pictavo-cli ico-pack --sizes %s: %7.1f ms, %7d bytes\n' "$sizes" "$ours" "$ours_bytes"
printf 'convert -define icon:auto-resize=%s: %7.1f ms, %7d bytes\n' "$sizes" "$theirs" "$theirs_bytes"
echo "ico-pack is $(ratio "$theirs" "$ours")x faster; its file $(ratio "$ours_bytes" "$theirs_bytes") of the size (medians of $turns turns)"
awk -v a="$ours" -v b="$theirs" -v o="$ours_bytes" -v t="$theirs_bytes" \
    'BEGIN { exit !(a < b && o <= t) }'
