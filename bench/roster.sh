#!/usr/bin/env bash
# Roster benchmark: opening a roster of 10,000 rows and loading the next row from the game under
# Wine, beside converting the same rows one by one through the convert button, in one run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_ROOT=${BUILD_ROOT:-build}
WIN32_BUILD="$PWD/$BUILD_ROOT/win32"
cmake --preset win32 -B "$WIN32_BUILD" -DZUVIKAN_WINEPREFIX="$WIN32_BUILD/wineprefix" >/dev/null
cmake --build "$WIN32_BUILD" --target roster_bench -j "${JOBS:-8}" >/dev/null
. scripts/wine-env.sh
ZUVIKAN_OWN_DISPLAY=1
trap wine_env_stop EXIT
wine_env_start
# A Chinese player's system: this program and the tool in code page 936, the game in 932.
LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 wine "$WIN32_BUILD/bin/roster_bench.exe" 2> >(grep -v ':fixme:' >&2)
