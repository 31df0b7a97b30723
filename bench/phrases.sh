#!/usr/bin/env bash
# Biography sentences typed in simplified Chinese (bench/phrases_sentences.tsv, held out: written
# apart from the data and not tuned on), converted as the sample configuration converts them
# with and without phrases=true, and by OpenCC's own command line (s2t, then t2jp) in the same
# run: the share of characters that match what a Japanese editor writes. Then the first and
# later conversion of a 300-character biography. Pass --misses to list the sentences phrases
# gets wrong.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/native}
SENTENCES=bench/phrases_sentences.tsv
[ -f "$BUILD/CMakeCache.txt" ] || cmake --preset native -B "$BUILD" >/dev/null
cmake --build "$BUILD" --target phrases_bench >/dev/null
command -v opencc >/dev/null || { echo "needs the opencc command (apt-get install opencc)" >&2; exit 1; }
other=$(mktemp)
trap 'rm -f "$other"' EXIT
grep -v '^#' "$SENTENCES" | cut -f1 | opencc -c s2t.json | opencc -c t2jp.json >"$other"
echo "OpenCC: $(dpkg-query -W -f='${Version}' opencc 2>/dev/null || echo unknown)"
"$BUILD/bench/phrases_bench" resources/ZuvikanConf.utf8.txt "$SENTENCES" "$other" "$@"
