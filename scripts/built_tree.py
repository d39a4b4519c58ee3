"""Runs text through a built tree: the contacts language-model build of examples/build_resource, and
the builder's segmenter by tools/read_lines. Both take and give UTF-8 here."""
import pathlib
import re
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SYLLABLE = re.compile(r"[a-z]+[0-5]")


def to_half_width(text):
    return "".join(chr(ord(c) - 0xFEE0) if 0xFF01 <= ord(c) <= 0xFF5E else
                   " " if c == "\u3000" else c for c in text)


def segment(lines, build, pack=None, contacts=False):
    """A list of (word, tag, reading) for each line. Words come back half-width, as written. With
    contacts, each line is read as the contacts image reads a variant, a person first."""
    pack = pack or build / "dist" / "speech.pack"
    given = "".join(line + "\n" for line in lines).encode("gbk", errors="replace")
    flags = ["--contacts"] if contacts else []
    done = subprocess.run([str(build / "tools/read_lines/read_lines"), *flags, str(pack)],
                          input=given, capture_output=True, check=False)
    results = done.stdout.decode("gbk", errors="replace").split("\n")[:-1]
    if len(results) != len(lines):
        raise SystemExit(f"{len(lines)} lines gave {len(results)}")
    words = []
    for result in results:
        fields = [unit.split("/") for unit in result.split(";") if unit]
        words.append([(to_half_width(f[0]), f[1], f[2]) for f in fields if len(f) == 3])
    return words


def is_han(character):
    return "\u4e00" <= character <= "\u9fff" or "\u3400" <= character <= "\u4dbf"


def syllables(reading):
    return SYLLABLE.findall(reading)


def variants(contacts, build):
    """The variants of each contact, as a list."""
    with tempfile.TemporaryDirectory() as scratch:
        given, built = pathlib.Path(scratch, "in.txt"), pathlib.Path(scratch, "out.txt")
        given.write_bytes("".join(c + "\n" for c in contacts).encode("gbk"))
        subprocess.run([str(build / "examples/build_resource"), "contacts_lm", str(given),
                        str(built)], check=True)
        lines = built.read_bytes().decode("gbk").split("\n")[:-1]
    if len(lines) != len(contacts):
        raise SystemExit(f"{len(contacts)} contacts gave {len(lines)} lines")
    return [line.split(";") for line in lines]
