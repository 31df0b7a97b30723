#!/usr/bin/env bash
# Prints how much of GB2312 level 1 (bytes B0A1-D7F9) converts cleanly with the two attempts,
# with the variant rescue and in the JIS X 0208 mode, lists what the rescue substituted and what it
# leaves without a form.
# Usage: bench/variants_report.sh [native build folder, default build/native]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/native}
cmake --build "$build" --target variants_report >/dev/null
for hi in $(seq 176 215); do
  last=254
  [ "$hi" -eq 215 ] && last=249
  for lo in $(seq 161 "$last"); do printf "\\x$(printf %x "$hi")\\x$(printf %x "$lo")"; done
done | iconv -f GB2312 -t UTF-16LE | "$build/bench/variants_report"
