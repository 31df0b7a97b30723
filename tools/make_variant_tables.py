#!/usr/bin/env python3
"""Builds the reviewed variant tables (src/builtin/variant_data.cpp) from OpenCC and Unihan.

Sources (Debian packages): OpenCC's Japanese variant data and its tables of forms of one
character (libopencc-data, Apache-2.0: JPVariants, JPShinjitaiCharacters, STCharacters,
TSCharacters, TWVariants, HKVariants and their Rev tables), Unihan's kZVariant,
kSemanticVariant, kTraditionalVariant and kSimplifiedVariant links (unicode-data, Unicode
licence: Unihan_Variants.txt.bz2) and kanjidic's JIS cross-references between variants (EDRDG,
CC BY-SA 3.0: /usr/share/edict/kanjidic); and pairs of our own that none of them links
(tools/variants/own_links.tsv). A further variant may also be two such links in a row, each
from one character to another form of it, e.g. 硷 to its traditional form 鹼, then to 鹼's
Japanese form 鹸.

Every link whose target code page 932 holds (JIS X 0208, for a character that code page 932
holds only in an extension) is a candidate; it reaches the table only when
tools/variants/review.tsv keeps it. A candidate without a verdict, or a verdict for a link that is
no longer a candidate, stops the run, so new source data cannot slip in unreviewed.

Run: python3 tools/make_variant_tables.py   (writes tools/variants/candidates.tsv and the table)
"""
import bz2
import collections
import os
import sys

from opencc_dump import opencc_entries

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UNIHAN = '/usr/share/unicode/Unihan_Variants.txt.bz2'
KANJIDIC = '/usr/share/edict/kanjidic'
OWN_LINKS = os.path.join(ROOT, 'tools/variants/own_links.tsv')
REVIEW = os.path.join(ROOT, 'tools/variants/review.tsv')
CANDIDATES = os.path.join(ROOT, 'tools/variants/candidates.tsv')
OUTPUT = os.path.join(ROOT, 'src/builtin/variant_data.cpp')


def encodes(c):
    try:
        c.encode('cp932')
        return True
    except UnicodeEncodeError:
        return False


def jis0208(c):
    """Whether code page 932 holds c outside its NEC and IBM extensions and its user area."""
    try:
        b = c.encode('cp932')
    except UnicodeEncodeError:
        return False
    return len(b) < 2 or not (b[0] in (0x87, 0xED, 0xEE) or b[0] >= 0xF0)


def gb2312():
    chars = []
    for hi in range(0xB0, 0xF8):
        for lo in range(0xA1, 0xFF):
            try:
                chars.append(bytes([hi, lo]).decode('gb2312'))
            except UnicodeDecodeError:
                pass
    return chars


UNIHAN_FIELDS = ('kZVariant', 'kSemanticVariant', 'kTraditionalVariant', 'kSimplifiedVariant')
# OpenCC tables that pair forms of one character; both directions are links.
OPENCC_FORMS = ('TSCharacters', 'TWVariants', 'TWVariantsRev', 'HKVariants', 'HKVariantsRev')


def same_character_links(traditional_all):
    """character -> [(another form, source)], the older sources first so their order stays."""
    rows = []
    with bz2.open(UNIHAN, 'rt', encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            cp, field, value = line.rstrip('\n').split('\t')
            if field in UNIHAN_FIELDS:
                for item in value.split(' '):
                    rows.append((chr(int(cp[2:], 16)), chr(int(item.split('<')[0][2:], 16)), field))
    links = collections.defaultdict(list)

    def link(a, b, source):
        if len(a) == 1 and len(b) == 1 and a != b and b not in [t for t, _ in links[a]]:
            links[a].append((b, source))

    # In file order, variant fields before the simplified and traditional ones.
    for fields in (UNIHAN_FIELDS[:2], UNIHAN_FIELDS[2:]):
        for a, b, field in rows:
            if field in fields:
                link(a, b, field)
    for name in OPENCC_FORMS:
        for key, values in opencc_entries(name):
            for v in values:
                link(key, v, name)
                link(v, key, name + ' (reverse)')
    for s, forms in traditional_all.items():
        for t in forms[1:]:  # the first is the traditional form the conversion uses already
            link(s, t, 'STCharacters')
    for a, b in kanjidic_links():
        link(a, b, 'kanjidic')
        link(b, a, 'kanjidic (reverse)')
    for a, b in own_links():
        link(a, b, 'own')
    return links


def kanjidic_links():
    """(kanji, variant) from kanjidic's JIS cross-references XJ0, XJ1 and XJ2 (JIS X 0208, 0212
    and 0213 codes of a variant of the entry's kanji)."""
    out = []
    with open(KANJIDIC, 'rb') as f:
        for raw in f:
            fields = raw.decode('euc_jp', errors='replace').split(' ')
            for field in fields[1:]:
                if len(field) != 7 or not field.startswith('XJ') or field[2] not in '012':
                    continue
                try:
                    code = bytes([int(field[3:5], 16) | 0x80, int(field[5:7], 16) | 0x80])
                    other = (code.decode('euc_jp') if field[2] == '0' else
                             (b'\x8f' + code).decode('euc_jp') if field[2] == '1' else
                             code.decode('euc_jis_2004'))
                except (UnicodeDecodeError, ValueError):
                    continue
                if len(other) == 1 and other != fields[0]:
                    out.append((fields[0], other))
    return out


def own_links():
    """(character, variant) pairs that no installed source links, from tools/variants/own_links.tsv."""
    out = []
    with open(OWN_LINKS, encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            a, b = line.rstrip('\n').split('\t')[:2]
            out.append((a, b))
    return out


def candidates(verdicts):
    """(table, from, to, source) in table order: Japanese forms, then further variants."""
    out = []
    seen = set()

    def add(table, a, b, source, fits=encodes):
        if a != b and fits(b) and (table, a, b) not in seen:
            seen.add((table, a, b))
            out.append((table, a, b, source))

    for key, values in opencc_entries('JPVariants'):
        for v in values:
            add('japanese', key, v, 'JPVariants')
    for shinjitai, olds in opencc_entries('JPShinjitaiCharacters'):
        for old in olds:
            add('japanese', old, shinjitai, 'JPShinjitaiCharacters')
    # Further variants only where they can rescue: a GB2312 character whose traditional form and
    # typed form both lack a code page 932 form, and which no kept Japanese form rescues.
    traditional_all = dict(opencc_entries('STCharacters'))
    japanese = collections.defaultdict(list)
    for table, a, b, _ in out:
        japanese[a].append(b)
    kept_japanese = {a for (table, a, _), v in verdicts.items() if table == 'japanese' and v == 'keep'}
    links = same_character_links(traditional_all)

    def further(x):
        """Links of x, then two links in a row through a form y of x: y's Japanese forms, then
        y's own links."""
        found = [(target, source) for target, source in links.get(x, [])]
        for y, source in links.get(x, []):
            found += [(z, f'{source} {y} + JPVariants') for z in japanese.get(y, [])]
            found += [(z, f'{source} {y} + {second}') for z, second in links.get(y, [])]
        return [(z, source) for z, source in found if z != x and z not in japanese.get(x, [])]

    for s in gb2312():
        t = traditional_all.get(s, [s])[0]
        if encodes(t) or encodes(s) or t in kept_japanese:
            continue
        for x in (t, s):
            for target, source in further(x):
                add('further', x, target, source)
    # And for the JIS X 0208 mode: characters that code page 932 holds only in an extension.
    for x in map(chr, range(0x3400, 0x10000)):
        if encodes(x) and not jis0208(x):
            for target, source in further(x):
                add('further', x, target, source, fits=jis0208)
    return out


def read_review():
    verdicts = {}
    with open(REVIEW, encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            if line.startswith('#') or not line.strip():
                continue
            fields = line.rstrip('\n').split('\t')
            if len(fields) != 5 or fields[3] not in ('keep', 'refuse') or not fields[4]:
                sys.exit(f'{REVIEW}:{n}: want table, from, to, keep|refuse, reason')
            key = tuple(fields[:3])
            if key in verdicts:
                sys.exit(f'{REVIEW}:{n}: second verdict for {key}')
            verdicts[key] = fields[3]
    return verdicts


def cpp_table(name, links):
    rows = ',\n'.join(f'    {{0x{ord(a):04X}, 0x{ord(b):04X}}}  /* {a} {b} */' for a, b in links)
    return (f'extern const VariantLink {name}[] = {{\n{rows},\n}};\n'
            f'extern const size_t {name}Size = sizeof({name}) / sizeof({name}[0]);\n')


def main():
    verdicts = read_review()
    cands = candidates(verdicts)
    with open(CANDIDATES, 'w', encoding='utf-8') as f:
        f.write('# Generated by tools/make_variant_tables.py: every link whose target code page 932\n'
                '# holds. table\tfrom\tto\tsource\n')
        for c in cands:
            f.write('\t'.join(c) + '\n')
    keys = {c[:3] for c in cands}
    missing = [c for c in cands if c[:3] not in verdicts]
    stale = [k for k in verdicts if k not in keys]
    if missing or stale:
        for c in missing:
            print('no verdict:', '\t'.join(c), file=sys.stderr)
        for k in stale:
            print('not a candidate:', '\t'.join(k), file=sys.stderr)
        sys.exit(1)
    tables = {'japanese': [], 'further': []}
    for table, a, b, _ in cands:
        if verdicts[(table, a, b)] == 'keep':
            tables[table].append((a, b))
    for t in tables.values():
        t.sort(key=lambda link: ord(link[0]))  # stable: a character's candidates keep their order
    with open(OUTPUT, 'w', encoding='utf-8') as f:
        f.write('// Reviewed variant links (generated by tools/make_variant_tables.py; do not edit).\n'
                '// Sources: OpenCC JPVariants, JPShinjitaiCharacters, STCharacters, TSCharacters,\n'
                '// TWVariants, TWVariantsRev, HKVariants, HKVariantsRev (Apache-2.0); Unihan\n'
                '// kZVariant, kSemanticVariant, kTraditionalVariant, kSimplifiedVariant (Unicode\n'
                '// licence); kanjidic JIS cross-references (EDRDG, CC BY-SA 3.0); our own links\n'
                '// (tools/variants/own_links.tsv). Notices:\n'
                '// src/builtin/variant_data_NOTICE.txt. Review: tools/variants/review.tsv.\n'
                '// Command: python3 tools/make_variant_tables.py\n'
                '#include "builtin/variant_data.h"\n\n'
                'namespace zuvikan {\n\n'
                '// One link a line, as the generator writes them.\n'
                '// clang-format off\n'
                '// Modern Japanese forms, sorted by the character they replace.\n'
                + cpp_table('kJapaneseFormLinks', tables['japanese']) +
                '\n// Further variants that give a character without a Shift-JIS form one.\n'
                + cpp_table('kFurtherVariantLinks', tables['further']) +
                '// clang-format on\n'
                '\n}  // namespace zuvikan\n')
    kept = {k: len(v) for k, v in tables.items()}
    refused = collections.Counter(k[0] for k, v in verdicts.items() if v == 'refuse')
    print(f'candidates {len(cands)}; kept {kept}; refused {dict(refused)}')


if __name__ == '__main__':
    main()
