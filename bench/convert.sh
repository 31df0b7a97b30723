#!/usr/bin/env bash
# Convert benchmark under Wine: the first convert of a run beside later ones, a convert with a
# 300-character biography beside the names alone, and the tool's memory idle and after a convert
# beside the start-up floor (a window with the same manifest), all in one run.
# Usage: bench/convert.sh [runs [--also=Z:\path\Zuvikan.exe]... [configuration line]...]
# (default 5 runs, no configuration), e.g. bench/convert.sh 5 name_forms=true; each --also
# program (a build from before a change, say) is measured alike in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/wine_bench.sh
wine_bench_build convert_bench
wine_bench_start
wine_bench_run convert_bench.exe "${1:-5}" "${@:2}"
