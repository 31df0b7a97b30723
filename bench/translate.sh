#!/usr/bin/env bash
# Conversion benchmark: TranslateText on a 1,000-character biography beside a peer in the same
# process and run, natively (peer: OpenCC s2t + iconv to CP932) and under Wine (peer: the
# system's LCMapStringW + WideCharToMultiByte), with the ratio printed by each.
# Usage: bench/translate.sh [Google Benchmark options for the native run]
set -euo pipefail
cd "$(dirname "$0")/.."
NATIVE_BUILD="$PWD/build/native"
WIN32_BUILD="$PWD/build/win32"

echo "== native"
cmake --preset native -B "$NATIVE_BUILD" >/dev/null
cmake --build "$NATIVE_BUILD" --target translate_bench -j "${JOBS:-8}" >/dev/null
"$NATIVE_BUILD/bench/translate/translate_bench" --benchmark_color=false "$@"

echo "== Windows build under Wine"
cmake --preset win32 -B "$WIN32_BUILD" -DZUVIKAN_WINEPREFIX="$WIN32_BUILD/wineprefix" >/dev/null
cmake --build "$WIN32_BUILD" --target translate_bench -j "${JOBS:-8}" >/dev/null
. scripts/wine-env.sh
ZUVIKAN_OWN_DISPLAY=${ZUVIKAN_OWN_DISPLAY:-1}
trap wine_env_stop EXIT
wine_env_start
env LC_ALL=zh_CN.UTF-8 wine "$WIN32_BUILD/bin/translate_bench.exe"
