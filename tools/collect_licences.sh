#!/usr/bin/env bash
# Collects the licence notices of the data built into Zuvikan.exe into licences/, from the
# copyright files of the Debian packages the data generators read (scripts/setup.sh installs them).
# Usage: bash tools/collect_licences.sh   (rewrites licences/*.txt; commit the result)
set -euo pipefail
cd "$(dirname "$0")/.."
out=licences
mkdir -p "$out"

notice() {  # notice <file> <what> <package> [extra licence text file]
  local file=$1 what=$2 package=$3 extra=${4:-}
  {
    echo "$what"
    echo
    echo "Zuvikan.exe holds tables derived from this data: converted by the scripts in tools/"
    echo "into the program's own format and reduced to what the program needs."
    echo "The notice below is Debian's copyright file of the package \"$package\""
    echo "(/usr/share/doc/$package/copyright), reproduced unchanged."
    echo
    echo "------------------------------------------------------------------------"
    cat "/usr/share/doc/$package/copyright"
    if [ -n "$extra" ]; then
      echo
      echo "------------------------------------------------------------------------"
      echo "The full text of the licence named above ($extra):"
      echo
      cat "$extra"
    fi
  } >"$out/$file"
}

notice OpenCC.txt "OpenCC: simplified and traditional Chinese conversion tables (Apache License 2.0)" \
  opencc /usr/share/common-licenses/Apache-2.0
notice IPAdic.txt "IPAdic: the Japanese dictionary of MeCab, for kanji readings (NAIST/ICOT licence)" \
  mecab-ipadic
notice Unicode.txt "Unihan and other Unicode Character Database files (Unicode licence)" \
  unicode-data
echo "licences: wrote $(ls "$out" | tr '\n' ' ')"
