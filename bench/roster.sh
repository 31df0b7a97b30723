#!/usr/bin/env bash
# Roster benchmark: opening rosters of 1,000 and 100,000 rows and loading the next row from the
# game under Wine, the step at both sizes side by side, beside converting the same rows one by
# one through the convert button, in one run.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/wine_bench.sh
wine_bench_build roster_bench
wine_bench_start
# A Chinese player's system: this program and the tool in code page 936, the game in 932.
wine_bench_run roster_bench.exe
