/*
 * Keeps a sentence's arrays in step while it grows. Syllables point to their first phones and
 * units point back to their syllables, so an inserted unit has to move both. Clearing lays down
 * the opening sentinels, new syllables are counted in behind them, and the closing goes on last.
 */
#include "tts/english/sentence/sentence.h"

#include <algorithm>

#include "tts/core/output/unit_access.h"

namespace tts {
namespace {

uint8_t* take_from(en_sentence& sentence, size_t& top, size_t size) {
  if (size > en_arena_size - top) return nullptr;
  uint8_t* const block = sentence.arena + top;
  // A size of 5 takes 8 bytes. As the arena's size is a multiple of 4, the top cannot pass its
  // end.
  top += (size + 3) & ~size_t{3};
  return block;
}

en_syllable sentinel(size_t first_phone) {
  en_syllable syllable{};
  syllable.stress = en_stress::sentinel;
  syllable.first_phone = first_phone;
  return syllable;
}

}  // namespace

void ens_clear(en_sentence& sentence, const char* text) {
  // Leaves word_mode and the arena's bytes alone.
  static_cast<en_sentence_body&>(sentence) = {};
  sentence.text_cursor = sentence.text_end = text;
  sentence.prosodic_word_count = 1;
  sentence.prosodic_starts[0] = en_syllable_margin;

  sentence.syllable_count = en_syllable_margin;
  sentence.syllables[0] = sentence.syllables[1] = sentinel(0);
  sentence.syllables[2] = sentinel(1);
  sentence.syllables[2].level = en_level::edge;

  sentence.phone_count = en_unit_margin;
  sentence.phones[1] = en_phone::head;
  sentence.phone_syllables[0] = no_syllable;
  sentence.phone_syllables[1] = 2;
}

void ens_add_closing(en_sentence& sentence) {
  // Must come before the sentinels are appended, or one of them would get the level.
  sentence.last_syllable().level = en_level::edge;
  sentence.phone_syllables[sentence.phone_count] = sentence.syllable_count;
  sentence.phone_syllables[sentence.phone_count + 1] = no_syllable;
  for (size_t i = 0; i < en_syllable_margin; ++i) {
    // After 40 units these start at 40, 41 and 42, and the tail then becomes unit 40.
    sentence.syllables[sentence.syllable_count++] = sentinel(sentence.phone_count + i);
  }
  sentence.phones[sentence.phone_count++] = en_phone::tail;
  sentence.phones[sentence.phone_count++] = en_phone::none;
}

void ens_remove_closing(en_sentence& sentence) {
  sentence.syllable_count -= en_syllable_margin;
  sentence.phone_count -= en_unit_margin;
}

void ens_take_syllables(en_sentence& sentence, size_t syllables, size_t phones, const char* text) {
  for (en_syllable& syllable : std::span(sentence.syllables + sentence.syllable_count, syllables)) {
    // With 20 units present, first phones 0 and 3 become 20 and 23, so the count may only grow
    // afterwards.
    syllable.first_phone += sentence.phone_count;
    syllable.text = text;
  }
  sentence.syllable_count += syllables;
  sentence.phone_count += phones;
}

bool ens_insert_marker(en_sentence& sentence, size_t syllable, uint8_t marker) {
  if (sentence.phone_count + 1 >= en_unit_capacity) return false;
  // If the next syllable starts at 12, the marker becomes unit 12 of this syllable and the next
  // starts at 13.
  const size_t at = sentence.syllables[syllable + 1].first_phone;
  const size_t end = ++sentence.phone_count;
  std::shift_right(sentence.phones + at, sentence.phones + end, 1);
  std::shift_right(sentence.phone_syllables + at, sentence.phone_syllables + end, 1);
  sentence.phones[at] = marker;
  sentence.phone_syllables[at] = syllable;
  for (size_t i = syllable + 1; i < sentence.syllable_count; ++i) {
    ++sentence.syllables[i].first_phone;
  }
  return true;
}

uint8_t* ens_arena_alloc(en_sentence& sentence, size_t size) {
  return take_from(sentence, sentence.arena_used, size);
}

uint8_t* ens_arena_alloc_keep(en_sentence& sentence, size_t size) {
  // Starts at the mark, so it may overlie scratch blocks still in use.
  uint8_t* const block = take_from(sentence, sentence.arena_mark, size);
  sentence.arena_used = std::max(sentence.arena_used, sentence.arena_mark);
  return block;
}

}  // namespace tts
