#!/usr/bin/env bash
# Takes the guide's picture of the settings window, docs/settings.png: the settings test opens
# the window under Wine on a virtual display, and ImageMagick's import saves it from there, as
# scripts/run.sh does for the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
export WIN32_BUILD=${WIN32_BUILD:-$PWD/build/win32}
cmake --build "$WIN32_BUILD" --target Zuvikan settings_test
. scripts/wine-env.sh
trap wine_env_stop EXIT
ZUVIKAN_OWN_DISPLAY=1 wine_env_start
# A Chinese player's system: code page 936, as the Wine tests run.
env LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 ZUVIKAN_SETTINGS_PICTURE="$PWD/docs/settings.png" \
  wine "$WIN32_BUILD/bin/settings_test.exe" --gtest_filter='*SlotSetByPressing*'
echo "Saved: docs/settings.png"
