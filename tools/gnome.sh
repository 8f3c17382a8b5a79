#!/usr/bin/env bash
# Redraws every picture of the player's gnome from its editable source tools/gnome.svg:
# the sprite the game carries, and the square desktop icons (the gnome upright in the
# middle, at each size of the icon theme). Needs rsvg-convert from librsvg2-bin.
#   tools/gnome.sh
set -euo pipefail
cd "$(dirname "$0")/.."
svg=tools/gnome.svg
rsvg-convert --width 210 --height 244 --format png \
  --output app/resources/images/dwarf.png "$svg"
for size in 16 24 32 48 64 128 256 512; do
  left=$(awk -v size="$size" 'BEGIN { printf "%.3f", (size - size * 210 / 244) / 2 }')
  rsvg-convert --keep-aspect-ratio --width "$size" --height "$size" \
    --page-width "$size" --page-height "$size" --left "$left" --top 0 --format png \
    --output "packaging/icons/$size.png" "$svg"
done
