#!/usr/bin/env bash
# Installs everything the project needs from Debian's packages, generates the locales Wine needs,
# then proves each tool works by using it. Idempotent; quiet when all is there and works.
set -euo pipefail
cd "$(dirname "$0")/.."

need_root() { if [ "$(id -u)" -ne 0 ]; then echo "sudo"; fi; }
SUDO=$(need_root)

packages=(
  cmake g++ make ninja-build pkg-config git zip unzip advancecomp
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format-14
  g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686
  wine wine32:i386 xvfb x11-utils fonts-wqy-microhei fonts-arphic-uming imagemagick
  opencc libopencc-dev mecab mecab-ipadic mecab-ipadic-utf8 kakasi unicode-data enamdict kanjidic
  python3 zlib1g-dev libz-mingw-w64-dev locales
)
# Wine decodes command lines and paths through the glibc locale: without these a tool unpacked
# into a folder with a Chinese name does not start.
locales_needed=(zh_CN.UTF-8 ja_JP.UTF-8)

# Which packages are missing? dpkg-query answers for the arch-qualified name too.
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  echo "setup: done"
fi

# locale -a spells them without the dash: zh_CN.utf8.
has_locale() { locale -a 2>/dev/null | grep -qix "$(echo "$1" | sed 's/UTF-8/utf8/')"; }
to_generate=()
for l in "${locales_needed[@]}"; do has_locale "$l" || to_generate+=("$l"); done
if [ ${#to_generate[@]} -gt 0 ]; then
  echo "setup: generating locales ${to_generate[*]}"
  for l in "${to_generate[@]}"; do
    # Uncomment the line if the list has it, add it otherwise.
    if grep -q "^# *$l UTF-8" /etc/locale.gen 2>/dev/null; then
      $SUDO sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
  done
  $SUDO locale-gen >/dev/null
fi

bash scripts/setup-check.sh
