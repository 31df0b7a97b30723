#!/usr/bin/env bash
# Reading accuracy on Chinese historical names (bench/chinese_names.tsv) and, beside it, on the
# Japanese historical names of the readings benchmark (bench/historical_names.tsv): the first
# reading candidate and the first three, the name reader alone, and MeCab with IPAdic
# (`mecab -Oyomi`, Debian mecab + mecab-ipadic-utf8) on the same lists in the same run.
# A name counts only when both parts are read exactly. Pass --misses to list the names missed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/native}
[ -f "$BUILD/CMakeCache.txt" ] || cmake --preset native -B "$BUILD" >/dev/null
cmake --build "$BUILD" --target chinese_names_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for list in bench/chinese_names.tsv bench/historical_names.tsv; do
  # MeCab reads the whole name at once, as it would in running text.
  grep -v '^#' "$list" | grep -v '^$' | awk -F'\t' '{print $1 $2}' |
    mecab -Oyomi -d /var/lib/mecab/dic/ipadic-utf8 > "$work/mecab.txt"
  "$BUILD/bench/chinese_names_bench" "$list" "$work/mecab.txt" "$@"
done
