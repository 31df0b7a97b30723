#!/usr/bin/env bash
# Start-up benchmark: the time from process start to Zuvikan's window being shown, under Wine,
# against the floor measured in the same run: a program that only shows a window, with the same
# manifest (common controls 6), i.e. what Wine's process start-up and the manifest cost.
# Usage: bench/startup.sh [runs [--also=/path/to/Zuvikan.exe]...]   (default 15 runs; builds
# the Windows programs first). Each --also program (a build from before a change, say) is timed
# alike, taking turns in the same run.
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
winpath() { echo "Z:${1//\//\\}"; }
also=()
for arg in "${@:2}"; do
  case "$arg" in
    --also=*)
      mkdir -p "$work/also${#also[@]}"
      cp "${arg#--also=}" "$work/also${#also[@]}/Zuvikan.exe"
      also+=("$(winpath "$work/also${#also[@]}/Zuvikan.exe")" TMainForm)
      ;;
    *) echo "startup.sh: unknown argument $arg" >&2; exit 2 ;;
  esac
done

. scripts/wine-env.sh
ZUVIKAN_OWN_DISPLAY=${ZUVIKAN_OWN_DISPLAY:-1}
trap 'wine_env_stop; rm -rf "$work"' EXIT
wine_env_start
env LC_ALL=zh_CN.UTF-8 wine "$WIN32_BUILD/bin/startup_probe.exe" "$RUNS" \
  "$(winpath "$work/Zuvikan.exe")" TMainForm "${also[@]}" \
  "$(winpath "$work/startup_floor.exe")" StartupFloor
