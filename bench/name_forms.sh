#!/usr/bin/env bash
# Historical names typed in simplified Chinese, on four lists: bench/name_forms_names.tsv, the
# oldest held-out measure, bench/name_forms_dev.tsv, the list the reading rules were tuned on, and
# bench/name_forms_apart.tsv and bench/name_forms_held_out.tsv, each 300 names of every era and 60
# Chinese ones written before a round's rules and never used to choose them.
# For each: the kanji forms with today's options, with name_forms and with the release's sample
# configuration (resources/ZuvikanConf.utf8.txt: name_forms, japanese_forms, phrases); the
# readings, of the sample's forms, top-1 and among the candidates with today's reader and with
# the proper-names dictionary; and
# MeCab+IPAdic (`mecab -Oyomi`) on the Japanese forms, in the same run. A name counts only when
# both parts are right. Pass --misses to list the misses; LISTS="bench/name_forms_dev.tsv" runs
# only the lists named, so that tuning need not look at the held-out ones.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/native}
[ -f "$BUILD/CMakeCache.txt" ] || cmake --preset native -B "$BUILD" >/dev/null
cmake --build "$BUILD" --target name_forms_bench >/dev/null
LISTS=${LISTS:-bench/name_forms_names.tsv bench/name_forms_dev.tsv bench/name_forms_apart.tsv
  bench/name_forms_held_out.tsv}
for NAMES in $LISTS; do
  echo "names: $(grep -vc '^#' "$NAMES") from $NAMES"
  "$BUILD/bench/name_forms_bench" "$NAMES" --sample resources/ZuvikanConf.utf8.txt "$@"
  # MeCab reads the whole name in its Japanese forms, so only its reading is judged.
  grep -v '^#' "$NAMES" | awk -F'\t' '{print $3 $4}' |
    mecab -Oyomi -d /var/lib/mecab/dic/ipadic-utf8 |
    python3 -c 'import sys
for line in sys.stdin:
    print("".join(chr(ord(c) - 0x60) if 0x30A1 <= ord(c) <= 0x30F6 else c for c in line.rstrip("\n")))' |
    paste <(grep -v '^#' "$NAMES" | awk -F'\t' '{print $5 $6}') - |
    awk -F'\t' '{n++; if ($1 == $2) ok++}
      END {printf "readings, %-33s top-1 %3d/%d = %5.1f %%\n", "MeCab+IPAdic (Japanese forms)", ok, n, 100 * ok / n}'
done
