# Sourced by the scripts that run Zuvikan.exe under Wine: a virtual display when there is no
# real one, and the private Wine prefix of a build folder, created on first use.
# Needs: WIN32_BUILD (the win32 build folder). Sets DISPLAY and WINEPREFIX; call wine_env_stop.

wine_env_start() {
  export WINEPREFIX="$WIN32_BUILD/wineprefix"
  export WINEDEBUG=-all
  # No Mono or Gecko installer dialogs in the private prefix.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  XVFB_PID=""
  if [ -z "${DISPLAY:-}" ] || [ "${ZUVIKAN_OWN_DISPLAY:-0}" = 1 ]; then
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$fd_file" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$fd_file")"
    rm -f "$fd_file"
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: creating the test prefix in $WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    # The form's font "宋体" (SimSun) is not installed here: AR PL UMing is a Song face of the same metrics.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v '宋体' /d 'AR PL UMing CN' /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'SimSun' /d 'AR PL UMing CN' /f >/dev/null 2>&1
    wineserver -w
  fi
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
}
