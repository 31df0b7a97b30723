# Sourced by the Wine benchmarks: builds their Windows programs and runs them on a display of their own.
# Source it from the repository's root; the build folder is $BUILD_ROOT/win32 (default build/win32).
WIN32_BUILD="$PWD/${BUILD_ROOT:-build}/win32"

# Configures the win32 preset with its private Wine prefix and builds the named targets.
wine_bench_build() {
  cmake --preset win32 -B "$WIN32_BUILD" -DZUVIKAN_WINEPREFIX="$WIN32_BUILD/wineprefix" >/dev/null
  cmake --build "$WIN32_BUILD" --target "$@" -j "${JOBS:-8}" >/dev/null
}

# Starts Xvfb and the Wine prefix, stopped again when the script exits; $1, if given, is run
# at exit as well (the script's own clean-up, which this trap replaces).
wine_bench_start() {
  . scripts/wine-env.sh
  ZUVIKAN_OWN_DISPLAY=${ZUVIKAN_OWN_DISPLAY:-1}
  trap "wine_env_stop; ${1:-}" EXIT
  wine_env_start
}

# Runs a program of the build's bin folder in a Chinese locale (code page 936), as on a Chinese
# player's system, with Wine's fixme lines left out.
wine_bench_run() {
  local program=$1
  shift
  LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 wine "$WIN32_BUILD/bin/$program" "$@" 2> >(grep -v ':fixme:' >&2)
}
