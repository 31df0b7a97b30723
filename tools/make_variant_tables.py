#!/usr/bin/env python3
"""Builds the reviewed variant tables (src/builtin/variant_data.cpp) from OpenCC and Unihan.

Sources (Debian packages): OpenCC's Japanese variant data (libopencc-data, Apache-2.0:
JPVariants.ocd2, JPShinjitaiCharacters.ocd2, STCharacters.ocd2) and Unihan's kZVariant and
kSemanticVariant links (unicode-data, Unicode licence: Unihan_Variants.txt.bz2).

Every link whose target code page 932 holds (JIS X 0208, for a character that code page 932
holds only in an extension) is a candidate; it reaches the table only when
tools/variants/review.tsv keeps it. A candidate without a verdict, or a verdict for a link that is
no longer a candidate, stops the run, so new source data cannot slip in unreviewed.

Run: python3 tools/make_variant_tables.py   (writes tools/variants/candidates.tsv and the table)
"""
import bz2
import collections
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OPENCC = '/usr/share/opencc'
UNIHAN = '/usr/share/unicode/Unihan_Variants.txt.bz2'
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


def opencc_pairs(name):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, name + '.txt')
        subprocess.run(['opencc_dict', '-i', os.path.join(OPENCC, name + '.ocd2'), '-o', out,
                        '-f', 'ocd2', '-t', 'text'], check=True)
        with open(out, encoding='utf-8') as f:
            for line in f:
                key, values = line.rstrip('\n').split('\t')
                yield key, values.split(' ')


def gb2312():
    chars = []
    for hi in range(0xB0, 0xF8):
        for lo in range(0xA1, 0xFF):
            try:
                chars.append(bytes([hi, lo]).decode('gb2312'))
            except UnicodeDecodeError:
                pass
    return chars


def unihan_links():
    links = collections.defaultdict(list)
    with bz2.open(UNIHAN, 'rt', encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            cp, field, value = line.rstrip('\n').split('\t')
            if field not in ('kZVariant', 'kSemanticVariant'):
                continue
            for item in value.split(' '):
                target = chr(int(item.split('<')[0][2:], 16))
                if target not in [t for t, _ in links[chr(int(cp[2:], 16))]]:
                    links[chr(int(cp[2:], 16))].append((target, field))
    return links


def candidates():
    """(table, from, to, source) in table order: Japanese forms, then further variants."""
    out = []
    seen = set()

    def add(table, a, b, source, fits=encodes):
        if a != b and fits(b) and (table, a, b) not in seen:
            seen.add((table, a, b))
            out.append((table, a, b, source))

    for key, values in opencc_pairs('JPVariants'):
        for v in values:
            add('japanese', key, v, 'JPVariants')
    for shinjitai, olds in opencc_pairs('JPShinjitaiCharacters'):
        for old in olds:
            add('japanese', old, shinjitai, 'JPShinjitaiCharacters')
    # Further variants only where they can rescue: a GB2312 character whose traditional form and
    # typed form both lack a code page 932 form, and which no Japanese form rescues.
    traditional = {k: v[0] for k, v in opencc_pairs('STCharacters')}
    japanese = collections.defaultdict(list)
    for table, a, b, _ in out:
        japanese[a].append(b)
    links = unihan_links()
    for s in gb2312():
        t = traditional.get(s, s)
        if encodes(t) or encodes(s) or japanese.get(t):
            continue
        for x in (t, s):
            for target, field in links.get(x, []):
                if target not in japanese.get(x, []):
                    add('further', x, target, field)
    # And for the JIS X 0208 mode: characters that code page 932 holds only in an extension.
    for x in map(chr, range(0x3400, 0x10000)):
        if encodes(x) and not jis0208(x):
            for target, field in links.get(x, []):
                if target not in japanese.get(x, []):
                    add('further', x, target, field, fits=jis0208)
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
    cands = candidates()
    with open(CANDIDATES, 'w', encoding='utf-8') as f:
        f.write('# Generated by tools/make_variant_tables.py: every link whose target code page 932\n'
                '# holds. table\tfrom\tto\tsource\n')
        for c in cands:
            f.write('\t'.join(c) + '\n')
    verdicts = read_review()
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
                '// Sources: OpenCC JPVariants, JPShinjitaiCharacters, STCharacters (Apache-2.0);\n'
                '// Unihan kZVariant, kSemanticVariant (Unicode licence). Notices:\n'
                '// src/builtin/variant_data_NOTICE.txt. Review: tools/variants/review.tsv.\n'
                '// Command: python3 tools/make_variant_tables.py\n'
                '#include "builtin/variant_data.h"\n\n'
                'namespace zuvikan {\n\n'
                '// Modern Japanese forms, sorted by the character they replace.\n'
                + cpp_table('kJapaneseFormLinks', tables['japanese']) +
                '\n// Further variants that give a character without a Shift-JIS form one.\n'
                + cpp_table('kFurtherVariantLinks', tables['further']) +
                '\n}  // namespace zuvikan\n')
    kept = {k: len(v) for k, v in tables.items()}
    refused = collections.Counter(k[0] for k, v in verdicts.items() if v == 'refuse')
    print(f'candidates {len(cands)}; kept {kept}; refused {dict(refused)}')


if __name__ == '__main__':
    main()
