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
. bench/wine_bench.sh
wine_bench_build Zuvikan startup_probe startup_floor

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

wine_bench_start 'rm -rf "$work"'
wine_bench_run startup_probe.exe "$RUNS" \
  "$(winpath "$work/Zuvikan.exe")" TMainForm "${also[@]}" \
  "$(winpath "$work/startup_floor.exe")" StartupFloor
