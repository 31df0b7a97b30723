#!/usr/bin/env python3
"""Generates src/builtin/proper_names.txt, the proper-names dictionary (how Japanese write and
read names).

Sources (Debian packages, read where Debian installs them), both from the EDRDG under the
Creative Commons Attribution-ShareAlike Licence (V3.0); the data made from them keeps it:
  enamdict  /usr/share/edict/enamdict (EUC-JP)   Japanese proper names
  kanjidic  /usr/share/edict/kanjidic (EUC-JP)   per-kanji readings, name readings (T1)
It also reads the order of IPAdic's name readings from src/builtin/name_readings.txt (made by
tools/make_name_readings.py), to rank readings; none of IPAdic's data is copied.

Run from the repository root:  python3 tools/make_proper_names.py > src/builtin/proper_names.txt

Only entries whose every character is a kanji that code page 932 holds are kept. The file has
these sections, each opened by an "=name" line and sorted by key in code point order (UTF-8 byte
order), so the program searches them in place:
  person  historical persons (enamdict "h"): family SPACE given TAB readings; a reading is the
          family's kana SPACE the given name's kana, readings joined by ",", most attested first.
          The split is where an attested family-name reading ends.
  family  family names (enamdict "s"): name TAB weight TAB readings, most common first
  given   given names (enamdict "g", "m", "f", and the unclassified person names "u", most of
          which are given names): likewise; the weight is followed by "k" when the first reading
          is made of the kanji's kun- and name readings alone (a Japanese given name)
  positions  per kanji, the kun- or name reading that two-kanji given names (their first
          reading, where it cuts one way into its kanji's) most read it by in first and in last
          place: kanji TAB first TAB last (either may be empty)
  nanori  kanjidic's name readings (名乗り) per kanji: kanji TAB readings
  variants  kanjidic's JIS cross-references (XJ0, XJ1, XJ2) between two kanji code page 932
          holds, and the reviewed pairs of tools/data/name_variant_links.tsv, both ways: kanji
          TAB its variants
  uses    per kanji, how many family and given names hold it: kanji TAB count (which of two
          forms of one kanji names today write more)
enamdict marks no frequency, so a reading's rank is weighed from what the installed data attest:
  - entries: once for its own entry, twice more when the entry is also a place name (common
    surnames are), three times for each historical person whose name it reads; for a given
    name, female ("f") and unclassified ("u") entries weigh half, a person born since Meiji or
    undated (most are of today) like one entry, and a family-name entry of the same kanji read
    by kun- and name readings alone (宗治 むねはる) like half of one;
  - how the reading is made of its kanji's kanjidic readings (kun- and name readings before
    on-readings, with rendaku and a small つ between kanji), and IPAdic's order of the name;
  - for a family name, the readings of its persons dated before Meiji come first;
  - for a given name, a reading that cannot be made of its kanji's readings comes after those
    that can, unless a person with life dates bears it; between kun-readings of two kanji, the
    one that reads each kanji as two-kanji given names most read it in that place gains;
  - a person's entries with life dates weigh double; an entry whose kana its own romaji
    contradicts takes the attested reading the romaji spells (平賀源内 ひらか, "Hiraga"); an
    undated person takes the family reading its dated kin agree on, and a part's own first
    reading where the person's differs from it only in voicing or in a long o's spelling
    (遠山景元 とおやま, not "Touyama"); ties go to the reading the family's persons and the
    given name's entries most attest.
The weight of a name, which decides between its written forms, counts its own entries once (a
place twice more), and for a family name its persons too (the family writes 龍造寺, not 竜造寺);
a given name's persons do not count: they are often written in old forms (寺沢廣高), which would
outweigh the modern forms of every name they share a part with. All readings are hiragana.
"""

import collections
import os
import re
import sys
import unicodedata

ENAMDICT = "/usr/share/edict/enamdict"
KANJIDIC = "/usr/share/edict/kanjidic"
FIXES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "person_reading_fixes.tsv")
VARIANT_LINKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data",
                             "name_variant_links.tsv")
KEEP_READINGS = 6
PERSON_WEIGHT = 3
PLACE_WEIGHT = 2
NAME_READINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "builtin",
                             "name_readings.txt")
# How much an entry of each kind says that a given name reads so: female names (enamdict "f")
# and unclassified ones ("u", often a scholar's on-reading of a warrior's name, 幸盛 こうせい)
# weigh less than given names.
GIVEN_TAG_WEIGHT = {"g": 1.0, "m": 1.0, "f": 0.5, "u": 0.5}
DATED_WEIGHT = 1
# How much a family-name entry of the same kanji says of a given name's reading.
SURNAME_AS_GIVEN_WEIGHT = 0.5
# A person born since Meiji attests how a name is read today, not how a general's was.
MODERN_YEAR = 1868
MODERN_PERSON_WEIGHT = 1
BIRTH_YEAR = re.compile(r"\((\d{4})")
# Between readings of a name, by how the reading is made of its kanji's readings: names are
# mostly read by kun- and name readings (幸盛 ゆきもり, not こうせい).
COMPOSED_WEIGHT = {"kun": 1.2, "mixed": 0.3, "on": 0.0, None: -0.3}
# IPAdic's order of a name's readings (lowest cost first), which knows which are in use.
IPADIC_WEIGHT = 0.5
# Between a given name's kun-readings, for each kanji read as two-kanji given names most read it
# in that place (信教 のぶのり: 教 last is mostly のり).
PLACE_READING_WEIGHT = 0.3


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
    """(kanji, reading, set of tags, gloss) for each entry with a kanji key and a kana reading."""
    for line in read_lines(ENAMDICT):
        if " [" not in line or "/(" not in line:
            continue
        key, rest = line.split(" [", 1)
        reading, rest = rest.split("]", 1)
        tags, gloss = rest.split("/(", 1)[1].split(")", 1)
        reading = kata_to_hira(reading)
        if sjis_holds(key) and is_kana(reading):
            yield key, reading, set(tags.split(",")), gloss.strip(" /")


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


# A person's gloss with the particle as a word of its own: "Watanabe No Tsuna (953-1025)".
NO_GLOSS = re.compile(r"(\S+) no ([^ (,;/]+)", re.IGNORECASE)


def without_glossed_no(gloss, fam_kana, giv_kana):
    """The split reading without the "の" that the gloss writes as a word between the parts
    (渡辺綱 わたなべ のつな, "Watanabe No Tsuna"); a given name that starts so keeps it ("Taira no
    Noritsune")."""
    match = NO_GLOSS.match(gloss)
    if not match:
        return fam_kana, giv_kana
    def spells(kana, word):
        return plain_romaji(romanised(kana)) == plain_romaji(word)
    family_word, given_word = match.groups()
    if fam_kana.endswith("の") and not spells(fam_kana, family_word) and spells(
            fam_kana[:-1], family_word):
        fam_kana = fam_kana[:-1]
    if giv_kana.startswith("の") and not spells(giv_kana, given_word) and spells(
            giv_kana[1:], given_word):
        giv_kana = giv_kana[1:]
    return fam_kana, giv_kana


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


# Hepburn romanisation of the kana, to compare a person's reading with the gloss's romaji.
ROMAJI = dict(zip(
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわゐゑをん"
    "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉー",
    ("a i u e o ka ki ku ke ko sa shi su se so ta chi tsu te to na ni nu ne no ha hi fu he ho "
     "ma mi mu me mo ya yu yo ra ri ru re ro wa i e o n ga gi gu ge go za ji zu ze zo da ji zu de "
     "do ba bi bu be bo pa pi pu pe po a i u e o -").split()))
SMALL_Y = {"ゃ": "ya", "ゅ": "yu", "ょ": "yo"}


def romanised(kana):
    out, i, double = "", 0, False
    while i < len(kana):
        if kana[i] == "っ":
            double, i = True, i + 1
            continue
        r = ROMAJI.get(kana[i], "?")
        if i + 1 < len(kana) and kana[i + 1] in SMALL_Y:
            y = SMALL_Y[kana[i + 1]]
            r = r[:-1] + (y[1:] if r in ("shi", "chi", "ji") else y)
            i += 1
        out += (r[0] if double else "") + r
        double, i = False, i + 1
    return out


def plain_romaji(text):
    """Romaji as spellings differ least: no macrons, long vowels or apostrophes (Hōjō, Houjou
    and Hojo are one)."""
    t = "".join(c for c in unicodedata.normalize("NFKD", text.lower()) if "a" <= c <= "z")
    t = t.replace("dzu", "zu").replace("du", "zu").replace("dji", "ji").replace("tch", "cch")
    t = re.sub(r"m(?=[bp])", "n", t)
    return t.replace("ou", "o").replace("oo", "o").replace("uu", "u").replace("oh", "o")


def gloss_words(gloss):
    """The first two words of a person's gloss ("Hojo Yasutoki (1183-1242)"), plain."""
    words = re.split(r"[ (,;/]+", gloss)
    return [plain_romaji(w) for w in words[:2]] if len(words) >= 2 else []


def as_glossed(gloss, fam, giv, fam_kana, giv_kana, family, given):
    """The split reading as the gloss spells it: where the entry's kana and its own romaji
    disagree (平賀源内 ひらか, "Hiraga Gennai"), the attested reading of each part that the romaji
    spells, when there is one; otherwise the entry's kana."""
    words = gloss_words(gloss)
    if len(words) != 2:
        return fam_kana, giv_kana
    out = []
    for word, kana, table in ((words[0], fam_kana, family.get(fam, {})),
                              (words[1], giv_kana, given.get(giv, {}))):
        if plain_romaji(romanised(kana)) != word:
            spelt = [r for r in table if plain_romaji(romanised(r)) == word]
            if len(spelt) != 1:
                return fam_kana, giv_kana
            kana = spelt[0]
        out.append(kana)
    return out[0], out[1]


# A year in the gloss: "(1458.12.25-1541.10.31)", "(?-802)", "(1728?-1779)".
LIFE_DATES = re.compile(r"\((?:c\. ?)?\??\d{3,4}|\(\?-\d{3,4}")


VOICED = dict(zip("かきくけこさしすせそたちつてとはひふへほ", "がぎぐげござじずぜぞだぢづでどばびぶべぼ"))


def same_but_spelling(a, b):
    """Whether two readings differ only where romaji loses the difference: one kana's voicing
    (さわ ざわ) or a long o written う or お (とうやま とおやま)."""
    if a == b or len(a) != len(b):
        return False
    unvoiced = {v: k for k, v in VOICED.items()}
    differing = [(x, y) for x, y in zip(a, b) if x != y]
    if len(differing) != 1:
        return False
    x, y = differing[0]
    return unvoiced.get(x) == y or unvoiced.get(y) == x or {x, y} == {"う", "お"}


def kanji_readings_of(fields):
    """A kanjidic line's readings of its kanji, each "on" or "kun" (name readings count as kun):
    katakana are on-readings; a kun-reading stands also without its okurigana."""
    out = {}
    nanori = False
    for field in fields[1:]:
        if field == "T1":
            nanori = True
            continue
        if field.startswith("T") or field.startswith("{"):
            break
        plain = field.strip("-")
        if not plain:
            continue
        if not nanori and all(0x30A1 <= ord(c) <= 0x30F6 or c == "ー" for c in plain):
            out.setdefault(kata_to_hira(plain), "on")
        elif is_kana(plain.replace(".", "")):
            for r in {plain.replace(".", ""), plain.split(".")[0]}:
                out[r] = "kun"
    return out


def composed_kind(name, reading, readings):
    """How the reading is made of its kanji's readings: "kun" when of kun- and name readings
    alone, "on" when of on-readings alone, "mixed", or None when it cannot be cut into them.
    Later kanji may take the voiced first kana (rendaku), earlier ones end in a small つ."""
    best = {}

    def kinds(i, j):
        if (i, j) in best:
            return best[(i, j)]
        if i == len(name):
            return {frozenset()} if j == len(reading) else set()
        c = name[i] if name[i] != "々" or i == 0 else name[i - 1]
        out = set()
        for r, kind in readings.get(c, {}).items():
            forms = {r}
            if i > 0 and r[0] in VOICED:
                forms.add(VOICED[r[0]] + r[1:])
            if i + 1 < len(name) and len(r) > 1 and r[-1] in "つくちき":
                forms |= {f[:-1] + "っ" for f in list(forms)}
            for f in forms:
                if reading.startswith(f, j):
                    out |= {k | {kind} for k in kinds(i + 1, j + len(f))}
        best[(i, j)] = out
        return out

    found = kinds(0, 0)
    for want in ({"kun"}, {"on", "kun"}, {"on"}):
        if frozenset(want) in found:
            return "mixed" if len(want) == 2 else next(iter(want))
    return None


def kun_pieces(name, reading, readings):
    """The kun- or name readings (as kanjidic writes them) that make the reading, one per kanji,
    where there is exactly one such cut (later kanji may take the voiced first kana); else None."""
    cuts = []

    def cut(i, j, pieces):
        if len(cuts) > 1:
            return
        if i == len(name):
            if j == len(reading):
                cuts.append(list(pieces))
            return
        for r, kind in readings.get(name[i], {}).items():
            if kind != "kun":
                continue
            forms = {r} | ({VOICED[r[0]] + r[1:]} if i > 0 and r[0] in VOICED else set())
            for f in forms:
                if reading.startswith(f, j):
                    cut(i + 1, j + len(f), pieces + [r])

    cut(0, 0, [])
    return cuts[0] if len(cuts) == 1 else None


def ipadic_readings():
    """IPAdic's readings of family and given names, lowest cost first, as the built-in name
    reader's data holds them: {("family" or "given", name): [readings]}."""
    out = {}
    section = None
    with open(NAME_READINGS, encoding="utf-8") as f:
        for line in f:
            if line.startswith("="):
                section = line[1:].strip()
            elif section in ("family", "given") and "\t" in line:
                key, readings = line.rstrip("\n").split("\t", 1)
                out[(section, key)] = readings.split(" ")
    return out


def main():
    kanji_readings = {}
    for line in read_lines(KANJIDIC):
        fields = line.split(" ")
        if len(fields[0]) == 1:
            kanji_readings[fields[0]] = kanji_readings_of(fields)
    family = collections.defaultdict(collections.Counter)
    given = collections.defaultdict(collections.Counter)
    unclassified = collections.defaultdict(dict)  # readings in file order
    entries = collections.Counter()  # (section, name) -> its own entries' weight
    persons = []
    # Readings of given names as the entries' kinds weigh them, to rank them.
    given_rank = collections.defaultdict(collections.Counter)
    # The readings of family names as enamdict's own entries give them, persons aside.
    surname_readings = collections.defaultdict(set)
    for key, reading, tags, gloss in enamdict_entries():
        bonus = PLACE_WEIGHT if "p" in tags else 0
        if "s" in tags:
            surname_readings[key].add(reading)
            family[key][reading] += 1 + bonus
            entries[("family", key)] += 1 + bonus
        if tags & {"g", "m", "f"}:
            given[key][reading] += 1
            given_rank[key][reading] += max(GIVEN_TAG_WEIGHT.get(t, 0) for t in tags)
            entries[("given", key)] += 1
        if "u" in tags:
            unclassified[key][reading] = True
        if "h" in tags and len(key) >= 2:
            persons.append((key, reading, gloss))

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
    # How many persons of each family read it so: the family's own reading, where names of
    # the same kanji read otherwise.
    lineage = collections.defaultdict(collections.Counter)
    # The family readings of persons dated before Meiji: how the family read its name then.
    historical = collections.defaultdict(collections.Counter)
    dated_split = []
    # The given-name readings that a person with life dates bears.
    dated_given = collections.defaultdict(set)
    for key, reading, gloss in persons:
        split = split_person(key, reading, family_or_any, given_or_any)
        if split is None:
            continue
        fam, giv, fam_kana, giv_kana = split
        fam_kana, giv_kana = without_glossed_no(gloss, fam_kana, giv_kana)
        fam_kana, giv_kana = as_glossed(gloss, fam, giv, fam_kana, giv_kana, family_or_any,
                                        given_or_any)
        # An entry with the person's dates comes from a biography, and is most often right.
        weight = 1 + (DATED_WEIGHT if LIFE_DATES.search(gloss) else 0)
        if weight > 1:
            dated_given[giv].add(giv_kana)
        lineage[fam][fam_kana] += 1
        family[fam][fam_kana] += PERSON_WEIGHT
        given[giv][giv_kana] += PERSON_WEIGHT
        born = BIRTH_YEAR.search(gloss)
        modern = born is not None and int(born.group(1)) >= MODERN_YEAR
        if born is not None and not modern:
            historical[fam][fam_kana] += 1
        dated_split.append((fam, giv, fam_kana, giv_kana, weight, born is not None))
        # Undated persons are mostly of today too: only a person dated before Meiji shows how a
        # general's name was read (小堀宗実 そうじつ, undated, is a tea master of today).
        given_rank[giv][giv_kana] += (PERSON_WEIGHT if weight > 1 and not modern
                                      else MODERN_PERSON_WEIGHT)
        entries[("family", fam)] += PERSON_WEIGHT

    # An undated person takes the family reading of the family's dated persons, where those
    # agree (尼子: one entry with dates reads あまご, the others あまこ).
    dated_persons = set()
    for fam, giv, fam_kana, giv_kana, weight, dated in dated_split:
        if not dated and len(historical.get(fam, ())) == 1:
            fam_kana = next(iter(historical[fam]))
        person_readings[fam + " " + giv][fam_kana + " " + giv_kana] += weight
        if weight > 1:
            dated_persons.add(fam + " " + giv)

    # Most unclassified names are given names of persons (顕如, 頼通); they count as given names.
    for key, readings in unclassified.items():
        for reading in readings:
            given[key][reading] += 1
            given_rank[key][reading] += GIVEN_TAG_WEIGHT["u"]
            entries[("given", key)] += 1

    # A family name written as a given name is often a warrior's given name become a house's
    # (宗実 むねざね, 盛清 もりきよ): its readings made of kun- and name readings attest the given
    # name's too.
    for key in list(given):
        if len(key) < 2:
            continue
        for reading in surname_readings.get(key, ()):
            if composed_kind(key, reading, kanji_readings) == "kun":
                given[key][reading] += 0
                given_rank[key][reading] += SURNAME_AS_GIVEN_WEIGHT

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
            dated_persons.add(fam + " " + giv)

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

    for table in (lineage, historical):
        for key, counter in list(table.items()):
            table[key] = prefer_dzu(key, counter, family.get(key, {}))
    ipadic = ipadic_readings()

    def evidence(section, key, reading):
        """What speaks for a reading beside the count of its entries."""
        score = COMPOSED_WEIGHT[composed_kind(key, reading, kanji_readings)]
        ranks = ipadic.get((section, key), [])
        if reading in ranks:
            score += IPADIC_WEIGHT / (1 + ranks.index(reading))
        return score

    def japanese_mark(section, key, readings):
        """"k" after a given name's weight when its first reading is made of its kanji's kun-
        and name readings alone: a Japanese given name (忠崇 ただたか), even behind a family name
        that China shares (林)."""
        if section != "given" or len(key) < 2 or not readings:
            return ""
        return "k" if composed_kind(key, readings[0], kanji_readings) == "kun" else ""

    def share(counter, reading):
        total = sum(counter.values())
        return counter.get(reading, 0) / total if total else 0

    def person_evidence(key, reading):
        fam, giv = key.split(" ")
        fam_kana, giv_kana = reading.split(" ")
        return (share(lineage.get(fam, {}), fam_kana) + share(given_rank.get(giv, {}), giv_kana)
                + evidence("family", fam, fam_kana) + evidence("given", giv, giv_kana))

    def ranked(counter, tie_break=lambda r: 0):
        return [r for r, _ in sorted(counter.items(), key=lambda kv: (-kv[1], -tie_break(kv[0]), kv[0]))]

    place_readings = {}  # (place, kanji) -> the kun-reading given names most read it by there

    def place_evidence(key, reading):
        """What the places of its kanji say for a two-kanji given name's kun-reading."""
        if len(key) != 2 or not place_readings:
            return 0
        pieces = kun_pieces(key, reading, kanji_readings)
        if not pieces:
            return 0
        return PLACE_READING_WEIGHT * sum(place_readings.get((place, key[place])) == pieces[place]
                                      for place in (0, 1))

    def ranked_by_evidence(section, key, counter):
        scored = {r: w + evidence(section, key, r) for r, w in counter.items()}
        if section == "given" and scored:
            # Between kun-readings only: an art name read by on-readings keeps them (大雅 たいが).
            top = max(scored, key=lambda r: (scored[r], r))
            if composed_kind(key, top, kanji_readings) == "kun":
                scored = {r: v + place_evidence(key, r) for r, v in scored.items()}
        if section == "given":
            # A reading that cannot be made of the kanji's readings is one entry's oddity
            # (愛季 としすえ) unless a person with life dates bore it: the readings that can be
            # made come first.
            def odd(r):
                return composed_kind(key, r, kanji_readings) is None and r not in dated_given[key]
            return [r for r in ranked(scored) if not odd(r)] + [r for r in ranked(scored) if odd(r)]
        if section == "family" and key in historical:
            # How the family read its name before Meiji decides; the tool types generals' names.
            return ranked(historical[key], lambda r: scored.get(r, 0)) + [
                r for r in ranked(scored) if r not in historical[key]]
        return ranked(scored)

    # How two-kanji given names read each kanji in each place, from their first readings as
    # ranked without it.
    first_pass = (collections.defaultdict(collections.Counter),
                  collections.defaultdict(collections.Counter))
    for key in given:
        readings = ranked_by_evidence("given", key, given_rank[key]) if len(key) == 2 else []
        pieces = kun_pieces(key, readings[0], kanji_readings) if readings else None
        for place in (0, 1) if pieces else ():
            first_pass[place][key[place]][pieces[place]] += 1
    for place in (0, 1):
        for kanji, counter in first_pass[place].items():
            place_readings[(place, kanji)] = ranked(counter)[0]
    out = sys.stdout
    out.write("# Proper names for the name-aware forms and readings. Generated by\n")
    out.write("# tools/make_proper_names.py from enamdict and kanjidic (EDRDG, CC BY-SA 3.0,\n")
    out.write("# licences/EDRDG.txt); this data keeps that licence. Do not edit.\n")
    out.write("=person\n")
    first_readings = {}

    def first_reading(section, key):
        if (section, key) not in first_readings:
            table = family if section == "family" else given_rank
            readings = ranked_by_evidence(section, key, table[key]) if key in table else []
            first_readings[(section, key)] = readings[0] if readings else None
        return first_readings[(section, key)]

    def respelt(key, reading):
        parts = []
        for section, name, kana in zip(("family", "given"), key.split(" "), reading.split(" ")):
            first = first_reading(section, name)
            parts.append(first if first and same_but_spelling(first, kana) else kana)
        return " ".join(parts)

    for key in sorted(person_readings):
        readings = ranked(person_readings[key], lambda r: person_evidence(key, r))
        if key not in dated_persons:
            # An undated entry spells a part as the romaji it came from may (Touyama, Yanagizawa):
            # where the part's own first reading differs from it only in voicing or in the
            # spelling of a long o, that reading is meant (遠山景元 とおやま, 柳沢吉保 やなぎさわ).
            readings = list(dict.fromkeys(respelt(key, r) for r in readings))
        out.write("%s\t%s\n" % (key, ",".join(readings[:KEEP_READINGS])))
    # Per kanji, the kun- or name reading two-kanji given names read it by first and last.
    positions = (collections.defaultdict(collections.Counter),
                 collections.defaultdict(collections.Counter))
    for section, table, rank in (("family", family, family), ("given", given, given_rank)):
        out.write("=%s\n" % section)
        for key in sorted(table):
            readings = ranked_by_evidence(section, key, rank[key])
            out.write("%s\t%d%s\t%s\n" % (key, max(1, entries[(section, key)]),
                                          japanese_mark(section, key, readings),
                                          ",".join(readings[:KEEP_READINGS])))
            pieces = kun_pieces(key, readings[0], kanji_readings) if (
                section == "given" and len(key) == 2 and readings) else None
            if pieces:
                for place in (0, 1):
                    positions[place][key[place]][pieces[place]] += 1
    out.write("=positions\n")
    for key in sorted(set(positions[0]) | set(positions[1])):
        first, last = (ranked(positions[place].get(key, {}))[:1] for place in (0, 1))
        out.write("%s\t%s\t%s\n" % (key, "".join(first), "".join(last)))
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
