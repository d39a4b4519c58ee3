"""What a contact's variants are judged by: whether they name its people, whether one names someone
else, and whether one tears a word of a firm or a place; and the variants that a built tree gives a
contact in the contacts image, which is what a device recognises.

A line may hold several people, their names joined by `|` (邱加利|江泽民), and a name may be dotted
(约翰·史密斯), which counts with or without its dot."""
import pathlib
import struct
import subprocess
import tempfile

from built_tree import ROOT

DOT = "·"
# What is put before a surname to call a person by it: 小王, 老欧阳.
CALLERS = "小老"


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


def called_surname(name, double_surnames):
    """The surname by which 小 or 老 calls the person of a name (李 of 小李, 欧阳 of 老欧阳), or
    None for any other name."""
    rest = name[1:]
    if name[:1] in CALLERS and (rest in double_surnames or rest in single_surnames()):
        return rest
    return None


def single_surnames(cache={}):
    if not cache:
        cache["surnames"] = set(listed("family_name.txt"))
    return cache["surnames"]


def people(who):
    return who.split("|")


def forms(name):
    """A name as it may stand among the variants: a dotted one with its dot or without."""
    return {name, name.replace(DOT, "")}


def is_bare(contact, who):
    """Whether the contact is its one person's name and nothing else."""
    return "|" not in who and contact in forms(who)


def person_of(name, double_surnames, title_words):
    """The person of a name that the line stores with its title (王护士长, 许叔叔, 王主治医师): its
    surname. Any other name is its own person."""
    if DOT in name:
        return name
    surname = surname_size(name, double_surnames)
    rest = name[surname:]
    if rest in title_words or any(len(t) > 1 and rest.endswith(t) for t in title_words):
        return name[:surname]
    return name


def cuts(variant, name, person, double_surnames):
    """Whether the variant is the name cut after its surname and before its end: 王招 of 王招弟,
    许叔 of 许叔叔."""
    surname = len(person) if person != name else surname_size(name, double_surnames)
    return any(variant == name[:end] for end in range(surname + 1, len(name)))


def names_all(contact, who, found, double_surnames, title_words):
    """Whether the variants `found` name every person of the line. A bare name is named when no
    variant cuts it and a three-character name of one surname keeps its given name (向东 of
    方向东)."""
    if is_bare(contact, who):
        person = person_of(who, double_surnames, title_words)
        if any(cuts(v, who, person, double_surnames) for v in found):
            return False
        has_given = (person == who and len(who) == 3 and DOT not in who
                     and surname_size(who, double_surnames) == 1)
        return not has_given or who[1:] in found
    return all(forms(name) & set(found) or contact in forms(name) for name in people(who))


def alone(contact, who, name):
    """The contact as the one person `name` sees it: the other people of the line become breaks, so
    that none of their text passes for text beside this name."""
    for other in people(who):
        if other != name:
            contact = contact.replace(other, "\n")
    return contact


def names_other(variant, contact, who, double_surnames, title_words):
    """Whether the variant names someone the line does not hold: a misread of the person that it
    touches, a title after a piece of the text beside, or a piece of one person glued to another
    (宗任 of 郭宗/任天成). A variant that holds two people whole names them both."""
    everyone = people(who)

    def own(name):  # the characters of the name that no other person of the line holds
        return set(name).difference(*(other for other in everyone if other != name))

    touched = [name for name in everyone if set(variant) & own(name)]
    if len(touched) > 1:
        return not all(any(form in variant for form in forms(name)) for name in touched)
    name = touched[0] if touched else everyone[0]
    # The name as the line stores it names its person, though a title ends it: 王哥 of 华为王哥
    # and 澍哥 of 蒙牛澍哥 are one character more than 王 and 澍.
    if variant in forms(name):
        return False
    seen, person = alone(contact, who, name), person_of(name, double_surnames, title_words)
    surname = called_surname(name, double_surnames)
    if surname and touched and name not in variant:
        return calls_other(variant, seen, name, surname, title_words)
    return (misreads(variant, seen, person, double_surnames)
            or addresses_other(variant, seen, person, title_words))


def calls_other(variant, contact, name, surname, title_words):
    """Whether a variant that holds a piece of a name of 小 or 老 and a surname, but not the whole
    name, names someone else: only the text around it, the surname with a title
    (李经理 of 小李副经理) and a surname of two alone (欧阳 of 老欧阳) name its person, as 李华为
    of 小李华为 and 小经理 of 小李经理 do not."""
    beside = contact.replace(name, "\n")
    if variant in beside:
        return False
    if not variant.startswith(surname):
        return True
    rest = variant[len(surname):]
    if rest == "":
        return len(surname) == 1
    # The title as the contact holds it, or simplified: 叶总 of 老叶總.
    return rest not in title_words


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
    beside = (contact[:start], contact[end:])
    if DOT in name:
        # A transliterated name has no surname before its given name: its pieces are the parts
        # between its dots, and the whole with or without them (科斯蒂安律师, not 安律师).
        anywhere, first = forms(name) | set(name.split(DOT)), set()
    else:
        # One character more makes another name: 车王文杰 of 中国北车王文杰.
        wider = (contact[max(start - 1, 0):end], contact[start:end + 1])
        if len(variant) <= 4 and variant in wider:
            return variant != name
        middle = start + surname_size(name, double_surnames)
        anywhere, first = {name, contact[middle:end]}, {contact[start:middle]}

    def pieces_at(at):
        for stop in range(at + 1, len(variant) + 1):
            piece = variant[at:stop]
            if (piece in anywhere or (piece in first and at == 0)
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
    if variant in beside:  # the text itself, as 主治医师 of 王主治医师
        return False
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


def image_variants(contacts, build):
    """The variants of each contact in the contacts image that examples/build_resource of `build`
    makes of them: the aliases of the contact's item in the fuzzy index, without the contact
    itself. A contact that the index holds no item for gets None."""
    with tempfile.TemporaryDirectory() as scratch:
        given, built = pathlib.Path(scratch, "in.txt"), pathlib.Path(scratch, "out.bin")
        given.write_bytes("".join(c + "\n" for c in contacts).encode("gbk"))
        subprocess.run([str(build / "examples/build_resource"), "contacts", str(given),
                        str(built)], check=True)
        aliases = index_aliases(fuzzy_index(built.read_bytes()))
    return [aliases.get(contact) for contact in contacts]


def words_at(data, at, count):
    return list(struct.unpack_from(f"<{count}I", data, at))


def fuzzy_index(image):
    """The fuzzy index section of a resource image, by the header's table of sections."""
    count = words_at(image, 428, 1)[0]
    kinds, offsets, sizes = (words_at(image, at, count) for at in (236, 300, 364))
    for kind, offset, size in zip(kinds, offsets, sizes):
        if kind == 1:
            return image[offset:offset + size]
    raise SystemExit("the image holds no fuzzy index")


def index_aliases(index):
    """Each main entry's text with the texts of the items that it is the main entry of."""
    at = 4 * (5 + words_at(index, 0, 1)[0])  # past the postings and their extra data
    items = words_at(index, at, 1)[0]
    at += 4
    texts = []
    for _ in range(2):  # the segmented forms, then the texts
        ends = words_at(index, at, items)
        at += 4 * items
        texts = [index[at + begin:at + end].rstrip(b"\0").decode("gbk")
                 for begin, end in zip([0] + ends, ends)]
        at += ends[-1] if ends else 0
    aliases = {}
    for item, main in enumerate(words_at(index, at, items)):
        held = aliases.setdefault(texts[main], [])
        if main != item:
            held.append(texts[item])
    return aliases
