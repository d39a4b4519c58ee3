/*
 * Splits affixes from a word by spelling and class, then turns the chosen rows into phones. The
 * finding functions change nothing and answer a row and a length; the phone functions take that
 * row and rewrite the stem's class, and for suffixes its last phones too. Prefix and suffix each
 * start from the class that the stem has at that moment, so the order in which they are applied
 * matters. The phones returned are those of the affix alone, and joining them to the stem is left
 * to the caller.
 */
#include "tts/english/word/affixes.h"

#include "tts/english/letters.h"
#include "tts/english/word/tags.h"

namespace tts {
namespace {

using namespace en_phone;

const class_change* first_change(const class_list& classes, uint8_t word_class) {
  for (const class_change& change : classes.changes) {
    // An entry without a class ends the list. Without this stop, the zero tag of an unused entry
    // would pass for `any_tag`.
    if (change.word_class == en_class::none) break;
    if (change.tag == any_tag || ena_pos_in_class(word_class, change.tag)) return &change;
  }
  return nullptr;
}

bool ends_with(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         en_starts_with(en_text_from(text, text.size() - ending.size()), ending);
}

// The last item that the stem ends in decides. If none does, a list of exclusions accepts the stem.
bool ending_fits(std::string_view endings, std::string_view stem) {
  // For ";!s;!x;!ch;!sh;" the answer starts as true, and the stem "watch" turns it false at "!ch".
  // For ";s;x;ch;sh;" it starts as false, and "ch" turns it true. So "watch" is refused by "s" and
  // goes on to "es".
  bool fits = endings.empty() || endings.find('!') != std::string_view::npos;
  // Each round takes off a semicolon and the item after it, so a list has to end in a semicolon:
  // the last one, left alone, stops the loop.
  while (endings.size() > 1) {
    endings.remove_prefix(1);
    const std::string_view item = en_text_before(endings, endings.find(';'));
    const bool excluded = item.starts_with('!');
    if (ends_with(stem, en_text_from(item, excluded ? 1 : 0))) fits = !excluded;
    endings.remove_prefix(item.size());
  }
  return fits;
}

uint8_t last_phone(const edict_word& stem) { return stem.phones.empty() ? 0 : stem.phones.back(); }

uint8_t palatal_of(uint8_t phone, std::string_view suffix) {
  switch (phone) {
    case t:
      // "act" with "ion" gets sh, while "depart" with "ure" gets ch.
      return suffix == "ion" ? sh : ch;
    case z:
      return jh;
    case s:
      return sh;
    case k:
      return suffix == "ian" ? sh : k;
    default:
      return phone;
  }
}

phone_literal<2> inflection(suffix_operation operation, uint8_t last) {
  if (operation == suffix_operation::past) {
    if (is_one_of(last, {t, d})) return {ih, d};
    return {is_one_of(last, {p, f, k, s, sh, ch}) ? t : d};
  }
  if (operation == suffix_operation::plural) {
    if (is_one_of(last, {s, ch, sh, jh, z})) return {ih, z};
    // Compares phone numbers, so it relies on the order of the phones in phones.h: those from s to
    // k take s. The hushing ones have already left on the line above.
    return {last >= s && last <= k ? s : z};
  }
  return last == s ? phone_literal<2>{} : phone_literal<2>{s};
}

// A doubled consonant is said once; before a vowel a silent r is heard and a syllabic l is not.
affix_phones attach(const suffix_row& suffix, std::string_view stem_text, edict_word& stem) {
  // The stem is changed in place, while a linking r goes into the affix. "thin" with "ness" loses
  // its own n, and "offer" with "ing" gives r, ih, ng after its er.
  affix_phones phones;
  const uint8_t first = *suffix.phones.begin();
  if (!en_is_vowel(first)) {
    if (last_phone(stem) == first) stem.phones.pop_back();
  } else if (ends_with(stem_text, "r") && last_phone(stem) != r) {
    phones.push_back(r);
  } else if (last_phone(stem) == el) {
    stem.phones.back() = l;
  }
  phones.append(suffix.phones);
  return phones;
}

}  // namespace

size_t ena_match_affix(std::string_view text, uint8_t stem_end, std::string_view pattern) {
  const uint8_t mark = en_byte_at(pattern, 0);
  size_t doubled = 0;
  if (is_one_of(mark, {'+', '#', '-'})) {
    pattern.remove_prefix(1);
    // For "stopping" the text is "ping" and the stem ends in p: one doubled letter and "ing" make
    // 4. For "loved" the text is "d" after "love": "#ed" shrinks to "d" and takes 1. In "skiing"
    // the pattern itself begins with the stem's i, so nothing counts as doubled.
    const bool in_text = !text.empty() && en_fold(text[0]) == en_fold(stem_end);
    const bool in_pattern = !pattern.empty() && en_fold(pattern[0]) == en_fold(stem_end);
    if (mark != '-' && in_text && !in_pattern) doubled = 1;
    if (in_pattern && (mark == '#' || (mark == '-' && !in_text))) pattern.remove_prefix(1);
  }
  return en_starts_with(en_text_from(text, doubled), pattern) ? doubled + pattern.size() : 0;
}

uint8_t ena_class_after_affix(const class_list& classes, uint8_t word_class) {
  const class_change* change = first_change(classes, word_class);
  return change != nullptr ? change->word_class : word_class;
}

bool ena_entry_class_allows(tts_context& ctx, const edict& dictionary, const class_list& classes,
                            uint32_t entry) {
  // An empty list passes here as well, since its first tag is 0, which is `any_tag`. This spares a
  // dictionary read.
  if (classes.changes[0].tag == any_tag) return true;
  return first_change(classes, edict_entry_class(ctx, dictionary, entry)) != nullptr && ctx.ok();
}

affix_match ena_find_prefix(std::string_view text) {
  for (uint8_t row = 1; row <= prefix_rows; ++row) {
    const std::string_view prefix = en_prefix(row).text;
    if (!en_starts_with(text, prefix)) continue;
    // A hyphen is taken along, so "re-enter" gives length 3. The prefix may also be the whole
    // text: "in" gives length 2 and leaves no stem.
    const size_t hyphen = en_byte_at(text, prefix.size()) == '-' ? 1 : 0;
    return {row, static_cast<uint8_t>(prefix.size() + hyphen)};
  }
  return {};
}

bool ena_prefix_class_allows(tts_context& ctx, const edict& dictionary, uint8_t row,
                             uint32_t entry) {
  return row == no_affix || ena_entry_class_allows(ctx, dictionary, en_prefix(row).classes, entry);
}

affix_match ena_strip_suffix_lookup(tts_context& ctx, const edict& dictionary,
                                    std::string_view remainder, std::string_view stem,
                                    const edict_candidate& candidate) {
  // The stem must not be empty, as its last letter is read here.
  const uint8_t stem_end = en_byte_at(stem, stem.size() - 1);
  for (uint8_t row = 1; row <= suffix_rows && ctx.ok(); ++row) {
    const suffix_row& suffix = en_suffix(row);
    // The way in which the stem matched its entry is a bit, and a row lists the ways it accepts.
    // This test and the spelling come before the class, which may need a read from the dictionary.
    if ((suffix.match_kinds & candidate.kind) == 0) continue;
    const size_t length = ena_match_affix(remainder, stem_end, suffix.pattern);
    if (length == 0) continue;
    // Ends the whole search, not just this row: no later suffix is tried, and the answer is no
    // affix.
    if (suffix.pattern == "an" &&
        edict_entry_class(ctx, dictionary, candidate.entry) == en_class::past_or_participle) {
      break;
    }
    if (ena_entry_class_allows(ctx, dictionary, suffix.classes, candidate.entry) &&
        ending_fits(suffix.endings, stem) && ctx.ok()) {
      return {row, static_cast<uint8_t>(length)};
    }
  }
  return {};
}

affix_phones ena_prefix_phones(uint8_t row, edict_word& stem) {
  const prefix_row& prefix = en_prefix(row);
  stem.word_class = ena_class_after_affix(prefix.classes, stem.word_class);
  affix_phones phones;
  phones.append(prefix.phones);
  const uint8_t next = stem.phones.empty() ? 0 : stem.phones[0];
  if (prefix.junction == prefix_junction::linking && en_is_vowel(next)) {
    if (phones.back() == er) phones.back() = eh;
    phones.push_back(r);
  }
  // "transact" has ae after the prefix, so its s becomes z; in "transform" the f leaves it alone.
  if (prefix.junction == prefix_junction::voicing &&
      is_one_of(next, {ae, iy, er, ey, ax, ih, ow})) {
    phones.back() = z;
  }
  return phones;
}

affix_phones ena_apply_suffix_rule(uint8_t row, std::string_view stem_text, edict_word& stem) {
  const suffix_row& suffix = en_suffix(row);
  stem.word_class = ena_class_after_affix(suffix.classes, stem.word_class);
  // The stem's last phone is changed before `attach` looks at it. For "wolves" the f of "wolf" is
  // dropped first, and v and z follow.
  switch (suffix.operation) {
    case suffix_operation::plain:
      break;
    case suffix_operation::palatal:
      if (!stem.phones.empty()) stem.phones.back() = palatal_of(stem.phones.back(), suffix.pattern);
      break;
    case suffix_operation::drop:
      stem.phones.pop_back();
      break;
    case suffix_operation::possessive:
    case suffix_operation::past:
    case suffix_operation::plural:
      affix_phones phones;
      // Already chosen to suit the stem's last phone, so these phones skip `attach`; their rows
      // have no first phone for it to read.
      phones.append(inflection(suffix.operation, last_phone(stem)));
      return phones;
  }
  return attach(suffix, stem_text, stem);
}

}  // namespace tts
