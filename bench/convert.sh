#!/usr/bin/env bash
# Convert benchmark under Wine: the first convert of a run beside later ones, a convert with a
# 300-character biography beside the names alone, and the tool's memory idle and after a convert
# beside the start-up floor (a window with the same manifest), all in one run.
# Usage: bench/convert.sh [runs [--also=Z:\path\Zuvikan.exe]... [configuration line]...]
# (default 5 runs, no configuration), e.g. bench/convert.sh 5 name_forms=true; each --also
# program (a build from before a change, say) is measured alike in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
WIN32_BUILD="$PWD/build/win32"
cmake --preset win32 -B "$WIN32_BUILD" -DZUVIKAN_WINEPREFIX="$WIN32_BUILD/wineprefix" >/dev/null
cmake --build "$WIN32_BUILD" --target convert_bench -j "${JOBS:-8}" >/dev/null
. scripts/wine-env.sh
ZUVIKAN_OWN_DISPLAY=1
trap wine_env_stop EXIT
wine_env_start
LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 wine "$WIN32_BUILD/bin/convert_bench.exe" "${1:-5}" "${@:2}" 2> >(grep -v ':fixme:' >&2)
