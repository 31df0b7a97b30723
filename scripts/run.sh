#!/usr/bin/env bash
# Builds Zuvikan.exe and starts it under Wine. Without a display it runs on a virtual one,
# saves a screenshot after a few seconds and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_ROOT=${BUILD_ROOT:-build}
bash scripts/setup.sh
WIN32_BUILD="$PWD/$BUILD_ROOT/win32"
cmake --preset win32 -B "$WIN32_BUILD" -DZUVIKAN_WINEPREFIX="$WIN32_BUILD/wineprefix" >/dev/null
cmake --build "$WIN32_BUILD" -j "$(nproc)" --target Zuvikan
. scripts/wine-env.sh
had_display=${DISPLAY:-}
trap wine_env_stop EXIT
wine_env_start
# A Chinese player's system: code page 936 (set for Wine only: the shell has no such locale).
chinese=(env LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8)
if [ -n "$had_display" ]; then
  "${chinese[@]}" wine "$WIN32_BUILD/bin/Zuvikan.exe"
else
  "${chinese[@]}" wine "$WIN32_BUILD/bin/Zuvikan.exe" &
  sleep 6
  shot="$PWD/$BUILD_ROOT/zuvikan-screenshot.png"
  import -display "$DISPLAY" -window root "$shot"
  echo "No display here: Zuvikan ran on a virtual one. Screenshot: $shot"
  wineserver -k
fi
