#!/usr/bin/env python3
"""Generates src/builtin/proper_names.txt, the proper-names dictionary (how Japanese write and
read names).

Sources (Debian packages, read where Debian installs them), both from the EDRDG under the
Creative Commons Attribution-ShareAlike Licence (V3.0); the data made from them keeps it:
  enamdict  /usr/share/edict/enamdict (EUC-JP)   Japanese proper names
  kanjidic  /usr/share/edict/kanjidic (EUC-JP)   per-kanji readings, name readings (T1)

Run from the repository root:  python3 tools/make_proper_names.py > src/builtin/proper_names.txt

Only entries whose every character is a kanji that code page 932 holds are kept. The file has
five sections, each opened by an "=name" line and sorted by key in code point order (UTF-8 byte
order), so the program searches them in place:
  person  historical persons (enamdict "h"): family SPACE given TAB readings; a reading is the
          family's kana SPACE the given name's kana, readings joined by ",", most attested first.
          The split is where an attested family-name reading ends.
  family  family names (enamdict "s"): name TAB weight TAB readings, most common first
  given   given names (enamdict "g", "m", "f", and the unclassified person names "u", most of
          which are given names): likewise
  nanori  kanjidic's name readings (名乗り) per kanji: kanji TAB readings
  variants  kanjidic's JIS cross-references (XJ0, XJ1, XJ2) between two kanji code page 932
          holds, and the reviewed pairs of tools/data/name_variant_links.tsv, both ways: kanji
          TAB its variants
  uses    per kanji, how many family and given names hold it: kanji TAB count (which of two
          forms of one kanji names today write more)
enamdict marks no frequency, so a reading's rank is how often it is attested: once for its
own entry, twice more when the entry is also a place name (common surnames are), and three
times for each historical person whose name it reads. The weight of a name, which decides
between its written forms, counts its own entries the same way, and for a family name its
persons too (the family writes 龍造寺, not 竜造寺); a given name's persons do not count: they
are often written in old forms (寺沢廣高), which would outweigh the modern forms of every name
they share a part with. All readings are hiragana.
"""

import collections
import os
import sys

ENAMDICT = "/usr/share/edict/enamdict"
KANJIDIC = "/usr/share/edict/kanjidic"
FIXES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "person_reading_fixes.tsv")
VARIANT_LINKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data",
                             "name_variant_links.tsv")
KEEP_READINGS = 6
PERSON_WEIGHT = 3
PLACE_WEIGHT = 2


def kata_to_hira(text):
    return "".join(chr(ord(c) - 0x60) if 0x30A1 <= ord(c) <= 0x30F6 else c for c in text)


def is_kanji(c):
    o = ord(c)
    return 0x4E00 <= o <= 0x9FFF or 0x3400 <= o <= 0x4DBF or 0xF900 <= o <= 0xFAFF or c == "々"


def is_kana(text):
    # ゔ and the small ka and ke have no code page 932 form.
    return all(0x3041 <= ord(c) <= 0x3093 or c == "ー" for c in text)


def sjis_holds(text):
    try:
        text.encode("cp932")
    except UnicodeEncodeError:
        return False
    return all(is_kanji(c) for c in text)


def read_lines(path):
    with open(path, "rb") as f:
        for raw in f:
            yield raw.decode("euc_jp", errors="replace").rstrip("\n")


def enamdict_entries():
    """(kanji, reading, set of tags) for each entry with a kanji key and a kana reading."""
    for line in read_lines(ENAMDICT):
        if " [" not in line or "/(" not in line:
            continue
        key, rest = line.split(" [", 1)
        reading, rest = rest.split("]", 1)
        tags = set(rest.split("/(", 1)[1].split(")", 1)[0].split(","))
        reading = kata_to_hira(reading)
        if sjis_holds(key) and is_kana(reading):
            yield key, reading, tags


def jis_cross_reference(field):
    """The kanji a kanjidic field XJ0xxxx, XJ1xxxx or XJ2xxxx names (a variant of the entry's kanji
    in JIS X 0208, 0212 or 0213), or None."""
    if len(field) != 7 or not field.startswith("XJ") or field[2] not in "012":
        return None
    try:
        hi, lo = int(field[3:5], 16), int(field[5:7], 16)
    except ValueError:
        return None
    raw = bytes([hi | 0x80, lo | 0x80])
    try:
        if field[2] == "0":
            return raw.decode("euc_jp")
        if field[2] == "1":
            return (b"\x8f" + raw).decode("euc_jp")
        return raw.decode("euc_jis_2004")
    except (UnicodeDecodeError, ValueError):
        return None


def split_person(key, reading, family, given):
    """(family kanji, given kanji, family kana, given kana) or None: the split where an attested
    family reading ends, preferring one whose rest is an attested reading of the given name; a
    family name known only as a place (安国寺) splits where an attested given reading begins.
    The "の" of old names (源頼朝 みなもとのよりとも) is dropped: the name boxes hold no particle."""
    best = None
    for k in range(1, len(key)):
        fam, giv = key[:k], key[k:]
        splits = [(f, reading[len(f):]) for f in family.get(fam, ()) if reading.startswith(f)]
        splits += [(reading[:-len(g)], g) for g in given.get(giv, ()) if reading.endswith(g)]
        for fam_kana, giv_kana in splits:
            if fam_kana.endswith("の") and fam_kana[:-1] in family.get(fam, ()):
                fam_kana = fam_kana[:-1]
            if giv_kana.startswith("の") and giv_kana not in given.get(giv, ()) and (
                    giv_kana[1:] in given.get(giv, ()) or fam in NO_FAMILIES):
                giv_kana = giv_kana[1:]
            if not fam_kana or not giv_kana:
                continue
            known_family = fam_kana in family.get(fam, ())
            known_given = 2 if giv_kana in given.get(giv, ()) else (1 if giv in given else 0)
            if not known_family and known_given < 2:
                continue
            score = (known_family, known_given, family.get(fam, {}).get(fam_kana, 0),
                     -abs(k - 2), fam_kana)
            if best is None or score > best[0]:
                best = (score, fam, giv, fam_kana, giv_kana)
    return None if best is None else best[1:]


# Old clan names read with "の" before the given name (平清盛 たいらのきよもり).
NO_FAMILIES = {"源", "平", "藤原", "菅原", "橘", "大伴", "紀", "中臣", "在原", "小野", "清原",
               "大江", "物部", "蘇我", "坂上", "和気", "吉備", "安倍", "阿倍", "三善", "多治比"}


# Kanji read つ whose voiced reading modern kana spelling writes づ (島津 しまづ, 秋月 あきづき);
# enamdict's readings come from romanised names, where "zu" lost the difference.
TSU_KANJI = set("津月鶴筑続都通")


def prefer_dzu(key, counter, attested):
    """Moves a ず reading behind its づ form where the name holds a つ kanji and the づ form is
    attested for it (in `attested`, any reading table of the name)."""
    if not TSU_KANJI & set(key):
        return counter
    out = collections.Counter(counter)
    for reading, weight in counter.items():
        dzu = reading.replace("ず", "づ")
        if dzu != reading and dzu in attested:
            out[dzu] = max(out[dzu], weight) + 1
    return out


def main():
    family = collections.defaultdict(collections.Counter)
    given = collections.defaultdict(collections.Counter)
    unclassified = collections.defaultdict(set)
    entries = collections.Counter()  # (section, name) -> its own entries' weight
    persons = []
    for key, reading, tags in enamdict_entries():
        bonus = PLACE_WEIGHT if "p" in tags else 0
        if "s" in tags:
            family[key][reading] += 1 + bonus
            entries[("family", key)] += 1 + bonus
        if tags & {"g", "m", "f"}:
            given[key][reading] += 1
            entries[("given", key)] += 1
        if "u" in tags:
            unclassified[key].add(reading)
        if "h" in tags and len(key) >= 2:
            persons.append((key, reading))

    person_readings = collections.defaultdict(collections.Counter)
    # Unclassified person names (enamdict "u") help split a person's name, and so enter the
    # tables only as parts of a person.
    # Readings with their weights (0 for unclassified ones); the split prefers the heavier.
    def with_unclassified(table):
        out = {k: dict(v) for k, v in table.items()}
        for key, readings in unclassified.items():
            for reading in readings:
                out.setdefault(key, {}).setdefault(reading, 0)
        return out

    family_or_any = with_unclassified(family)
    given_or_any = with_unclassified(given)
    for key, reading in persons:
        split = split_person(key, reading, family_or_any, given_or_any)
        if split is None:
            continue
        fam, giv, fam_kana, giv_kana = split
        person_readings[fam + " " + giv][fam_kana + " " + giv_kana] += 1
        family[fam][fam_kana] += PERSON_WEIGHT
        given[giv][giv_kana] += PERSON_WEIGHT
        entries[("family", fam)] += PERSON_WEIGHT

    # Most unclassified names are given names of persons (顕如, 頼通); they count as given names.
    for key, readings in unclassified.items():
        for reading in readings:
            given[key][reading] += 1
            entries[("given", key)] += 1

    nanori = {}
    variants = collections.defaultdict(list)
    for line in read_lines(KANJIDIC):
        fields = line.split(" ")
        for other in (jis_cross_reference(f) for f in fields[1:]):
            if other and other != fields[0] and sjis_holds(other) and sjis_holds(fields[0]):
                for a, b in ((fields[0], other), (other, fields[0])):
                    if b not in variants[a]:
                        variants[a].append(b)
    with open(VARIANT_LINKS, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            one, other = line.rstrip("\n").split("\t")[:2]
            for a, b in ((one, other), (other, one)):
                if b not in variants[a]:
                    variants[a].append(b)
    for line in read_lines(KANJIDIC):
        fields = line.split(" ")
        if not fields or len(fields[0]) != 1 or not sjis_holds(fields[0]) or "T1" not in fields:
            continue
        names = []
        for field in fields[fields.index("T1") + 1:]:
            if field.startswith("T") or field.startswith("{"):
                break
            field = kata_to_hira(field.replace(".", "").strip("-"))
            if is_kana(field) and field not in names:
                names.append(field)
        if names:
            nanori[fields[0]] = names

    # Hand corrections of person entries, from the project's own knowledge (see the file).
    with open(FIXES, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fam, giv, fam_kana, giv_kana = line.rstrip("\n").split("\t")[:4]
            counter = person_readings[fam + " " + giv]
            counter[fam_kana + " " + giv_kana] = max(counter.values(), default=0) + 1

    for key, counter in family.items():
        family[key] = prefer_dzu(key, counter, counter)
    for key, counter in list(person_readings.items()):
        fam = key.split(" ")[0]
        moved = collections.Counter()
        for reading, weight in counter.items():
            fam_kana, giv_kana = reading.split(" ")
            if TSU_KANJI & set(fam):
                dzu = fam_kana.replace("ず", "づ")
                if dzu in family.get(fam, ()):
                    fam_kana = dzu
            moved[fam_kana + " " + giv_kana] += weight
        person_readings[key] = moved

    def ranked(counter):
        return [r for r, _ in sorted(counter.items(), key=lambda kv: (-kv[1], kv[0]))]

    out = sys.stdout
    out.write("# Proper names for the name-aware forms and readings. Generated by\n")
    out.write("# tools/make_proper_names.py from enamdict and kanjidic (EDRDG, CC BY-SA 3.0,\n")
    out.write("# licences/EDRDG.txt); this data keeps that licence. Do not edit.\n")
    out.write("=person\n")
    for key in sorted(person_readings):
        out.write("%s\t%s\n" % (key, ",".join(ranked(person_readings[key])[:KEEP_READINGS])))
    for section, table in (("family", family), ("given", given)):
        out.write("=%s\n" % section)
        for key in sorted(table):
            counter = table[key]
            out.write("%s\t%d\t%s\n" % (key, max(1, entries[(section, key)]),
                                        ",".join(ranked(counter)[:KEEP_READINGS])))
    out.write("=nanori\n")
    for key in sorted(nanori):
        out.write("%s\t%s\n" % (key, ",".join(nanori[key])))
    out.write("=variants\n")
    for key in sorted(variants):
        out.write("%s\t%s\n" % (key, "".join(variants[key])))
    uses = collections.Counter(c for table in (family, given) for key in table for c in set(key))
    out.write("=uses\n")
    for key in sorted(uses):
        out.write("%s\t%d\n" % (key, uses[key]))


if __name__ == "__main__":
    main()
