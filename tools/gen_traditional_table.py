#!/usr/bin/env python3
"""Writes src/builtin/traditional_table.cpp, the built-in simplified-to-traditional table, from
OpenCC's character table (Debian package opencc): every entry whose simplified character and
first traditional candidate are each one UTF-16 unit, and differ.

Usage: tools/gen_traditional_table.py > src/builtin/traditional_table.cpp
"""
import subprocess
import sys

from opencc_dump import opencc_entries

SOURCE_NAME = "STCharacters"
SOURCE = "/usr/share/opencc/STCharacters.ocd2"


def opencc_version():
    out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "opencc"],
                         capture_output=True, text=True)
    return out.stdout.strip() or "unknown"


def main():
    pairs = {}
    for key, candidates in opencc_entries(SOURCE_NAME):
        first = candidates[0]
        if len(key) != 1 or len(first) != 1 or ord(key) > 0xFFFF or ord(first) > 0xFFFF:
            continue
        if key != first:
            assert key not in pairs, key
            pairs[key] = first
    out = []
    w = out.append
    w("// Simplified to traditional Chinese, one UTF-16 unit each: generated data.")
    w("//")
    w("// GENERATED FILE, do not edit. Made by tools/gen_traditional_table.py from OpenCC's")
    w(f"// {SOURCE} (Debian opencc {opencc_version()}), dumped with")
    w(f"// `opencc_dict -i {SOURCE} -o st.txt -f ocd2 -t text`;")
    w("// first candidate of each entry, entries of one BMP unit to one other BMP unit only.")
    w("//")
    w("// Source licence: OpenCC, Copyright (c) 2010-2022 BYVoid <byvoid.kcp@gmail.com>.")
    w("// Licensed under the Apache License, Version 2.0 (the \"License\"); you may not use this")
    w("// file except in compliance with the License. You may obtain a copy of the License at")
    w("//     http://www.apache.org/licenses/LICENSE-2.0")
    w("// Unless required by applicable law or agreed to in writing, software distributed under")
    w("// the License is distributed on an \"AS IS\" BASIS, WITHOUT WARRANTIES OR CONDITIONS OF ANY")
    w("// KIND, either express or implied. See the License for the specific language governing")
    w("// permissions and limitations under the License.")
    w("// This file is a modified form: a subset of the table, converted to C++.")
    w('#include "builtin/traditional_table.h"')
    w("")
    w("namespace zuvikan {")
    w("")
    keys = sorted(pairs, key=ord)
    w(f"const TraditionalPair kTraditionalTable[{len(keys)}] = {{")
    for i in range(0, len(keys), 6):
        row = keys[i:i + 6]
        w("    " + " ".join("{0x%04X, 0x%04X}," % (ord(k), ord(pairs[k])) for k in row) +
          "  // " + " ".join(k + pairs[k] for k in row))
    w("};")
    w(f"const size_t kTraditionalTableSize = {len(keys)};")
    w("")
    w("}  // namespace zuvikan")
    print("\n".join(out))


if __name__ == "__main__":
    sys.exit(main())
