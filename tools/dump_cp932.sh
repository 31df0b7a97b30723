#!/usr/bin/env bash
# Regenerates src/builtin/cp932_table.cpp from what Wine's code page 932 conversions do:
# builds tools/cp932_dump.cpp with the cross toolchain, runs it under Wine in a throw-away
# prefix, and turns its record into C++ tables with tools/gen_cp932_table.py.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
i686-w64-mingw32-g++-posix -O2 -static -o "$work/cp932_dump.exe" tools/cp932_dump.cpp -lole32 -luuid
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wineserver -w
wine "$work/cp932_dump.exe" "$work/dump.txt"
python3 tools/gen_cp932_table.py "$work/dump.txt" "$(wine --version)" > src/builtin/cp932_table.cpp
echo "wrote src/builtin/cp932_table.cpp"
