#!/usr/bin/env python3
"""Finds the surnames of one character from counts of names, for data/lists/family_name.txt.

    surnames.py <names> <dict.txt> <Unihan_Variants.txt> data/lists \
        tools/tables/uncounted_surnames.txt > data/lists/family_name.txt

<names> holds a name on each line (UTF-8); a name of two or three characters counts for its first
character, simplified by Unihan's kSimplifiedVariant, unless it begins with a surname of two of
data/lists/comp_name.txt (北宫, 东方). <dict.txt> is the pack's word list (a word, its count and its
tag a line): each person of three characters in it counts for its first character too, unless its
first two are a word (北伐军), and the count of a character as a word of its own says how often it
is something else.

A character is a surname when enough names begin with it, and a few of them are in <names>: the
persons of the dictionary have foreign names too (斯, 卡). Or when it begins names more often, for
its share, than it stands as a word: 亓 and 邴 are rare, but are hardly anything else. A word that
stands before names without being one (data/lists/prefixes.txt: 小, 老) is none. Characters that
are far more often part of a given name (明, 华, 文) are surnames too, since the builder tells a
given name from a second surname by what follows it. uncounted_surnames.txt names those that the
counts miss, which follow the counted ones, and the few that the counts take wrongly.
"""
import collections
import pathlib
import sys

from given_name_characters import in_gb2312, simplified_forms

LEAST_NAMES = 8
LEAST_LISTED_NAMES = 2
# A rare surname needs a few names, and a share among names this many times its share among words.
LEAST_RARE_NAMES = 2
LEAST_ODDS = 10


def count_names(names_path, dict_path, forms, double_surnames):
    """How many names begin with each character, in <names> and in all; and its count as a word."""
    listed, starts, words = collections.Counter(), collections.Counter(), collections.Counter()
    with open(names_path, encoding="utf-8") as lines:
        for line in lines:
            name = "".join(forms.get(c, c) for c in line.strip())
            if 2 <= len(name) <= 3 and name[:2] not in double_surnames:
                listed[name[0]] += 1
    starts.update(listed)
    with open(dict_path, encoding="utf-8") as lines:
        entries = [line.split()[:3] for line in lines]
    # The dictionary takes phrases for persons too: 北伐军, 北魏军.
    not_surnames = double_surnames | {word for word, _, _ in entries if len(word) == 2}
    for word, count, tag in entries:
        if tag == "nr" and len(word) == 3 and word[:2] not in not_surnames:
            starts[word[0]] += 1
        elif len(word) == 1:
            words[word] += int(count)
    return listed, starts, words


def read_characters(path):
    with open(path, encoding="utf-8") as lines:
        return [word for line in lines if not line.startswith("#") for word in line.split()]


def read_corrections(path):
    """The characters to add, and those to take out."""
    added, removed = [], set()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("-"):
                removed.update(line[1:].split())
            elif not line.startswith("#"):
                added += line.split()
    return added, removed


def is_surname(character, listed, starts, words, names, corpus):
    count = starts[character]
    if count >= LEAST_NAMES and listed[character] >= LEAST_LISTED_NAMES:
        return True
    return count >= LEAST_RARE_NAMES and count / names >= LEAST_ODDS * words[character] / corpus


def main(names_path, dict_path, variants_path, lists_path, uncounted_path):
    lists = pathlib.Path(lists_path)
    double_surnames = set(read_characters(lists / "comp_name.txt"))
    listed, starts, words = count_names(names_path, dict_path, simplified_forms(variants_path),
                                        double_surnames)
    prefixes = set(read_characters(lists / "prefixes.txt"))
    names, corpus = sum(starts.values()), sum(words.values())
    ranked = sorted(starts.items(), key=lambda e: (-e[1], e[0]))
    added, removed = read_corrections(uncounted_path)
    surnames = [c for c, _ in ranked if in_gb2312(c) and c not in prefixes | removed and
                is_surname(c, listed, starts, words, names, corpus)]
    surnames += [c for c in added if c not in surnames]
    print("# Made by tools/tables/surnames.py from counts of names; change that, not this.")
    print("# Surnames of one character, the commonest first.")
    for surname in surnames:
        print(surname)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
