#!/usr/bin/env python3
"""Writes data/phone_costs.txt: what it costs to mistake one Mandarin phone for another.

A cost runs from 0 (the same phone) to 1 (nothing in common). The figures are our own estimates,
from the mergers of regional accents and the errors that speech recognisers make.
"""

from itertools import permutations
from pathlib import Path

TARGET = Path(__file__).resolve().parents[2] / "data" / "phone_costs.txt"

# A phone's place here is its id, which every stored index holds: never reorder. The matcher takes
# ids 11 and 12 (z, zh) and ids 23 and 24 (in, ing) to be alike.
INITIALS = "b p m f d t n l g k h z zh c ch s sh r j q x y w".split()
FINALS = """in ing en eng an ang ian iang uan uang ong iong un a o e i u v ai ei ui ao ou iu ie ue
            er ia iao ua uo uai""".split()

# Any two phones of a group cost that much; the cheapest group that holds a pair counts.
CONFUSIONS = [
    (0.10, "z zh, in ing"),
    (0.15, "c ch, s sh, en eng"),
    # Mergers that are common across the south.
    (0.20, "n l, an ang, ian iang, uan uang, o uo"),
    (0.30, "l r, f h, u v"),
    # Mergers of single regions, and sounds that differ only in aspiration.
    (0.40, "r y, r n, eng ong, un ong, o e, e uo, ei ui, en un, ie ue, i v, e er, ong iong"),
    (0.45, "b p, d t, g k, j q, z c, zh ch, m n"),
    # Neighbours in place of articulation; finals that differ in a glide or a weak ending.
    (0.50, "j z zh, q c ch, x s sh, f w, h w"),
    (0.50, "a ia ua, ao iao, ou iu, ai uai, an ian uan, ang iang uang, ian ie, o ou, ao ou, u ou"),
    (0.55, "ai ei, a ai, a an, a ao, an en, ang eng, ang ong, ai an, ian in, i in, i ie, i ei"),
    # The same manner or the same place, and no more.
    (0.70, "b d g, p t k, b p m f, d t n l, g k h, j q x, z c s zh ch sh r, m w, y w"),
    (0.75, "in ing en eng un ong iong, an ang ian iang uan uang, ai ei ui uai, ao iao ou iu uo"),
]


def main():
    names = ["#", *INITIALS, *FINALS]
    costs = {(name, name): 0 for name in names}
    for cost, groups in sorted(CONFUSIONS):
        for group in groups.split(","):
            assert set(group.split()) <= set(names), group
            for pair in permutations(group.split(), 2):
                costs.setdefault(pair, cost)

    rows = [["", *names]]
    rows += [[row, *(f"{costs.get((row, column), 1):g}" for column in names)] for row in names]
    lines = [" ".join(f"{field:4}" for field in row).rstrip() for row in rows]
    TARGET.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
