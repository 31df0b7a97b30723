#!/usr/bin/env bash
# Reading accuracy on historical names: the built-in reader beside MeCab+IPAdic and KAKASI, on
# the same list in the same run, and the built-in reader's time per name.
# Usage: bash bench/readings.sh [--misses]   (builds the native preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_ROOT=${BUILD_ROOT:-build}
NAMES=bench/historical_names.tsv

cmake --preset native -B "$BUILD_ROOT/native" >/dev/null
cmake --build "$BUILD_ROOT/native" --target readings_bench >/dev/null

echo "names: $(grep -vc '^#' "$NAMES") family/given pairs from $NAMES"
"$BUILD_ROOT/native/bench/readings_bench" "$NAMES" "$@"

# Each peer reads the full name (family then given, no space) and must give both parts'
# readings joined; katakana output is folded to hiragana before the comparison.
to_hira() { python3 -c 'import sys
for line in sys.stdin:
    print("".join(chr(ord(c) - 0x60) if 0x30A1 <= ord(c) <= 0x30F6 else c for c in line.rstrip("\n")))'; }
score() {  # $1 = peer name; stdin = one reading per line, in list order
  paste <(grep -v '^#' "$NAMES" | awk -F'\t' '{print $3 $4}') - |
    awk -F'\t' -v peer="$1" '{n++; if ($1 == $2) ok++}
      END {printf "%s: both parts %d/%d = %.1f %%\n", peer, ok, n, 100 * ok / n}'
}
full_names() { grep -v '^#' "$NAMES" | awk -F'\t' '{print $1 $2}'; }

if command -v mecab >/dev/null; then
  full_names | mecab -Oyomi | to_hira | score "MeCab+IPAdic (mecab -Oyomi)"
else
  echo "MeCab+IPAdic: mecab not installed (bash scripts/setup.sh)"
fi
if command -v kakasi >/dev/null; then
  full_names | kakasi -JH -iutf8 -outf8 | to_hira | score "KAKASI (kakasi -JH)"
else
  echo "KAKASI: kakasi not installed (bash scripts/setup.sh)"
fi
