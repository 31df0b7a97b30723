#!/usr/bin/env bash
# Conversion benchmark: TranslateText on a 1,000-character biography beside a peer in the same
# process and run, natively (peer: OpenCC s2t + iconv to CP932) and under Wine (peer: the
# system's LCMapStringW + WideCharToMultiByte), with the ratio printed by each; and on a pasted
# biography of 40,000 characters with the sample configuration's options (TranslateText/40000).
# Usage: bench/translate.sh [Google Benchmark options for the native run]
set -euo pipefail
cd "$(dirname "$0")/.."
NATIVE_BUILD="$PWD/${BUILD_ROOT:-build}/native"
. bench/wine_bench.sh

echo "== native"
cmake --preset native -B "$NATIVE_BUILD" >/dev/null
cmake --build "$NATIVE_BUILD" --target translate_bench -j "${JOBS:-8}" >/dev/null
"$NATIVE_BUILD/bench/translate/translate_bench" --benchmark_color=false "$@"

echo "== Windows build under Wine"
wine_bench_build translate_bench
wine_bench_start
wine_bench_run translate_bench.exe
