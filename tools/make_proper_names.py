#!/usr/bin/env python3
"""Generates src/builtin/proper_names.txt, the proper-names dictionary (how Japanese write and
read names).

Sources (Debian packages, read where Debian installs them), both from the EDRDG under the
Creative Commons Attribution-ShareAlike Licence (V3.0); the data made from them keeps it:
  enamdict  /usr/share/edict/enamdict (EUC-JP)   Japanese proper names
  kanjidic  /usr/share/edict/kanjidic (EUC-JP)   per-kanji readings, name readings (T1)

Run from the repository root:  python3 tools/make_proper_names.py > src/builtin/proper_names.txt

Only entries whose every character is a kanji that code page 932 holds are kept. The file has
four sections, each opened by an "=name" line and sorted by key in code point order (UTF-8 byte
order), so the program searches them in place:
  person  historical persons (enamdict "h"): family SPACE given TAB readings; a reading is the
          family's kana SPACE the given name's kana, readings joined by ",", most attested first.
          The split is where an attested family-name reading ends.
  family  family names (enamdict "s"): name TAB weight TAB readings, most common first
  given   given names (enamdict "g", "m", "f"): likewise; unclassified names ("u") enter
          either table only as parts of a person
  nanori  kanjidic's name readings (名乗り) per kanji: kanji TAB readings
enamdict marks no frequency, so a reading's weight is how often it is attested: once for its
own entry, twice more when the entry is also a place name (common surnames are), and three
times for each historical person whose name it reads; the weight of a name is its best
reading's. All readings are hiragana.
"""

import collections
import sys

ENAMDICT = "/usr/share/edict/enamdict"
KANJIDIC = "/usr/share/edict/kanjidic"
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


def split_person(key, reading, family, given):
    """(family kanji, given kanji, family kana, given kana) or None: the split where an attested
    family reading ends, preferring one whose rest is an attested reading of the given name."""
    best = None
    for k in range(1, len(key)):
        fam, giv = key[:k], key[k:]
        for fam_kana in family.get(fam, ()):
            if not reading.startswith(fam_kana) or len(fam_kana) >= len(reading):
                continue
            giv_kana = reading[len(fam_kana):]
            score = (2 if giv_kana in given.get(giv, ()) else (1 if giv in given else 0),
                     family.get(fam, {}).get(fam_kana, 0), -abs(k - 2), fam_kana)
            if best is None or score > best[0]:
                best = (score, fam, giv, fam_kana, giv_kana)
    return None if best is None else best[1:]


def main():
    family = collections.defaultdict(collections.Counter)
    given = collections.defaultdict(collections.Counter)
    unclassified = collections.defaultdict(set)
    persons = []
    for key, reading, tags in enamdict_entries():
        bonus = PLACE_WEIGHT if "p" in tags else 0
        if "s" in tags:
            family[key][reading] += 1 + bonus
        if tags & {"g", "m", "f"}:
            given[key][reading] += 1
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

    nanori = {}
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
            out.write("%s\t%d\t%s\n" % (key, max(counter.values()),
                                        ",".join(ranked(counter)[:KEEP_READINGS])))
    out.write("=nanori\n")
    for key in sorted(nanori):
        out.write("%s\t%s\n" % (key, ",".join(nanori[key])))


if __name__ == "__main__":
    main()
