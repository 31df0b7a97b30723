#!/usr/bin/env bash
# Typing benchmark: messages and bytes per second that a hot key types into the stand-in game
# under Wine, beside the floor of bare SendMessageA round trips to the same window, in one run.
# Usage: bench/typing.sh [runs]   (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_ROOT=${BUILD_ROOT:-build}
WIN32_BUILD="$PWD/$BUILD_ROOT/win32"
cmake --preset win32 -B "$WIN32_BUILD" -DZUVIKAN_WINEPREFIX="$WIN32_BUILD/wineprefix" >/dev/null
cmake --build "$WIN32_BUILD" --target typing_bench -j "${JOBS:-8}" >/dev/null
. scripts/wine-env.sh
ZUVIKAN_OWN_DISPLAY=1
trap wine_env_stop EXIT
wine_env_start
# A Chinese player's system: this program and the tool in code page 936, the game in 932.
LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 wine "$WIN32_BUILD/bin/typing_bench.exe" "${1:-5}" 2> >(grep -v ':fixme:' >&2)
