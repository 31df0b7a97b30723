#!/usr/bin/env bash
# Start-up benchmark: the time from process start to Zuvikan's window being shown, under Wine,
# against the floor measured in the same run: a program that only shows a window, with the same
# manifest (common controls 6), i.e. what Wine's process start-up and the manifest cost.
# Usage: bench/startup.sh [runs]   (default 15; builds the Windows programs first)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-15}
WIN32_BUILD="$PWD/build/win32"
cmake --preset win32 -B "$WIN32_BUILD" -DZUVIKAN_WINEPREFIX="$WIN32_BUILD/wineprefix" >/dev/null
cmake --build "$WIN32_BUILD" --target Zuvikan startup_probe startup_floor -j "${JOBS:-8}" >/dev/null

# Zuvikan starts from a folder of its own with no configuration, as on a player's first start.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$WIN32_BUILD/bin/Zuvikan.exe" "$WIN32_BUILD/bin/startup_floor.exe" "$work/"

. scripts/wine-env.sh
ZUVIKAN_OWN_DISPLAY=${ZUVIKAN_OWN_DISPLAY:-1}
trap 'wine_env_stop; rm -rf "$work"' EXIT
wine_env_start
winpath() { echo "Z:${1//\//\\}"; }
env LC_ALL=zh_CN.UTF-8 wine "$WIN32_BUILD/bin/startup_probe.exe" "$RUNS" \
  "$(winpath "$work/Zuvikan.exe")" TMainForm \
  "$(winpath "$work/startup_floor.exe")" StartupFloor
