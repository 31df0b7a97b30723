#!/usr/bin/env bash
# Builds Zuvikan.exe and starts it under Wine. Without a display it runs on a virtual one,
# saves a screenshot after a few seconds and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_ROOT=${BUILD_ROOT:-build}
bash scripts/setup.sh
# A Chinese player's system: code page 936 (set for Wine only: the shell has no such locale).
chinese=(env LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8)
# Wine reads paths through the glibc locale: without zh_CN.UTF-8 it falls back to ASCII, and a
# folder with a Chinese name (/tmp/游戏工具/…) cannot be opened at all.
if [ "$("${chinese[@]}" locale charmap 2>/dev/null)" != UTF-8 ]; then
  echo "run.sh: the zh_CN.UTF-8 locale does not load; Wine needs it for code page 936 and for" \
    "folder names outside ASCII. Generate it (scripts/setup.sh does: locales, locale-gen)." >&2
  exit 1
fi
WIN32_BUILD="$PWD/$BUILD_ROOT/win32"
cmake --preset win32 -B "$WIN32_BUILD" -DZUVIKAN_WINEPREFIX="$WIN32_BUILD/wineprefix" >/dev/null
cmake --build "$WIN32_BUILD" -j "$(nproc)" --target Zuvikan
. scripts/wine-env.sh
had_display=${DISPLAY:-}
trap wine_env_stop EXIT
wine_env_start
if [ -n "$had_display" ]; then
  "${chinese[@]}" wine "$WIN32_BUILD/bin/Zuvikan.exe"
else
  "${chinese[@]}" wine "$WIN32_BUILD/bin/Zuvikan.exe" &
  wine_pid=$!
  sleep 6
  if ! kill -0 "$wine_pid" 2>/dev/null; then
    status=0
    wait "$wine_pid" || status=$?
    echo "run.sh: Zuvikan.exe ended within 6 s under Wine (exit status $status); no screenshot." >&2
    exit 1
  fi
  shot="$PWD/$BUILD_ROOT/zuvikan-screenshot.png"
  import -display "$DISPLAY" -window root "$shot"
  echo "No display here: Zuvikan ran on a virtual one. Screenshot: $shot"
  wineserver -k
fi
