#!/usr/bin/env bash
# Builds everything and runs all tests: the native core tests, then the Windows program's tests
# under Wine on a virtual display. Set-up of a fresh Debian 12 machine included.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_ROOT=${BUILD_ROOT:-build}
JOBS=${JOBS:-$(nproc)}

bash scripts/setup.sh

echo "== format"
bash scripts/format-check.sh

echo "== native build and tests"
cmake --preset native -B "$BUILD_ROOT/native" >/dev/null
cmake --build "$BUILD_ROOT/native" -j "$JOBS"
ctest --test-dir "$BUILD_ROOT/native" --output-on-failure -j "$JOBS"

echo "== Windows build and tests under Wine"
WIN32_BUILD="$PWD/$BUILD_ROOT/win32"
cmake --preset win32 -B "$WIN32_BUILD" -DZUVIKAN_WINEPREFIX="$WIN32_BUILD/wineprefix" >/dev/null
cmake --build "$WIN32_BUILD" -j "$JOBS"
. scripts/wine-env.sh
ZUVIKAN_OWN_DISPLAY=1
trap wine_env_stop EXIT
wine_env_start
ctest --test-dir "$WIN32_BUILD" --output-on-failure
