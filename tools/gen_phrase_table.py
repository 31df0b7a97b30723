#!/usr/bin/env python3
"""Writes src/builtin/phrase_table.cpp, the built-in phrase tables, from OpenCC's (Debian package
opencc): the simplified-to-traditional phrases (STPhrases) and the traditional-to-Japanese ones
(JPShinjitaiPhrases, read backwards).

Of STPhrases it keeps each phrase whose first candidate the character table would not give
(tools/gen_traditional_table.py's table: STCharacters, one BMP unit to one), and each phrase
that gives what the characters give but must stay so that a longest match starting on it does
not let a kept phrase starting inside it write those characters otherwise. Phrases whose two sides differ in length, or
hold characters outside the BMP, are left out: the conversion maps unit for unit.

Beside OpenCC's, the hand-kept tools/data/phrase_fixes.tsv adds phrases to either table and
leaves some of STPhrases out, each group with its reason.

Each entry is marked when its result holds a character that code page 932 lacks.

Usage: tools/gen_phrase_table.py > src/builtin/phrase_table.cpp
"""
import bisect
import os

from make_chinese_names import in_cp932
from opencc_dump import LICENCE_BANNER, OPENCC, opencc_entries, opencc_version

FIXES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "phrase_fixes.tsv")


def fixes():
    """The hand-kept lines of FIXES: {"chinese": {from: to}, "japanese": {from: to}, "drop": set}."""
    out = {"chinese": {}, "japanese": {}, "drop": set()}
    with open(FIXES, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            kind = fields[0]
            if kind == "drop" and len(fields) == 2:
                out["drop"].add(fields[1])
            elif kind in ("chinese", "japanese") and len(fields) == 3 and \
                    len(fields[1]) == len(fields[2]) and bmp(fields[1] + fields[2]):
                out[kind][fields[1]] = fields[2]
            else:
                raise SystemExit(f"{FIXES}:{number}: cannot read {line!r}")
    return out


def bmp(text):
    return all(ord(c) <= 0xFFFF for c in text)


def character_table():
    table = {}
    for key, candidates in opencc_entries("STCharacters"):
        first = candidates[0]
        if len(key) == 1 and len(first) == 1 and bmp(key + first):
            table[key] = first
    return table


def chinese_phrases(own):
    chars = character_table()
    phrases = {}
    for key, candidates in opencc_entries("STPhrases"):
        first = candidates[0]
        if len(key) >= 2 and len(key) == len(first) and bmp(key + first):
            phrases[key] = first
    missing = own["drop"] - phrases.keys()
    if missing:
        raise SystemExit(f"{FIXES}: drops what STPhrases lacks: {' '.join(sorted(missing))}")
    for key in own["drop"]:
        del phrases[key]
    phrases.update(own["chinese"])
    kept = {k for k, v in phrases.items() if "".join(chars.get(c, c) for c in k) != v}
    # A phrase that the characters already give stays where a kept phrase could start inside
    # it and write its characters otherwise: the longest match takes it first there, as
    # OpenCC's does with its whole table.
    while True:
        keys = sorted(kept)
        added = set()
        for key in phrases:
            if key in kept:
                continue
            for at in range(1, len(key)):
                rest = key[at:]
                i = bisect.bisect_left(keys, rest[0])
                found = False
                while i < len(keys) and keys[i][0] == rest[0]:
                    other = keys[i]
                    n = min(len(other), len(rest))
                    if other[:n] == rest[:n] and phrases[other][:n] != phrases[key][at:at + n]:
                        found = True
                        break
                    i += 1
                if found:
                    added.add(key)
                    break
        if not added:
            break
        kept |= added
    return {k: phrases[k] for k in kept}


def japanese_phrases(own):
    phrases = {}
    for shinjitai, candidates in opencc_entries("JPShinjitaiPhrases"):
        for traditional in candidates:
            if (len(traditional) >= 2 and len(traditional) == len(shinjitai)
                    and bmp(traditional + shinjitai) and traditional != shinjitai):
                phrases.setdefault(traditional, shinjitai)
    phrases.update(own["japanese"])
    return phrases


def literal(text):
    return 'u"' + "".join("\\u%04X" % ord(c) for c in text) + '"'


def table(w, name, phrases):
    keys = sorted(phrases, key=lambda k: [ord(c) for c in k])
    w(f"extern const PhraseEntry {name}[] = {{")
    for k in keys:
        v = phrases[k]
        mark = "false" if in_cp932(v) else "true"
        w(f"    {{{literal(k)}, {literal(v)}, {mark}}},  // {k} {v}")
    w("};")
    w(f"extern const size_t {name}Size = {len(keys)};")


def main():
    out = []
    w = out.append
    w("// Phrase tables, simplified to traditional and traditional to Japanese: generated data.")
    w("//")
    w("// GENERATED FILE, do not edit. Made by tools/gen_phrase_table.py from OpenCC's")
    w(f"// {OPENCC}/STPhrases.ocd2 and JPShinjitaiPhrases.ocd2 (Debian opencc {opencc_version()}),")
    w("// dumped with `opencc_dict -i <file>.ocd2 -o <file>.txt -f ocd2 -t text`; first candidate")
    w("// of each phrase; the Japanese table is JPShinjitaiPhrases read from its candidates back")
    w("// to its keys; with the hand-kept additions and omissions of tools/data/phrase_fixes.tsv")
    w("// (a one-character Japanese entry is a stand-in spelling). The last field marks a result")
    w("// holding a character code page 932 lacks.")
    w("//")
    out.extend(LICENCE_BANNER)
    w("// This file is a modified form: a subset of the tables, converted to C++.")
    w('#include "builtin/phrase_table.h"')
    w("")
    w("namespace zuvikan {")
    w("")
    w("// clang-format off")
    own = fixes()
    table(w, "kChinesePhrases", chinese_phrases(own))
    w("")
    table(w, "kJapanesePhrases", japanese_phrases(own))
    w("// clang-format on")
    w("")
    w("}  // namespace zuvikan")
    print("\n".join(out))


if __name__ == "__main__":
    main()
