"""What a contact's variants are judged by: whether one names someone else, and whether one tears a
word of a firm or a place."""
from built_tree import ROOT


def listed(name):
    path = ROOT / "data" / "lists" / name
    return [line.strip() for line in path.read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.startswith("#")]


def two_character_surnames():
    return set(listed("comp_name.txt"))


def titles():
    """The words that may follow a name to address its holder: titles and relations."""
    return set(listed("title.txt")) | set(listed("family.txt"))


def surname_size(name, double_surnames):
    if len(name) == 4 or (len(name) == 3 and name[:2] in double_surnames):
        return 2
    return 1


def is_made_of(variant, text, pieces_at):
    """Whether the variant is a run of pieces, where pieces_at(at) gives the ends of those that may
    begin at `at`, and of single characters that `text` does not hold."""
    reachable = [False] * (len(variant) + 1)
    reachable[0] = True
    for at in range(len(variant)):
        if not reachable[at]:
            continue
        if variant[at] not in text:
            reachable[at + 1] = True
        for stop in pieces_at(at):
            reachable[stop] = True
    return reachable[-1]


def misreads(variant, contact, name, double_surnames):
    """Whether the variant cannot be made of the whole name, its surname (first, and followed by a
    title or nothing), its given name, the text beside the name, and characters that the name does
    not hold."""
    start = contact.find(name)
    if start < 0:
        return False
    end = start + len(name)
    middle = start + surname_size(name, double_surnames)
    surname, given = contact[start:middle], contact[middle:end]
    beside = (contact[:start], contact[end:])
    # One character more makes another name: 车王文杰 of 中国北车王文杰.
    if len(variant) <= 4 and variant in (contact[max(start - 1, 0):end], contact[start:end + 1]):
        return variant != name

    def pieces_at(at):
        for stop in range(at + 1, len(variant) + 1):
            piece = variant[at:stop]
            if (piece in (name, given) or (piece == surname and at == 0)
                    or any(piece in text for text in beside)):
                yield stop

    return not is_made_of(variant, name, pieces_at)


def addresses_other(variant, contact, name, title_words):
    """Whether the variant is a title or relation of the contact put after a piece of the text
    beside the name, as a title is put after a surname: 西律师 of 德赛西威分公司王千斤律师."""
    start = contact.find(name)
    if start < 0:
        return False
    beside = contact[:start] + "\n" + contact[start + len(name):]
    for title in title_words:
        head = variant[:-len(title)]
        if (variant.endswith(title) and title in beside and 0 < len(head) <= 2
                and head in beside and not set(head) & set(name)):
            return True
    return False


def tears(variant, entry, edges):
    """Whether the variant cannot be made of pieces of the entry that begin and end at its word
    edges, and of characters that the entry does not hold (的, digits read out)."""
    def pieces_at(at):
        for begin in edges:
            for stop in edges:
                piece = entry[begin:stop]
                if stop > begin and variant.startswith(piece, at):
                    yield at + len(piece)

    return not is_made_of(variant, entry, pieces_at)


def edges_of(words):
    """The places in the joined words where one of them begins or ends."""
    edges, at = {0}, 0
    for word in words:
        at += len(word)
        edges.add(at)
    return sorted(edges)
