#!/usr/bin/env python3
"""Turns the record of tools/cp932_dump.cpp into the C++ tables of the built-in code page 932
codec (src/builtin/cp932_table.cpp), after checking that the record follows the decoding rule
the codec implements: a lead byte followed by a byte other than 0x00 is decoded as one pair,
anything else byte by byte.

Usage: gen_cp932_table.py DUMP WINE_VERSION > src/builtin/cp932_table.cpp
"""
import sys


def units(text):
    return [int(text[i:i + 4], 16) for i in range(0, len(text), 4)]


def main():
    dump, wine_version = sys.argv[1], sys.argv[2]
    encode, mlang, decode = {}, {}, {}
    for line in open(dump, encoding="ascii"):
        kind, key, value = line.split()
        if value.startswith("!"):
            sys.exit(f"{kind} {key} failed: {value}")
        {"E": encode, "M": mlang, "D": decode}[kind][key] = value
    assert len(encode) == 0x10000 and len(decode) == 0x10100
    if encode != mlang:
        sys.exit("the charset service and WideCharToMultiByte disagree; the codec assumes not")

    single = [units(decode["%02X" % b]) for b in range(256)]
    assert all(len(u) == 1 for u in single)
    single = [u[0] for u in single]
    leads = []
    pairs = {}
    for b1 in range(256):
        row = []
        for b2 in range(256):
            got = units(decode["%02X%02X" % (b1, b2)])
            row.append(got)
        if all(got == [single[b1], single[b2]] for b2, got in enumerate(row)):
            continue
        leads.append(b1)
        assert row[0] == [single[b1], 0], "lead byte + NUL must decode byte by byte"
        assert all(len(got) == 1 for got in row[1:]), "a pair must decode to one unit"
        pairs[b1] = [0] + [got[0] for got in row[1:]]

    # Units other than "?" that come out as "?" have no form; only the rest are listed.
    encoded = []
    for u in range(0x10000):
        b = bytes.fromhex(encode["%04X" % u])
        assert 1 <= len(b) <= 2
        if b == b"?" and u != 0x3F:
            continue
        if len(b) == 2:
            assert b[0] in leads
        encoded.append((u, b[0] if len(b) == 1 else (b[0] << 8) | b[1]))

    out = []
    w = out.append
    w("// Code page 932 as the system converts it: generated data of the built-in codec.")
    w("//")
    w("// GENERATED FILE, do not edit. Made by tools/dump_cp932.sh (tools/cp932_dump.cpp run under")
    w(f"// {wine_version}, then tools/gen_cp932_table.py): the results of WideCharToMultiByte,")
    w("// the charset service (MLang, 1200 -> 932, property 8) and MultiByteToWideChar with code")
    w("// page 932 for every UTF-16 unit and every one- and two-byte sequence, recorded, not copied.")
    w("//")
    w("// Source licence: Wine, Copyright (c) 1993-2022 Wine project authors (see its AUTHORS file),")
    w("// GNU Lesser General Public License 2.1 or later; Debian lists the code page tables that Wine")
    w("// is built from (debian/unicode/Windows*) as non-copyrightable data, public domain.")
    w('#include "builtin/cp932_table.h"')
    w("")
    w("namespace zuvikan {")
    w("")
    w("const char16_t kCp932SingleByte[256] = {")
    for i in range(0, 256, 12):
        w("    " + " ".join("0x%04X," % u for u in single[i:i + 12]))
    w("};")
    w("")
    index = [0] * 256
    for n, b in enumerate(leads):
        index[b] = n + 1
    w("const unsigned char kCp932LeadRow[256] = {")
    for i in range(0, 256, 16):
        w("    " + " ".join("%d," % r for r in index[i:i + 16]))
    w("};")
    w("")
    w(f"const char16_t kCp932DoubleByte[{len(leads)}][256] = {{")
    for b in leads:
        w("    {  // lead byte 0x%02X" % b)
        row = pairs[b]
        for i in range(0, 256, 12):
            w("        " + " ".join("0x%04X," % u for u in row[i:i + 12]))
        w("    },")
    w("};")
    w("")
    w(f"const Cp932Code kCp932Encode[{len(encoded)}] = {{")
    for i in range(0, len(encoded), 6):
        w("    " + " ".join("{0x%04X, 0x%04X}," % e for e in encoded[i:i + 6]))
    w("};")
    w(f"const size_t kCp932EncodeCount = {len(encoded)};")
    w(f"const size_t kCp932LeadCount = {len(leads)};")
    w("")
    w("}  // namespace zuvikan")
    print("\n".join(out))


if __name__ == "__main__":
    main()
