#!/usr/bin/env bash
# Reading accuracy on the Japanese historical names of the readings benchmark
# (bench/historical_names.tsv), on Chinese historical names (bench/chinese_names.tsv, whose
# misses chose some of the hand-written readings), on Chinese historical figures written as a
# second dev list for the Chinese-name rule (bench/chinese_figures_dev.tsv) and, last, on a
# second list of Chinese names written apart and never used to choose data
# (bench/chinese_names_apart.tsv), and the Chinese and the Japanese rows of
# bench/name_forms_apart.tsv (in their Japanese forms; never used to choose rules either, the
# Japanese rows show how many Japanese names read as Chinese): the first
# reading candidate and the first three, the name reader alone, and MeCab with IPAdic
# (`mecab -Oyomi`, Debian mecab + mecab-ipadic-utf8) on the same lists in the same run.
# A name counts only when both parts are read exactly. Pass --misses to list the names missed;
# LISTS="bench/chinese_names.tsv" runs only the lists named (the apart lists' rows by kind are
# name_forms_apart.chinese.tsv and so on, without bench/).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/native}
[ -f "$BUILD/CMakeCache.txt" ] || cmake --preset native -B "$BUILD" >/dev/null
cmake --build "$BUILD" --target chinese_names_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The held-out lists' rows by kind, as family, given and their readings in the Japanese forms.
mkdir -p "$work/bench"
for held in name_forms_apart name_forms_held_out; do
  grep -v '^#' "bench/$held.tsv" |
    awk -F'\t' -v out="$work/bench/$held" 'BEGIN {OFS = "\t"}
      {kind = $7 ~ /^(three-kingdoms|tang|song|ming)$/ ? "chinese" : "japanese"
       print $3, $4, $5, $6 > (out "." kind ".tsv")}'
done
LISTS=${LISTS:-bench/historical_names.tsv bench/chinese_names.tsv bench/chinese_figures_dev.tsv
  bench/chinese_names_apart.tsv name_forms_apart.chinese.tsv name_forms_apart.japanese.tsv
  name_forms_held_out.chinese.tsv name_forms_held_out.japanese.tsv}
for list in $LISTS; do
  [[ $list == bench/* ]] || list="$work/bench/$list"
  # MeCab reads the whole name at once, as it would in running text.
  grep -v '^#' "$list" | grep -v '^$' | awk -F'\t' '{print $1 $2}' |
    mecab -Oyomi -d /var/lib/mecab/dic/ipadic-utf8 > "$work/mecab.txt"
  "$BUILD/bench/chinese_names_bench" "$list" "$work/mecab.txt" "$@" | sed "s|$work/||"
done
