#!/usr/bin/env bash
# Collects the licence notices of the data and the libraries built into Zuvikan.exe into
# licences/, from the copyright files of the Debian packages they come from (scripts/setup.sh
# installs them).
# Usage: bash tools/collect_licences.sh   (rewrites licences/*.txt; commit the result)
set -euo pipefail
cd "$(dirname "$0")/.."
out=licences
mkdir -p "$out"

data_use="Zuvikan.exe holds tables derived from this data: converted by the scripts in tools/
into the program's own format and reduced to what the program needs."
code_use="Zuvikan.exe is linked with this library statically, unchanged."

notice() {  # notice <file> <what> <use> <package> [extra licence text file]
  local file=$1 what=$2 use=$3 package=$4 extra=${5:-}
  {
    echo "$what"
    echo
    echo "$use"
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
  "$data_use" opencc /usr/share/common-licenses/Apache-2.0
notice IPAdic.txt "IPAdic: the Japanese dictionary of MeCab, for kanji readings (NAIST/ICOT licence)" \
  "$data_use" mecab-ipadic
notice Unicode.txt "Unihan and other Unicode Character Database files (Unicode licence)" \
  "$data_use" unicode-data
# The EDRDG asks for an acknowledgement and copies of the documentation and licence files.
{
  echo "ENAMDICT and KANJIDIC: Japanese proper names and kanji name readings, from the"
  echo "Electronic Dictionary Research and Development Group (EDRDG), Monash University,"
  echo "https://www.edrdg.org/ (Creative Commons Attribution-ShareAlike Licence V3.0,"
  echo "https://creativecommons.org/licenses/by-sa/3.0/legalcode)"
  echo
  echo "$data_use"
  echo "That data (src/builtin/proper_names.txt, made by tools/make_proper_names.py) is distributed"
  echo "under the same licence. Below are Debian's copyright files of the packages \"enamdict\" and"
  echo "\"kanjidic\" and the documentation of both (KANJIDIC's in HTML), reproduced unchanged."
  for file in /usr/share/doc/enamdict/copyright /usr/share/doc/kanjidic/copyright \
    /usr/share/doc/enamdict/enamdict_doc.txt /usr/share/doc/kanjidic/kanjidic_doc.html; do
    echo
    echo "------------------------------------------------------------------------"
    echo "$file:"
    echo
    cat "$file"
  done
} >"$out/EDRDG.txt"
notice mingw-w64.txt "The mingw-w64 runtime, with winpthreads: the program's C runtime start-up and threads" \
  "$code_use" mingw-w64-i686-dev
echo "licences: wrote $(ls "$out" | tr '\n' ' ')"
