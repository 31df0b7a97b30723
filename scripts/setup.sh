#!/usr/bin/env bash
# Installs everything the project needs from Debian's packages. Idempotent; quiet when all is there.
set -euo pipefail

need_root() { if [ "$(id -u)" -ne 0 ]; then echo "sudo"; fi; }
SUDO=$(need_root)

packages=(
  cmake g++ make ninja-build pkg-config git zip unzip
  googletest libgtest-dev libbenchmark-dev clang
  g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686
  wine wine32:i386 xvfb x11-utils fonts-wqy-microhei fonts-arphic-uming imagemagick
  opencc libopencc-dev mecab mecab-ipadic mecab-ipadic-utf8 kakasi unicode-data
  python3 zlib1g-dev libz-mingw-w64-dev
)

# Which packages are missing? dpkg-query answers for the arch-qualified name too.
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
