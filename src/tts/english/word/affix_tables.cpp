/*
 * Holds the spelling, phones and grammar of the affixes as two constant tables, and hands out
 * single rows by number. The matching code in affixes.cpp walks a table from row 1 upwards and
 * stops at the first row that fits, so the order of the rows is itself a rule: moving one can
 * change how words are split. A row number found there is later used to fetch the same row again
 * for its phones and its change of class. Nothing here changes at run time.
 */
#include "tts/english/word/affix_tables.h"

#include <iterator>

#include "tts/english/word/match_kinds.h"
#include "tts/english/word/tags.h"

namespace tts {
namespace {

using namespace en_class;
using namespace en_phone;
using en_tag::jj, en_tag::nn, en_tag::nnp, en_tag::nns, en_tag::prp, en_tag::vb;
using namespace match_kind;

constexpr auto plain = suffix_operation::plain;
constexpr auto possessive = suffix_operation::possessive;
constexpr auto palatal = suffix_operation::palatal;
constexpr auto drop = suffix_operation::drop;
constexpr auto past = suffix_operation::past;
constexpr auto plural = suffix_operation::plural;

// A list whose first tag is `any_tag` admits a stem without a look at its dictionary class, and
// whatever class the stem had is replaced by this one.
constexpr class_list always(uint8_t word_class) { return {{{any_tag, word_class}}}; }

// The order settles stems with several classes: one that can be both nn and vb, such as "walk",
// becomes a plural noun, as nn is asked first. The last entry catches the rest, so no stem is
// refused for its class.
constexpr class_list plural_classes{
    {{nn, plural_noun}, {nnp, plural_proper_noun}, {vb, third_person}, {any_tag, noun}}};

// A longer prefix has to stand before a shorter one that it begins with, since the search returns
// the first hit and tries no other. "inter" comes before "in", and "in" before "i": "interlock"
// gives row 7 with 5 letters, where "in" placed first would leave "terlock". Without a class list
// a prefix goes with any stem and keeps its class; "en" wants a stem that can be nn or jj, and
// makes it a verb.
constexpr prefix_row prefixes[] = {
    {"under", {ah, n, d, er}},
    {"uni", {y, uw, n, ih}},
    {"un", {ah, n}},
    {"en", {ax, n}, {{{nn, verb}, {jj, verb}}}},
    {"out", {aw, t}, always(verb)},
    {"dis", {d, ih, s}},
    {"inter", {ih, n, t, er}},
    {"in", {ih, n}},
    {"im", {ih, m}},
    {"ir", {ih}},
    {"il", {ih}},
    {"non", {n, aa, n}},
    {"de", {d, ih}},
    {"fore", {f, ao}, {}, prefix_junction::linking},
    {"super", {s, uw, p, er}},
    {"trans", {t, r, ae, n, s}, {}, prefix_junction::voicing},
    {"arch", {aa, ch}},
    {"hyper", {hh, ay, p, er}},
    {"vice", {v, ay, s}},
    {"mis", {m, ih, s}},
    {"re", {r, iy}},
    {"counter", {k, aw, n, t, er}},
    {"co", {k, ow}},
    {"anti", {ae, n, t, ih}},
    {"pro", {p, r, ow}},
    {"over", {ow, v, er}},
    {"ex", {eh, k, s}},
    {"pre", {p, r, iy}},
    {"post", {p, ow, s, t}},
    {"self", {s, eh, l, f}},
    {"mal", {m, ae, l}},
    {"sub", {s, ah, b}},
    {"tele", {t, eh, l, eh}},
    {"micro", {m, ay, k, r, ow}},
    {"mini", {m, ih, n, iy}},
    {"ultra", {ah, l, t, r, ax}},
    {"semi", {s, eh, m, ih}},
    {"mono", {m, aa, n, ax}},
    {"bi", {b, ay}},
    {"tri", {t, r, ay}},
    {"multi", {m, ah, l, t, ih}},
    {"poly", {p, aa, l, ih}},
    {"auto", {ao, t, ax}},
    {"neo", {n, iy, ow}},
    {"i", {ay}},
};
// The search loops run to `prefix_rows`, so a row added without raising it would stay unseen, and
// a count too high would read past the table.
static_assert(std::size(prefixes) == prefix_rows);

// The text after a stem need only begin with the pattern, so "ship" stands before "s", which would
// otherwise take the first letter after "friend" in "friendship". Of rows with the same spelling
// the narrow one comes first: "er" after a stem in e, as in "engineer", says ih r, and the next
// row serves "teacher". Empty phones are allowed only with possessive, past and plural, which
// choose their own; for the others `attach` reads the first phone unasked.
constexpr suffix_row suffixes[] = {
    {"ship", plain, {sh, ih, p}, whole, always(noun)},
    {"s", plural, {}, whole, plural_classes, ";!s;!x;!ch;!sh;"},
    {"'s", possessive, {}, whole, {{{prp, invariable_verb}, {any_tag, adjective}}}},
    {"es", plain, {ih, z}, whole | lacks_e, plural_classes, ";s;x;ch;sh;"},
    {"ies", plain, {z}, lacks_y, plural_classes},
    {"ves", drop, {v, z}, lacks_f | lacks_fe, plural_classes},
    {"ment", plain, {m, ax, n, t}, whole | lacks_e, always(noun)},
    {"ful", plain, {f, ax, l}, whole, always(adjective)},
    {"less", plain, {l, ih, s}, whole, always(adjective)},
    {"ish", plain, {ih, sh}, whole, always(adjective)},
    {"ive", plain, {ih, v}, whole | lacks_e, always(adjective)},
    {"ous", plain, {ax, s}, whole, always(adjective)},
    {"able", plain, {ax, b, ax, l}, whole, always(adjective)},
    {"ible", plain, {ax, b, ax, l}, whole, always(adjective)},
    {"ic", plain, {ih, k}, whole, always(adjective)},
    {"ant", plain, {ax, n, t}, whole, always(adjective)},
    {"ly", plain, {l, iy}, whole, {{{nn, adjective}, {any_tag, adverb}}}},
    {"y", plain, {iy}, whole | lacks_e, always(noun)},
    {"al", plain, {ax, l}, whole, always(adjective)},
    {"ent", plain, {ax, n, t}, whole, always(noun)},
    {"ary", plain, {ax, r, iy}, whole, always(adjective)},
    {"some", plain, {s, ax, m}, whole, always(adjective)},
    {"like", plain, {l, ay, k}, whole, always(adjective)},
    {"en", plain, {ax, n}, whole, always(adjective)},
    {"#ed", past, {}, whole | lacks_e, {{{nnp, adjective}, {nn, adjective}, {vb, past_tense}}}},
    {"ate", plain, {ih, t}, whole, always(noun)},
    {"ance", plain, {ax, n, s}, whole, always(noun)},
    {"an", plain, {ax, n}, whole, always(adjective)},
    {"ize", plain, {ay, z}, whole, always(verb)},
    {"ify", plain, {ih, f, ay}, whole, always(verb)},
    {"ward", plain, {w, ax, d}, whole, {{{nn, adverb}, {jj, adverb}}}},
    {"wise", plain, {w, ay, z}, whole, {{{nn, adverb}, {jj, adverb}, {nns, adverb}}}},
    {"or", plain, {ax}, whole, always(noun)},
    {"eer", plain, {ih, r}, whole, always(noun)},
    {"er", plain, {ih, r}, whole, always(noun), ";e;"},
    {"er", plain, {er}, whole | lacks_e, {{{jj, comparative}, {any_tag, noun}}}},
    {"#est", plain, {ih, s, t}, whole | lacks_e, {{{jj, superlative}}}},
    {"ist", plain, {ih, s, t}, whole, always(proper_noun)},
    {"ee", plain, {iy}, whole, always(proper_noun)},
    {"ess", plain, {ih, s}, whole, always(noun)},
    {"ian", palatal, {ax, n}, whole, always(proper_noun)},
    {"ese", plain, {iy, z}, whole, always(plural_noun)},
    {"ism", plain, {ih, z, ax, m}, whole, always(noun)},
    {"ness", plain, {n, ih, s}, whole, always(noun)},
    {"iness", plain, {n, ih, s}, whole | lacks_y, always(noun)},
    {"ion", palatal, {ax, n}, whole | lacks_e, always(noun), ";t;s;"},
    {"tion", plain, {sh, ax, n}, whole, always(noun)},
    {"ation", plain, {ey, sh, ax, n}, whole | lacks_e, always(noun)},
    {"+ing", plain, {ih, ng}, whole | lacks_e, {{{vb, participle}, {any_tag, noun}}}},
    {"hood", plain, {hh, uh, d}, whole, always(noun)},
    {"age", plain, {ih, jh}, whole, always(noun)},
    {"iage", plain, {jh}, lacks_y, always(noun)},
    {"dom", plain, {d, ax, m}, whole, always(noun)},
    {"ty", plain, {t, iy}, whole, always(noun)},
    {"ity", plain, {r, ih, t, iy}, lacks_e, always(noun), ";r;"},
    {"ity", plain, {t, iy}, lacks_e, always(noun)},
    {"ity", plain, {ih, t, iy}, whole, always(noun)},
    {"th", plain, {th}, whole, always(noun)},
    {"ial", plain, {ax, l}, lacks_y, always(adjective)},
    {"iance", drop, {iy, ax, n, s}, lacks_y, always(noun), ";r;"},
    {"iance", plain, {ax, n, s}, lacks_y, always(noun)},
    {"ence", plain, {ax, n, s}, whole, always(noun)},
    {"ry", plain, {r, iy}, whole, always(noun)},
    {"ette", plain, {eh, t}, whole, always(noun)},
    {"tte", plain, {eh, t}, whole, always(noun), ";e;"},
    {"let", plain, {l, ih, t}, whole, always(noun)},
    {"ure", palatal, {ax}, whole | lacks_e, always(noun), ";t;z;s;"},
    {"ure", plain, {uh, r}, whole, always(noun)},
    {"'re", plain, {aa}, whole, always(verb)},
    {"'ve", plain, {v}, whole, always(verb)},
    {"'ll", plain, {l}, whole, always(verb)},
    {"'d", plain, {d}, whole, always(verb)},
    {"n't", plain, {n, t}, whole, always(verb)},
};
// Rows are counted in a uint8_t, and the loop over them ends only when the number passes the
// count, so a table can have at most 254 rows.
static_assert(std::size(suffixes) == suffix_rows);

}  // namespace

// The row has to lie between 1 and `prefix_rows`. For `no_affix` the index would be -1, so callers
// must rule that out first, as ena_prefix_class_allows does.
const prefix_row& en_prefix(uint8_t row) { return prefixes[row - 1]; }
// The same shift by one: row 2 is suffixes[1], the "s" row.
const suffix_row& en_suffix(uint8_t row) { return suffixes[row - 1]; }

}  // namespace tts
