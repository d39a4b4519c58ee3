/*
 * Turns the pending run into words and enters them one after another. Unless the mode or an
 * abbreviation asks for spelling, a word is looked up in the dictionary first; failing that, it
 * goes to the letter trees or is spelled. Said words pass through a `reading`, while spelled ones
 * are written straight into the area. Either way phones and records go in behind the area's
 * counts, and enter_word then counts them in and moves run_start on. A word without room, or a
 * failed context, leaves run_start where it is.
 */
#include "tts/english/latin_run.h"

#include <algorithm>

#include "tts/english/latin/syllables.h"
#include "tts/english/latin/word_entry.h"
#include "tts/english/letters.h"
#include "tts/english/word/pronouncer.h"
#include "tts/english/word/spelling.h"

namespace tts {
namespace {

// Spelled when they end a run, although they could be said as words.
constexpr std::string_view abbreviations[] = {"AR",  "ED",  "IT",  "US",  "ASP", "CAD",
                                              "DIM", "IDE", "LED", "MAC", "MIN", "POP",
                                              "RIA", "SAR", "SCI", "SHE", "SIM", "WAP"};

// A word that is said, not spelled.
struct reading {
  size_t length = 0;  // in bytes of text
  uint32_t entry = 0;
  enw_phones phones;    // in the shared code
  enw_phones stresses;  // one for each phone, if the dictionary knows them

  // Keeps the two lists in step. read_by_rule fills only `phones`, and the empty `stresses` later
  // sends the word to the stress tree.
  void add(uint8_t phone, uint8_t stress) {
    phones.push_back(en_to_shared_phone(phone));
    stresses.push_back(stress);
  }
};

// `vowel` counts the stem's vowels from 0. A stem without a primary gets monosyllable stress on
// vowel 0, unless another stress is set there.
uint8_t stress_of_vowel(const edict_word& stem, size_t vowel) {
  if (vowel == stem.primary || vowel == stem.second_primary) return en_stress::primary;
  if (vowel == stem.secondary) return en_stress::secondary;
  const bool has_no_primary = stem.primary == edict_word::nowhere;
  return has_no_primary && vowel == 0 ? en_stress::monosyllable : en_stress::light;
}

// A prefix gets a secondary stress when the stem has no stress near it.
void add_prefix(reading& word, const affix_phones& prefix, const edict_word& stem) {
  bool wants_stress = stem.primary != 0 && stem.secondary == edict_word::nowhere;
  for (const uint8_t phone : prefix) {
    word.add(phone, wants_stress && en_is_vowel(phone) ? en_stress::secondary : en_stress::light);
    // Only the prefix's first vowel can take the stress; those after it are light.
    wants_stress = wants_stress && !en_is_vowel(phone);
  }
}

void add_stem(reading& word, const edict_word& stem) {
  size_t vowel = 0;
  for (const uint8_t phone : stem.phones) {
    word.add(phone,
             en_is_vowel(phone) ? stress_of_vowel(stem, vowel++) : uint8_t{en_stress::light});
  }
}

// No phones when the dictionary cannot explain the whole word. The word may go on past a hyphen or
// an apostrophe.
reading read_from_dictionary(tts_context& ctx, const enw_reader& reader, std::string_view text) {
  reading word;
  const en_analyses analyses = ena_pronounce_word(ctx, reader.dictionary, text);
  // A letter right after the explained part means that the word goes on: 3 letters explained out
  // of 5 give no reading. A hyphen, an apostrophe or the end of the text may follow.
  if (analyses.empty() || analyses[0].end == 0 || en_letter_at(text, analyses[0].end)) return word;

  const en_analysis& analysis = analyses[0];
  const std::string_view stem_text =
      en_text_before(en_text_from(text, analysis.prefix.length), analysis.stem_length);
  edict_word stem;
  edict_word_phones(ctx, reader.dictionary, reader.letter_to_sound, analysis.entry, stem,
                    stem_text);
  if (analysis.prefix.row != no_affix) {
    add_prefix(word, ena_prefix_phones(analysis.prefix.row, stem), stem);
  }
  affix_phones suffix;
  if (analysis.suffix.row != no_affix) {
    // The rule is given the stem before add_stem copies it, so any change it makes there reaches
    // the word.
    suffix = ena_apply_suffix_rule(analysis.suffix.row, stem_text, stem);
  }
  add_stem(word, stem);
  for (const uint8_t phone : suffix) word.add(phone, en_stress::light);
  word.length = analysis.end;
  word.entry = analysis.entry;
  return word;
}

reading read_by_rule(tts_context& ctx, const enw_reader& reader, std::string_view letters) {
  reading word;
  for (const uint8_t phone : lts_letters_to_phones(ctx, reader.letter_to_sound, letters)) {
    word.phones.push_back(en_to_shared_phone(phone));
  }
  word.length = letters.size();
  return word;
}

void enter_word(cn_word_area& area, size_t syllables, size_t length, uint32_t entry,
                uint8_t break_byte) {
  // Break bytes and word marks are placed by syllable_count and run_start, so they must be written
  // before those move on.
  std::fill_n(area.break_bytes + area.syllable_count, syllables, break_byte);
  enw_mark_word(area, syllables, area.run_start, area.run_start + length, entry);
  enw_take_syllables(area, syllables);
  area.run_start += length;
}

// The three that follow answer false when the area has no room for the word.

bool add_spelled_word(cn_word_area& area, std::string_view letters) {
  const enw_spelled_size size = enw_measure_spelling(letters);
  if (size.phones > area.phone_room() || size.syllables > area.syllable_room()) return false;
  enw_spell_letters(letters, area.phones + area.phone_total);
  enw_spell_letter(area, letters, area.syllable_count, area.phone_total, size.phones);
  enter_word(area, size.syllables, letters.size(), 0, cn_break_spelled);
  return true;
}

bool add_said_word(tts_context& ctx, const enw_reader& reader, cn_word_area& area,
                   const reading& word) {
  const size_t count = enw_count_syllables(word.phones);
  if (word.phones.size() > area.phone_room() || count > area.syllable_room()) return false;
  std::ranges::copy(word.phones, area.phones + area.phone_total);

  const std::span<cn_syllable> syllables = enw_new_syllables(area, count);
  // enw_syllabify_phones keeps the tone of a syllable it has no stress for, so old tones are
  // cleared first.
  for (cn_syllable& syllable : syllables) syllable.tone = cn_stress_none;
  enw_syllabify_phones(area, area.syllable_count, area.phone_total, word.phones.size(),
                       word.stresses);
  if (word.stresses.empty()) {
    lts_assign_stress(ctx, reader.letter_to_sound.stress_tree, word.phones, syllables);
  }
  const auto is_light = [](const cn_syllable& syllable) { return syllable.tone == cn_stress_none; };
  // A word left light throughout gets a primary stress on its first syllable.
  if (std::ranges::all_of(syllables, is_light)) syllables[0].tone = cn_stress_primary;
  enter_word(area, count, word.length, word.entry, cn_break_pronounced);
  return true;
}

bool add_next_word(tts_context& ctx, const enw_reader& reader, cn_word_area& area) {
  const std::string_view text = area.run();
  // One letter per call, so each becomes a word of its own.
  if (reader.word_mode == en_word_mode::spell_all) {
    return add_spelled_word(area, en_text_before(text, 1));
  }
  // The whole rest of the run must match, capitals included: `LED` is spelled here, while `led` or
  // `LED-A` goes on to the dictionary.
  if (std::ranges::find(abbreviations, text) != std::end(abbreviations)) {
    return add_spelled_word(area, text);
  }
  // The dictionary sees all of the text, the other two ways only the letters up to a hyphen or an
  // apostrophe.
  const std::string_view letters = en_text_before(text, en_leading_letters(text));
  reading word = read_from_dictionary(ctx, reader, text);
  if (word.phones.empty() && !en_is_spelled(reader.word_mode, letters)) {
    word = read_by_rule(ctx, reader, letters);
  }
  // A failed lookup may leave no phones either, and must not pass for a word to spell.
  if (!ctx.ok()) return false;
  return word.phones.empty() ? add_spelled_word(area, letters)
                             : add_said_word(ctx, reader, area, word);
}

bool is_word_byte(char byte) { return en_is_letter(byte) || byte == '\'' || byte == '-'; }

}  // namespace

void enw_open_letter_rules(tts_context& ctx, enw_reader& reader, const pack_table* packs) {
  reader.letter_rules = pack_find(ctx, packs, &letter_context_rules_id);
}

void enw_close_letter_rules(tts_context& ctx, enw_reader& reader) {
  pack_close_stream(ctx, reader.letter_rules);
  reader.letter_rules = nullptr;
}

void enw_pronounce_word(tts_context& ctx, const enw_reader& reader, cn_word_area& area) {
  if (!reader.dictionary.is_open() || !std::ranges::all_of(area.run(), is_word_byte)) return;
  // Each pass that goes on moves run_start by at least one byte, since a word begins with a letter
  // and is no shorter than that. Hyphens and apostrophes left between words are skipped without a
  // syllable.
  while (area.run_start < area.pending_bytes && ctx.ok()) {
    if (!en_letter_at(area.run(), 0)) {
      ++area.run_start;
    } else if (!add_next_word(ctx, reader, area)) {
      return;
    }
  }
}

}  // namespace tts
