#!/usr/bin/env python3
"""Generates src/builtin/name_readings.txt, the data of the built-in name reader.

Sources (Debian packages, read where Debian installs them):
  mecab-ipadic  /usr/share/mecab/dic/ipadic/*.csv (EUC-JP)   NAIST/ICOT licence
  unicode-data  /usr/share/unicode/Unihan_Readings.txt.bz2,   Unicode licence
                /usr/share/unicode/Unihan_Variants.txt.bz2
  opencc        /usr/share/opencc/JPVariants.ocd2             Apache-2.0
The licence notices of all three are copied into the data, which ships inside the program.

Run from the repository root:  python3 tools/make_name_readings.py > src/builtin/name_readings.txt
(needs opencc_dict from the opencc package to dump the variants dictionary).

What it writes, one section per "=name" line:
  notices   the licence notices, as they stand in the packages' copyright files
  variants  old kanji form and its modern form, two characters per line (modern forms that
            Shift-JIS holds only), and compatibility ideographs with their unified form
  mix       per name part (F family, G given): the measured share of dictionary names whose
            kanji mix on- and kun-readings, and the counts it was measured on
  family    family names (IPAdic person names, surname class): surface TAB readings, lowest
  given     cost first; given names likewise (given-name class)
  learned   per kanji, part and position (1 first, 2 middle, 3 last kanji of a name of two or
            more), the readings that kanji has in the dictionary's names, found by aligning each
            name's kanji with its reading: reading, o/k (on or kun), count; most frequent first
  single    single-kanji readings for every Shift-JIS kanji: IPAdic entries of one kanji
            (lowest cost first), then Unihan kJapaneseKun (also without its okurigana) and
            kJapaneseOn; a kanji with none takes those of a Unihan variant; reading and o/k
  unread    the Shift-JIS kanji that none of this reads, on one line (they pass through)
All readings are hiragana. Kanji keys are in their modern form (old forms folded in).
"""

import bz2
import collections
import glob
import os
import sys
import unicodedata

from opencc_dump import opencc_entries

IPADIC = "/usr/share/mecab/dic/ipadic"
UNIHAN = "/usr/share/unicode/Unihan_Readings.txt.bz2"
UNIHAN_VARIANTS = "/usr/share/unicode/Unihan_Variants.txt.bz2"
NOTICES = [
    ("IPAdic (mecab-ipadic)", "/usr/share/doc/mecab-ipadic/copyright"),
    ("Unihan (unicode-data)", "/usr/share/doc/unicode-data/copyright"),
    ("OpenCC Japanese variants (libopencc-data)", "/usr/share/doc/libopencc-data/copyright"),
]
KEEP_NAME_READINGS = 5   # readings kept per dictionary name
KEEP_LEARNED = 6         # readings kept per kanji, part and position
KEEP_SINGLE = 6          # single-kanji readings kept per kanji
OKURIGANA = set("いうくぐすつぬぶむる")
FULL_NAME_COST = 100000  # readings taken from full names rank after the part's own entries


def kata_to_hira(text):
    return "".join(chr(ord(c) - 0x60) if 0x30A1 <= ord(c) <= 0x30F6 else c for c in text)


def is_kanji(c):
    o = ord(c)
    return 0x4E00 <= o <= 0x9FFF or 0x3400 <= o <= 0x4DBF or 0xF900 <= o <= 0xFAFF


def sjis_kanji():
    out = set()
    leads = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
    trails = list(range(0x40, 0x7F)) + list(range(0x80, 0xFD))
    for lead in leads:
        for trail in trails:
            try:
                c = bytes([lead, trail]).decode("cp932")
            except UnicodeDecodeError:
                continue
            if len(c) == 1 and is_kanji(c):
                out.add(c)
    return out


def load_variants():
    variants = {}
    for old, candidates in opencc_entries("JPVariants"):
        new = candidates[0]
        if len(old) == 1 and len(new) == 1 and old != new:
            variants[old] = new
    return variants


# --- romanised Unihan readings to kana -------------------------------------------------------
_SYLLABLES = {}
for cons, row in [("", "あいうえお"), ("K", "かきくけこ"), ("G", "がぎぐげご"), ("S", "さしすせそ"),
                  ("Z", "ざじずぜぞ"), ("T", "たちつてと"), ("D", "だぢづでど"), ("N", "なにぬねの"),
                  ("H", "はひふへほ"), ("B", "ばびぶべぼ"), ("P", "ぱぴぷぺぽ"), ("M", "まみむめも"),
                  ("R", "らりるれろ"), ("Y", "や\0ゆ\0よ"), ("W", "わゐ\0ゑを")]:
    for v, k in zip("AIUEO", row):
        if k != "\0":
            _SYLLABLES[cons + v] = k
_SYLLABLES.update({"SHI": "し", "CHI": "ち", "TSU": "つ", "FU": "ふ", "JI": "じ"})
for cons, i_kana in [("K", "き"), ("G", "ぎ"), ("N", "に"), ("H", "ひ"), ("B", "び"), ("P", "ぴ"),
                     ("M", "み"), ("R", "り"), ("SH", "し"), ("CH", "ち"), ("J", "じ")]:
    for v, small in zip("AUO", "ゃゅょ"):
        _SYLLABLES[(cons + "Y" + v) if len(cons) == 1 and cons != "J" else cons + v] = i_kana + small
_SYLLABLES.update({"JE": "じぇ", "SHE": "しぇ", "CHE": "ちぇ"})


def romaji_to_kana(word):
    out, i = [], 0
    while i < len(word):
        if i + 1 < len(word) and word[i] == word[i + 1] and word[i] not in "AIUEON":
            out.append("っ")
            i += 1
            continue
        if word.startswith("TCH", i):
            out.append("っ")
            i += 1
            continue
        for size in (3, 2, 1):
            piece = word[i:i + size]
            if piece in _SYLLABLES:
                out.append(_SYLLABLES[piece])
                i += size
                break
        else:
            if word[i] == "N":
                out.append("ん")
                i += 1
            else:
                return None
    kana = "".join(out)
    # Hepburn writes づ and ぢ as ZU and JI; after つ and ち they are the voiced repeat (つづく).
    return kana.replace("つず", "つづ").replace("ちじ", "ちぢ")


# --- IPAdic ----------------------------------------------------------------------------------
def read_ipadic():
    """Yields (surface, class, reading in hiragana, cost) for every entry of every CSV."""
    for path in sorted(glob.glob(os.path.join(IPADIC, "*.csv"))):
        with open(path, encoding="euc_jp", errors="replace") as f:
            for line in f:
                fields = line.rstrip("\n").split(",")
                if len(fields) < 12:
                    continue
                yield fields[0], tuple(fields[4:8]), kata_to_hira(fields[11]), int(fields[3])


VOICED = dict(zip("かきくけこさしすせそたちつてとはひふへほ", "がぎぐげござじずぜぞだぢづでどばびぶべぼ"))
SEMI = dict(zip("はひふへほ", "ぱぴぷぺぽ"))


def voiced_forms(reading):
    out = set()
    if reading and reading[0] in VOICED:
        out.add(VOICED[reading[0]] + reading[1:])
    if reading and reading[0] in SEMI:
        out.add(SEMI[reading[0]] + reading[1:])
    return out


def sokuon_form(reading):
    if len(reading) >= 2 and reading[-1] in "つちくき":
        return reading[:-1] + "っ"
    return None


def is_hiragana_reading(r):
    return r and all(0x3041 <= ord(c) <= 0x3096 or c == "ー" for c in r)


def main():
    kanji_set = sjis_kanji()
    # Folding to a modern form that Shift-JIS lacks (濾 -> 沪) would lose the kanji's readings.
    variants = {old: new for old, new in load_variants().items() if new in kanji_set}
    # Compatibility ideographs of the vendor rows (朗 U+F929) are read as their unified form.
    for c in kanji_set:
        unified = unicodedata.normalize("NFC", c)
        if unified != c and unified in kanji_set:
            variants.setdefault(c, variants.get(unified, unified))
    modern = lambda text: "".join(variants.get(c, c) for c in text)

    # Unihan on and kun readings.
    on_readings, kun_readings = collections.defaultdict(list), collections.defaultdict(list)
    with bz2.open(UNIHAN, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "\tkJapanese" not in line:
                continue
            code, field, value = line.rstrip("\n").split("\t")
            c = modern(chr(int(code[2:], 16)))
            target = on_readings if field == "kJapaneseOn" else kun_readings
            for word in value.split():
                kana = romaji_to_kana(word)
                if kana and kana not in target[c]:
                    target[c].append(kana)

    # Dictionary entries: names by part, and single-kanji readings of any class.
    names = {"F": collections.defaultdict(dict), "G": collections.defaultdict(dict)}
    full_names = []
    single_costs = collections.defaultdict(dict)
    for surface, cls, reading, cost in read_ipadic():
        if not is_hiragana_reading(reading):
            continue
        surface = modern(surface)
        if len(surface) == 1 and is_kanji(surface):
            prev = single_costs[surface].get(reading)
            single_costs[surface][reading] = cost if prev is None else min(prev, cost)
        if cls[1:3] == ("固有名詞", "人名") and cls[3] in ("姓", "名"):
            if not any(is_kanji(c) for c in surface):
                continue
            part = "F" if cls[3] == "姓" else "G"
            prev = names[part][surface].get(reading)
            names[part][surface][reading] = cost if prev is None else min(prev, cost)
        elif cls[1:4] == ("固有名詞", "人名", "一般") and any(is_kanji(c) for c in surface):
            full_names.append((cost, surface, reading))

    # Full names (mostly historical people) split into a known family name and the rest, or
    # the rest and a known given name: the other part and its reading join that part's table,
    # after the part's own readings (their cost order stays as it is).
    added = {"F": 0, "G": 0}
    for cost, surface, reading in sorted(full_names):
        for i in range(1, len(surface)):
            family, given = surface[:i], surface[i:]
            if not (any(is_kanji(c) for c in family) and any(is_kanji(c) for c in given)):
                continue
            found = None
            for rf in names["F"].get(family, {}):
                for sep in ("", "の"):
                    head = rf + sep
                    if reading.startswith(head) and len(reading) > len(head):
                        found = ("G", given, reading[len(head):])
            for rg in names["G"].get(given, {}):
                if reading.endswith(rg) and len(reading) > len(rg):
                    rf = reading[:-len(rg)]
                    found = found or ("F", family, rf[:-1] if rf.endswith("の") and len(rf) > 1 else rf)
            if found:
                part, text, r = found
                if r not in names[part][text]:
                    names[part][text][r] = FULL_NAME_COST + cost
                    added[part] += 1
                break

    def on_forms(c):
        forms = set()
        for r in on_readings.get(c, []):
            for base in [r, sokuon_form(r)]:
                if base:
                    forms.add(base)
                    forms |= voiced_forms(base)
        return forms

    on_cache = {}

    def is_on(c, r):
        if c not in on_cache:
            on_cache[c] = on_forms(c)
        return r in on_cache[c]

    # Seeds for the alignment: each kanji's known readings with a cost for how far they stray.
    seed_cache = {}

    def seeds(c, first):
        key = (c, first)
        if key in seed_cache:
            return seed_cache[key]
        found = {}

        def add(r, cost):
            if r and (r not in found or found[r] > cost):
                found[r] = cost
        for r in single_costs.get(c, {}):
            add(r, 0.0)
        for r in on_readings.get(c, []):
            add(r, 0.0)
            add(sokuon_form(r), 0.5)
        for r in kun_readings.get(c, []):
            add(r, 0.0)
            for n in range(1, len(r)):
                add(r[:n], 0.6)  # okurigana left out, as names do
        if not first:
            for r, cost in list(found.items()):
                for v in voiced_forms(r):
                    add(v, cost + 0.4)
        seed_cache[key] = found
        return found

    FREE_COST = 3.0

    def align(surface, reading):
        """Splits reading over the characters of surface; None when it cannot be done well."""
        n, m = len(surface), len(reading)
        # best[i][j][f]: cost of reading[:j] over surface[:i] with f free assignments used.
        inf = float("inf")
        best = [[[inf, inf] for _ in range(m + 1)] for _ in range(n + 1)]
        back = {}
        best[0][0][0] = 0.0
        for i in range(n):
            c = surface[i]
            for j in range(m + 1):
                for f in range(2):
                    cur = best[i][j][f]
                    if cur == inf:
                        continue
                    options = []
                    if is_kanji(c):
                        for r, cost in seeds(c, i == 0).items():
                            options.append((r, cost, 0))
                        for size in range(1, 5):
                            options.append((reading[j:j + size], FREE_COST + 0.25 * size, 1))
                    elif c == "々" and i > 0:
                        for r, cost in seeds(surface[i - 1], False).items():
                            options.append((r, cost, 0))
                    elif c in "ヶケ":
                        options += [("が", 0.0, 0), ("け", 0.0, 0), ("か", 0.0, 0)]
                    else:
                        options.append((kata_to_hira(c), 0.0, 0))
                    for r, cost, free in options:
                        if not r or not reading.startswith(r, j) or f + free > 1:
                            continue
                        nj, nf = j + len(r), f + free
                        if cur + cost < best[i + 1][nj][nf]:
                            best[i + 1][nj][nf] = cur + cost
                            back[(i + 1, nj, nf)] = (j, f, r, free)
        end = min((best[n][m][f], f) for f in range(2))
        if end[0] == inf:
            return None
        pieces, i, j, f = [], n, m, end[1]
        while i > 0:
            pj, pf, r, free = back[(i, j, f)]
            pieces.append((r, free == 1))
            i, j, f = i - 1, pj, pf
        return list(reversed(pieces))

    learned = collections.defaultdict(collections.Counter)
    # Readings that only an unmatched split produced are kept when seen at least twice: a
    # single one is as often a misplaced boundary as a real reading.
    unseeded = collections.defaultdict(collections.Counter)
    mix = {"F": [0, 0], "G": [0, 0]}  # mixed, measured
    aligned_count = {"F": [0, 0], "G": [0, 0]}
    for part in ("F", "G"):
        for surface, readings in names[part].items():
            if len(surface) < 2:
                continue
            for reading in readings:
                aligned_count[part][1] += 1
                pieces = align(surface, reading)
                if pieces is None:
                    continue
                aligned_count[part][0] += 1
                classes = set()
                for i, (c, (r, free)) in enumerate(zip(surface, pieces)):
                    if not is_kanji(c):
                        continue
                    pos = 1 if i == 0 else (3 if i == len(surface) - 1 else 2)
                    on = is_on(c, r)
                    classes.add(on)
                    (unseeded if free else learned)[(c, part, pos)][(r, on)] += 1
                if sum(1 for c in surface if is_kanji(c)) >= 2:
                    mix[part][1] += 1
                    mix[part][0] += 1 if len(classes) == 2 else 0

    for key, counter in unseeded.items():
        for reading, n in counter.items():
            if n >= 2:
                learned[key][reading] += n

    out = sys.stdout
    out.write("# Name readings for the built-in reader. Generated by tools/make_name_readings.py\n")
    out.write("# from mecab-ipadic, unicode-data (Unihan) and OpenCC's JPVariants; do not edit.\n")
    out.write("# Command: python3 tools/make_name_readings.py > src/builtin/name_readings.txt\n")
    out.write("# Licences: IPAdic (NAIST/ICOT), Unicode, Apache-2.0; the notices follow.\n")
    out.write("=notices\n")
    for title, path in NOTICES:
        out.write("--- %s, from %s\n" % (title, path))
        with open(path, encoding="utf-8") as f:
            for line in f:
                out.write(line.rstrip("\n") + "\n")
    out.write("=variants\n")
    for old in sorted(variants):
        out.write(old + variants[old] + "\n")
    out.write("=mix\n")
    for part in ("F", "G"):
        mixed, measured = mix[part]
        out.write("%s\t%.4f\t%d\t%d\n" % (part, mixed / measured, mixed, measured))
    for part, section in (("F", "family"), ("G", "given")):
        out.write("=%s\n" % section)
        for surface in sorted(names[part]):
            ordered = sorted(names[part][surface].items(), key=lambda kv: (kv[1], kv[0]))
            out.write(surface + "\t" + " ".join(r for r, _ in ordered[:KEEP_NAME_READINGS]) + "\n")
    out.write("=learned\n")
    for key in sorted(learned):
        c, part, pos = key
        ordered = sorted(learned[key].items(), key=lambda kv: (-kv[1], kv[0]))
        cells = ["%s%s%d" % (r, "o" if on else "k", n) for (r, on), n in ordered[:KEEP_LEARNED]]
        out.write("%s\t%s%d\t%s\n" % (c, part, pos, " ".join(cells)))
    def single_cells(c):
        cells, seen = [], set()
        ordered = sorted(single_costs.get(c, {}).items(), key=lambda kv: (kv[1], kv[0]))
        for r, _ in ordered:
            if r not in seen:
                seen.add(r)
                cells.append(r + ("o" if is_on(c, r) else "k"))
        for r in kun_readings.get(c, []):
            # Unihan gives kun-readings with their okurigana (たかい); names use the stem.
            forms = [r[:-1], r] if len(r) >= 3 and r[-1] in OKURIGANA else [r]
            for form in forms:
                if form not in seen:
                    seen.add(form)
                    cells.append(form + "k")
        for r in on_readings.get(c, []):
            if r not in seen:
                seen.add(r)
                cells.append(r + "o")
        return cells[:KEEP_SINGLE]

    # A kanji the sources give no reading borrows those of a Unihan variant of it (廏 -> 厩).
    unihan_variants = collections.defaultdict(list)
    with bz2.open(UNIHAN_VARIANTS, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t")
            if field not in ("kZVariant", "kSemanticVariant", "kSpecializedSemanticVariant",
                             "kTraditionalVariant", "kSimplifiedVariant"):
                continue
            for token in value.split():
                if token.startswith("U+"):
                    unihan_variants[chr(int(code[2:], 16))].append(
                        chr(int(token[2:].split("<")[0], 16)))
    out.write("=single\n")
    unread, borrowed = [], 0
    for c in sorted(kanji_set):
        if c in variants:
            continue  # read through its modern form
        cells = single_cells(c)
        if not cells:
            for v in unihan_variants.get(c, []):
                cells = single_cells(modern(v))
                if cells:
                    borrowed += 1
                    break
        if cells:
            out.write(c + "\t" + " ".join(cells) + "\n")
        else:
            unread.append(c)
    # Kanji of Shift-JIS that no source reads: they pass through as they are.
    out.write("=unread\n")
    out.write("".join(unread) + "\n")
    sys.stderr.write("single readings: %d kanji borrowed a variant's, %d have none\n" % (
        borrowed, len(unread)))
    sys.stderr.write("from full names: %d family and %d given readings added\n" % (
        added["F"], added["G"]))
    for part in ("F", "G"):
        sys.stderr.write("part %s: %d of %d readings aligned; mixed on/kun %d of %d (%.1f%%)\n" % (
            part, aligned_count[part][0], aligned_count[part][1], mix[part][0], mix[part][1],
            100.0 * mix[part][0] / mix[part][1]))


if __name__ == "__main__":
    main()
