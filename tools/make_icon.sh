#!/usr/bin/env bash
# Draws the application icon (resources/zuvikan.ico): the kana "ズ" on a red square, at the
# sizes Windows asks for. Needs ImageMagick and the WenQuanYi font (scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
font=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
tmp=$(mktemp -d)
for size in 16 32 48; do
  convert -size ${size}x${size} xc:'#c0392b' -font "$font" -fill white -gravity center \
    -pointsize $((size * 3 / 4)) -annotate +0+0 'ズ' "$tmp/icon$size.png"
done
convert "$tmp/icon16.png" "$tmp/icon32.png" "$tmp/icon48.png" resources/zuvikan.ico
rm -rf "$tmp"
