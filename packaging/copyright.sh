#!/usr/bin/env bash
# Writes the Debian copyright file: the game's own part, then a part for each built-in font
# with the holders its licence file names, then the fonts' licence:
#   packaging/copyright.sh GAME_PART FONT_FOLDER OUTPUT
set -euo pipefail
game=$1
fonts=$2
output=$3
licences=("$fonts"/*-OFL.txt)

# Lines as the continuation of a field: indented, an empty line written as ".".
continued() { sed -e 's/[[:space:]]*$//' -e 's/^$/./' -e 's/^/ /'; }

{
  cat "$game"
  for licence in "${licences[@]}"; do
    font=$(basename "$licence" -OFL.txt)
    echo
    echo "Files: app/resources/fonts/$font-* app/resources/fonts/$font.ttf"
    # The lines before the licence's own first sentence name the holders.
    sed -n -e '/^This Font Software is licensed/q' -e '/[^[:space:]]/p' "$licence" |
      sed -e '1s/^/Copyright: /' -e '2,$s/^/ /'
    echo "License: OFL-1.1"
  done
  echo
  echo "License: OFL-1.1"
  sed -n '/^SIL OPEN FONT LICENSE Version 1.1/,$p' "${licences[0]}" | continued | sed -e :a -e '/^ \.$/{$d;N;ba' -e '}'
} >"$output"
