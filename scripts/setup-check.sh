#!/usr/bin/env bash
# Proves that each tool the build and the tests need works, by using it for a second or two: a
# package can be installed and still be short of a piece (clang without its sanitizer runtimes).
# Names the first piece that does not work, in one line, and fails; silent when all work.
set -uo pipefail

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "setup: $1${2:+: $(head -n1 <<<"$2")}" >&2
  exit 1
}

for l in zh_CN.utf8 ja_JP.utf8; do
  locale -a 2>/dev/null | grep -qix "$l" || fail "the locale $l is missing (locale-gen did not make it)"
done

clang-format-14 --version >/dev/null 2>&1 || fail "clang-format-14 does not run"

cat >"$tmp/hello.cpp" <<'EOF'
#include <windows.h>
#include <cstdio>
#include <mutex>
int main() {
  std::mutex m;
  std::lock_guard<std::mutex> lock(m);
  std::printf("%u\n", GetACP());
  return 0;
}
EOF
out=$(i686-w64-mingw32-g++-posix -static -O0 -o "$tmp/hello.exe" "$tmp/hello.cpp" 2>&1) ||
  fail "the cross compiler cannot link a Windows program (i686-w64-mingw32-g++-posix)" "$out"

cat >"$tmp/fuzz.cpp" <<'EOF'
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return size > 0 && data[0] == 0 ? 0 : 0;
}
EOF
out=$(clang++ -std=c++20 -fsanitize=fuzzer,address,undefined -o "$tmp/fuzz" "$tmp/fuzz.cpp" 2>&1) ||
  fail "clang cannot link a fuzzer with AddressSanitizer (libclang-rt-14-dev)" "$out"
out=$("$tmp/fuzz" -runs=10 2>&1) || fail "a fuzzer built by clang does not run" "$out"

# Wine needs a prefix before it runs anything; the check keeps its own, made once.
export WINEPREFIX=${ZUVIKAN_CHECK_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/zuvikan-setup-wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  out=$(wineboot -i 2>&1 && wineserver -w 2>&1) || fail "wineboot cannot create a Wine prefix" "$out"
fi
out=$(LC_ALL=zh_CN.UTF-8 wine "$tmp/hello.exe" 2>&1 | tr -d '\r') || true
[ "$out" = 936 ] || fail "Wine does not run a Windows program at code page 936 (wine, wine32:i386)" \
  "${out:-no output}"

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb does not start a virtual display"
exit 0
