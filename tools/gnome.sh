#!/usr/bin/env bash
# Redraws the player's gnome sprite from its editable source:
#   tools/gnome.sh   (needs rsvg-convert from librsvg2-bin)
set -euo pipefail
cd "$(dirname "$0")/.."
rsvg-convert --width 210 --height 244 --format png \
  --output cmd/zolp2021/resources/images/dwarf.png tools/gnome.svg
