// The work block in which the English stage builds one sentence. A closed one is laid out like
// this:
//
//   syllable   0  1  2     3 ... count - 4     count - 3 ... count - 1
//              sentinels   real syllables      sentinels
//   unit       0  1        2 ... count - 3     count - 2   count - 1
//              0  head     phones, markers     tail        0
//
// All text pointers point into the stage's text buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/english/phones.h"
#include "tts/english/syllable.h"

namespace tts {

// How many syllables, and units, stand before the real ones, and again after them.
inline constexpr size_t en_syllable_margin = 3;
inline constexpr size_t en_unit_margin = 2;

// The counts that adding a word may reach, the leading sentinels included. The emitter numbers
// syllables with bytes.
inline constexpr size_t en_word_limit = 95;
inline constexpr size_t en_syllable_limit = 254;
inline constexpr size_t en_phone_limit = 783;

// Beyond the limits there is room for an "'s", a comma and the closing.
inline constexpr size_t en_word_capacity = en_word_limit + 3;
inline constexpr size_t en_syllable_capacity = en_syllable_limit + 1 + en_syllable_margin;
inline constexpr size_t en_unit_capacity = en_phone_limit + 5;
inline constexpr size_t en_arena_size = 27036;

// A comma is two of these without text or syllables; its pause is a syllable of the word before.
struct en_word {
  const char* text;
  uint8_t length;
  uint8_t tag;  // An ambiguity class until the tagger has chosen.
  uint8_t syllable_count;
  bool spelled;
  bool cut;  // The run of letters goes on in the next word.
  uint16_t first_syllable;
  uint16_t first_phone;    // As it was when the word was added.
  uint32_t entry;          // Its dictionary entry, or 0.
  uint8_t* back_pointers;  // The tagger's, in the sentence's arena.

  bool is_pause() const { return text == nullptr; }
  std::string_view letters() const { return {text, length}; }
  size_t last_syllable() const { return first_syllable + syllable_count - 1; }
};

// What was overwritten to make a range of units stand alone.
struct en_saved_ends {
  uint8_t unit_before;
  uint8_t unit_after;
  uint8_t stresses_before[2];
  uint8_t stresses_after[2];
  uint8_t level_before;
  uint8_t last_level;
  uint16_t syllable_after;
};

// All that clearing a sentence clears.
struct en_sentence_body {
  const char* text_end;
  const char* text_cursor;  // The builder has read up to here.

  size_t word_count;
  en_word words[en_word_capacity];

  // The first syllable of each prosodic word, and then the end of the last.
  size_t prosodic_word_count;
  uint16_t prosodic_starts[en_syllable_capacity];

  size_t syllable_count;
  en_syllable syllables[en_syllable_capacity];
  uint16_t syllable_prosodic_words[en_syllable_capacity];

  size_t phone_count;
  uint8_t phones[en_unit_capacity];
  uint16_t phone_syllables[en_unit_capacity];

  en_saved_ends saved;
  size_t arena_used;
  size_t arena_mark;
};

struct en_sentence : en_sentence_body {
  uint8_t word_mode;
  alignas(uint32_t) uint8_t arena[en_arena_size];

  bool is_empty() const { return syllable_count <= en_syllable_margin; }
  en_syllable& last_syllable() { return syllables[syllable_count - 1]; }

  // Of a closed sentence: the first closing sentinel, and the syllables before it.
  size_t real_end() const { return syllable_count - en_syllable_margin; }
  bool is_real(size_t syllable) const {
    return syllable >= en_syllable_margin && syllable < real_end();
  }
};

// `text` is the start of the stage's text buffer.
void ens_clear(en_sentence& sentence, const char* text);

// Appends the closing sentinels to a sentence that is not empty, and takes them off again.
void ens_add_closing(en_sentence& sentence);
void ens_remove_closing(en_sentence& sentence);

// Counts in `syllables` new records, whose first phones count from the first of `phones` new ones.
void ens_take_syllables(en_sentence& sentence, size_t syllables, size_t phones, const char* text);

// Puts a marker after the phones of a syllable of a closed sentence. Answers false, and does not,
// when it would take the last free unit, which `ens_insert_breaks_around` may need.
bool ens_insert_marker(en_sentence& sentence, size_t syllable, uint8_t marker);

// Scratch memory; null when it is used up. What is allocated to be kept survives a reset, and takes
// the place of whatever else was allocated.
uint8_t* ens_arena_alloc(en_sentence& sentence, size_t size);
uint8_t* ens_arena_alloc_keep(en_sentence& sentence, size_t size);
inline void ens_arena_reset(en_sentence& sentence) { sentence.arena_used = sentence.arena_mark; }

}  // namespace tts
