#!/usr/bin/env python3
"""Generates src/builtin/chinese_names_data.cpp: per-kanji on-readings for Chinese names and the
Chinese family-name list, in the forms a converted text holds.

Sources (Debian packages):
  unicode-data  /usr/share/unicode/Unihan_Readings.txt.bz2 (kJapaneseOn), Unicode licence
  mecab-ipadic  /usr/share/mecab/dic/ipadic/*.csv (EUC-JP), IPAdic licence: used only to count
                which on-reading a kanji takes in two-kanji words, to pick among Unihan's
  opencc        s2t and t2jp, to write each family name in traditional and Japanese forms
Hand-written inputs: tools/data/chinese_family_names.txt, tools/data/chinese_name_readings.txt.

Usage: python3 tools/make_chinese_names.py > src/builtin/chinese_names_data.cpp
"""
import bz2
import collections
import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UNIHAN = "/usr/share/unicode/Unihan_Readings.txt.bz2"
IPADIC = "/usr/share/mecab/dic/ipadic"

# Hepburn syllables as Unihan writes on-readings, longest first when parsing.
ROMAJI = {
    "kya": "きゃ", "kyu": "きゅ", "kyo": "きょ", "sha": "しゃ", "shu": "しゅ", "sho": "しょ",
    "cha": "ちゃ", "chu": "ちゅ", "cho": "ちょ", "nya": "にゃ", "nyu": "にゅ", "nyo": "にょ",
    "hya": "ひゃ", "hyu": "ひゅ", "hyo": "ひょ", "mya": "みゃ", "myu": "みゅ", "myo": "みょ",
    "rya": "りゃ", "ryu": "りゅ", "ryo": "りょ", "gya": "ぎゃ", "gyu": "ぎゅ", "gyo": "ぎょ",
    "bya": "びゃ", "byu": "びゅ", "byo": "びょ", "pya": "ぴゃ", "pyu": "ぴゅ", "pyo": "ぴょ",
    "shi": "し", "chi": "ち", "tsu": "つ", "dzu": "づ",
    "ja": "じゃ", "ju": "じゅ", "jo": "じょ", "ji": "じ", "fu": "ふ",
    "ka": "か", "ki": "き", "ku": "く", "ke": "け", "ko": "こ",
    "sa": "さ", "su": "す", "se": "せ", "so": "そ",
    "ta": "た", "te": "て", "to": "と",
    "na": "な", "ni": "に", "nu": "ぬ", "ne": "ね", "no": "の",
    "ha": "は", "hi": "ひ", "he": "へ", "ho": "ほ",
    "ma": "ま", "mi": "み", "mu": "む", "me": "め", "mo": "も",
    "ya": "や", "yu": "ゆ", "yo": "よ",
    "ra": "ら", "ri": "り", "ru": "る", "re": "れ", "ro": "ろ",
    "wa": "わ", "wo": "を",
    "ga": "が", "gi": "ぎ", "gu": "ぐ", "ge": "げ", "go": "ご",
    "za": "ざ", "zu": "ず", "ze": "ぜ", "zo": "ぞ",
    "da": "だ", "di": "ぢ", "du": "づ", "de": "で", "do": "ど",
    "ba": "ば", "bi": "び", "bu": "ぶ", "be": "べ", "bo": "ぼ",
    "pa": "ぱ", "pi": "ぴ", "pu": "ぷ", "pe": "ぺ", "po": "ぽ",
    "a": "あ", "i": "い", "u": "う", "e": "え", "o": "お", "n": "ん",
}
ROMAJI_KEYS = sorted(ROMAJI, key=len, reverse=True)


def romaji_to_hiragana(word):
    word, out = word.lower(), ""
    while word:
        for key in ROMAJI_KEYS:
            if word.startswith(key):
                out += ROMAJI[key]
                word = word[len(key):]
                break
        else:
            return None
    return out


def to_hiragana(katakana):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in katakana)


def in_cp932(text):
    try:
        text.encode("cp932")
        return True
    except UnicodeEncodeError:
        return False


def is_kanji(c):
    return "\u3400" <= c <= "\u9fff" or "\uf900" <= c <= "\ufaff"


def unihan_on_readings():
    readings = {}
    with bz2.open(UNIHAN, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "\tkJapaneseOn\t" not in line:
                continue
            code, _, value = line.rstrip("\n").split("\t")
            char = chr(int(code[2:], 16))
            if not in_cp932(char):
                continue
            # "KAHU" and the like spell the old kana usage (かふ for こう): not a reading now.
            words = [w for w in value.split() if "HU" not in w[1:]] or value.split()
            kana = [romaji_to_hiragana(w) for w in words]
            kana = [k for k in kana if k]
            if kana:
                readings[char] = list(dict.fromkeys(kana))
    return readings


def geminated(reading):
    # The clipped form a reading takes before a voiceless consonant: 学 がく in 学校 がっこう.
    if len(reading) >= 2 and reading[-1] in "つくちき":
        return reading[:-1] + "っ"
    return None


def compound_counts(on):
    """How often each on-reading of a kanji is the one used in IPAdic's two-kanji words."""
    counts = collections.defaultdict(collections.Counter)
    seen = set()
    for path in sorted(glob.glob(os.path.join(IPADIC, "*.csv"))):
        with open(path, encoding="euc_jp", errors="replace") as f:
            for line in f:
                fields = line.rstrip("\n").split(",")
                if len(fields) < 12:
                    continue
                surface, reading = fields[0], to_hiragana(fields[11])
                if len(surface) != 2 or (surface, reading) in seen:
                    continue
                seen.add((surface, reading))
                first, second = surface
                if first not in on or second not in on:
                    continue
                for a in on[first]:
                    for b in on[second]:
                        if reading == a + b or (geminated(a) and reading == geminated(a) + b):
                            counts[first][a] += 1
                            counts[second][b] += 1
    return counts


def read_lines(name):
    with open(os.path.join(HERE, "data", name), encoding="utf-8") as f:
        return [l.strip() for l in f if l.strip() and not l.startswith("#")]


def opencc(config, lines):
    result = subprocess.run(["opencc", "-c", config], input="\n".join(lines) + "\n",
                            capture_output=True, text=True, check=True)
    return result.stdout.rstrip("\n").split("\n")


def main():
    on = unihan_on_readings()
    counts = compound_counts(on)
    chosen = {}
    for char, readings in on.items():
        # Most used in compounds; a tie goes to the order Unihan lists them in.
        chosen[char] = max(readings, key=lambda r: (counts[char][r], -readings.index(r)))
    overrides = 0
    for line in read_lines("chinese_name_readings.txt"):
        chars, reading = line.split()
        for char in set(chars) | set(opencc("s2t", [chars])[0]) | set(opencc("jp2t", [chars])[0]):
            if in_cp932(char):
                chosen[char] = reading
                overrides += 1

    simplified = list(dict.fromkeys(read_lines("chinese_family_names.txt")))
    traditional = opencc("s2t", simplified)
    japanese = opencc("t2jp", traditional)
    families = []
    for name in simplified + traditional + japanese:
        if in_cp932(name) and all(is_kanji(c) for c in name) and name not in families:
            families.append(name)

    out = sys.stdout
    out.write("// Generated by tools/make_chinese_names.py: on-readings of kanji for Chinese names and\n")
    out.write("// Chinese family names. Do not edit; run the script again.\n")
    out.write("// Sources: Unihan kJapaneseOn (Debian unicode-data, Unicode licence, below), the choice\n")
    out.write("// among them by use in IPAdic two-kanji words (Debian mecab-ipadic, IPAdic licence, see\n")
    out.write("// tools/data/IPADIC-LICENSE), hand-written choices in tools/data/chinese_name_readings.txt\n")
    out.write(f"// ({overrides} characters), family names from tools/data/chinese_family_names.txt with\n")
    out.write("// their OpenCC s2t / t2jp forms.\n")
    out.write("// Command: python3 tools/make_chinese_names.py > src/builtin/chinese_names_data.cpp\n//\n")
    with open(os.path.join(HERE, "data", "UNICODE-LICENSE"), encoding="utf-8") as f:
        for line in f:
            out.write("// " + line.rstrip() + "\n" if line.strip() else "//\n")
    out.write('#include "builtin/chinese_names_data.h"\n\nnamespace zuvikan {\n\n')
    out.write("// One kanji and its reading a line.\n")
    out.write("const char kChineseOnReadings[] =\n")
    line = ""
    for char in sorted(chosen):
        entry = f"{char}{chosen[char]}\\n"
        if len(line) + len(entry) > 60:
            out.write(f'    "{line}"\n')
            line = ""
        line += entry
    out.write(f'    "{line}";\n\n')
    out.write("// One family name a line.\n")
    out.write("const char kChineseFamilyNames[] =\n")
    line = ""
    for name in families:
        entry = f"{name}\\n"
        if len(line) + len(entry) > 60:
            out.write(f'    "{line}"\n')
            line = ""
        line += entry
    out.write(f'    "{line}";\n\n}}  // namespace zuvikan\n')


if __name__ == "__main__":
    main()
