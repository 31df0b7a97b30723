#!/usr/bin/env bash
# Typing benchmark: messages and bytes per second that a hot key types into the stand-in game
# under Wine, beside the floor of bare SendMessageA round trips to the same window, in one run.
# Usage: bench/typing.sh [runs]   (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/wine_bench.sh
wine_bench_build typing_bench
wine_bench_start
# A Chinese player's system: this program and the tool in code page 936, the game in 932.
wine_bench_run typing_bench.exe "${1:-5}"
