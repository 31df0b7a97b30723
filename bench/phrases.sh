#!/usr/bin/env bash
# Biography sentences typed in simplified Chinese, converted as the sample configuration converts
# them with and without phrases=true, and by OpenCC's own command line (s2t, then t2jp) in the
# same run: the share of characters that match what a Japanese editor writes. Then a
# 300-character biography's convert time, and the first convert of a start (after the tool's
# warm-up, and without it) beside later ones.
# The sentences are bench/phrases_sentences.tsv, held out: written apart from the data and never
# tuned on. --dev takes bench/phrases_dev.tsv instead, the set to tune on; --misses (with --dev
# only) lists the sentences phrases gets wrong.
# Usage: bench/phrases.sh [--dev [--misses]]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/native}
SENTENCES=bench/phrases_sentences.tsv
misses=()
while [ $# -gt 0 ]; do
  case $1 in
    --dev) SENTENCES=bench/phrases_dev.tsv ;;
    --misses) misses=(--misses) ;;
    *) echo "usage: $0 [--dev [--misses]]" >&2; exit 2 ;;
  esac
  shift
done
if [ ${#misses[@]} -gt 0 ] && [ "$SENTENCES" != bench/phrases_dev.tsv ]; then
  echo "--misses lists the dev set's misses only (--dev): the held-out set is never tuned on" >&2
  exit 2
fi
[ -f "$BUILD/CMakeCache.txt" ] || cmake --preset native -B "$BUILD" >/dev/null
cmake --build "$BUILD" --target phrases_bench >/dev/null
command -v opencc >/dev/null || { echo "needs the opencc command (apt-get install opencc)" >&2; exit 1; }
other=$(mktemp)
trap 'rm -f "$other"' EXIT
grep -v '^#' "$SENTENCES" | cut -f1 | opencc -c s2t.json | opencc -c t2jp.json >"$other"
echo "OpenCC: $(dpkg-query -W -f='${Version}' opencc 2>/dev/null || echo unknown); sentences: $SENTENCES"
"$BUILD/bench/phrases_bench" resources/ZuvikanConf.utf8.txt "$SENTENCES" "$other" "${misses[@]}"
"$BUILD/bench/phrases_bench" resources/ZuvikanConf.utf8.txt "$SENTENCES" --time
