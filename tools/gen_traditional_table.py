#!/usr/bin/env python3
"""Writes src/builtin/traditional_table.cpp, the built-in simplified-to-traditional table, from
OpenCC's character table (Debian package opencc): every entry whose simplified character and
first traditional candidate are each one UTF-16 unit, and differ.

Usage: tools/gen_traditional_table.py > src/builtin/traditional_table.cpp
"""
import sys

from opencc_dump import LICENCE_BANNER, opencc_entries, opencc_version

SOURCE_NAME = "STCharacters"
SOURCE = "/usr/share/opencc/STCharacters.ocd2"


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
    out.extend(LICENCE_BANNER)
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
