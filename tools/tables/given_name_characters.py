#!/usr/bin/env python3
"""Ranks the characters of given names by how often they occur, for data/speech/given_names.txt.

    given_name_characters.py <names> <contacts> <Unihan_Variants.txt> > data/speech/given_names.txt

<names> holds a name on each line, <contacts> a contact and the name in it, tab-separated. Both are
UTF-8. A name loses its first character, its surname, and is simplified by Unihan's
kSimplifiedVariant; what is left counts for each character that GB 2312 has. The names of contacts
are of today, and count more than a list that may be of any age. The shipped ranking was counted from
100,000 historical names of wainshine's Chinese name corpus and 3,000 contacts made from wainshine's
name and company corpora, both under the Apache License 2.0.
"""
import collections
import sys

LEAST_COUNT = 3
CONTACT_WEIGHT = 20
PER_LINE = 40


def simplified_forms(path):
    forms = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 3 and fields[1] == "kSimplifiedVariant":
                forms[chr(int(fields[0][2:], 16))] = chr(int(fields[2].split()[0][2:], 16))
    return forms


def in_gb2312(character):
    try:
        code = character.encode("gb2312")
    except UnicodeEncodeError:
        return False
    return len(code) == 2 and code[0] >= 0xB0


def main(names_path, contacts_path, variants_path):
    forms = simplified_forms(variants_path)
    names = []
    with open(names_path, encoding="utf-8") as lines:
        names += [(line.strip(), 1) for line in lines]
    with open(contacts_path, encoding="utf-8") as lines:
        names += [(line.rstrip("\n").split("\t")[-1].strip(), CONTACT_WEIGHT) for line in lines]
    counts = collections.Counter()
    for name, weight in names:
        if 2 <= len(name) <= 4:
            for character in (forms.get(c, c) for c in name[1:]):
                if in_gb2312(character):
                    counts[character] += weight
    ranked = [c for c, n in sorted(counts.items(), key=lambda e: (-e[1], e[0])) if n >= LEAST_COUNT]
    print("# Characters of given names, the most used first, counted by tools/tables/given_name_characters.py")
    print("# from 100,000 historical names of wainshine's Chinese name corpus and 3,000 contacts made from")
    print("# wainshine's name and company corpora (both Apache-2.0). Stand-ins for rare characters are chosen")
    print("# from it.")
    for at in range(0, len(ranked), PER_LINE):
        print("".join(ranked[at:at + PER_LINE]))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
