#!/usr/bin/env python3
"""Shows how far any variant link could take the rescue: reads bench/variants_report.sh's output
and, for each character it leaves without a form, looks for a character code page 932 holds
among everything the variant data links it to, through any number of links, unreviewed: Unihan's
six variant fields and OpenCC's character tables, both ways. Prints the share that would give if
every such link were taken, and each link so a reader can see why they are not.

Usage: bench/variants_report.sh | python3 bench/variants_ceiling.py
"""
import bz2
import collections
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
import make_variant_tables as tables  # noqa: E402
from opencc_dump import opencc_entries  # noqa: E402

FIELDS = ('kZVariant', 'kSemanticVariant', 'kSpecializedSemanticVariant', 'kTraditionalVariant',
          'kSimplifiedVariant', 'kSpoofingVariant')
OPENCC = ('STCharacters', 'TSCharacters', 'JPVariants', 'JPShinjitaiCharacters', 'TWVariants',
          'TWVariantsRev', 'HKVariants', 'HKVariantsRev')


def graph():
    g = collections.defaultdict(set)

    def link(a, b):
        if len(a) == 1 and len(b) == 1 and a != b:
            g[a].add(b)
            g[b].add(a)

    with bz2.open(tables.UNIHAN, 'rt', encoding='utf-8') as f:
        for line in f:
            if not line.startswith('#') and line.strip():
                cp, field, value = line.rstrip('\n').split('\t')
                if field in FIELDS:
                    for item in value.split(' '):
                        link(chr(int(cp[2:], 16)), chr(int(item.split('<')[0][2:], 16)))
    for name in OPENCC:
        for key, values in opencc_entries(name):
            for v in values:
                link(key, v)
    return g


def nearest(g, starts):
    """The characters with a form closest to any of starts, and how many links away."""
    depth = {s: 0 for s in starts}
    queue = list(starts)
    found = []
    for x in queue:
        if found and depth[x] >= found[0][1]:
            break
        for y in sorted(g[x]):
            if y not in depth:
                depth[y] = depth[x] + 1
                queue.append(y)
                if tables.encodes(y):
                    found.append((y, depth[y]))
    return found


def main():
    text = sys.stdin.read()
    total = int(re.search(r'^characters: (\d+)', text, re.M).group(1))
    clean = int(re.search(r'^clean with variant rescue\s+(\d+)', text, re.M).group(1))
    section = text.split('left without a form, with variant rescue', 1)[1]
    left = ''.join(line.strip() for line in section.splitlines()[1:])
    traditional = dict(opencc_entries('STCharacters'))
    g = graph()
    reached = []
    for s in left:
        found = nearest(g, [s] + [t for t in traditional.get(s, []) if len(t) == 1])
        if found:
            reached.append((s, found))
    aim = -(-915 * total // 1000)
    print(f'left without a form: {len(left)}; reached by some chain of links: {len(reached)}')
    print(f'clean if every one were taken: {clean + len(reached)} of {total}, '
          f'{100.0 * (clean + len(reached)) / total:.1f} % (91.5 % needs {aim}, '
          f'{aim - clean} more than now)')
    for s, found in reached:
        print(f'  {s} -> ' + ' '.join(f'{c} ({n} link{"s" if n > 1 else ""})' for c, n in found))


if __name__ == '__main__':
    main()
