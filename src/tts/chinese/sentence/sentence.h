// The work block in which the Chinese stage builds one sentence.
//
// Text is analysed in the word area, whose syllables and text are already in their final places at
// the end of the sentence's, and whose other lists count from its own first syllable. Committing
// moves its phones into the sentence. A closed sentence is laid out like this:
//
//   syllable   0          1      2 ... count - 3   count - 2   count - 1
//              sentinel   edge   real syllables    edge        sentinel
//   unit       0          1      2 ... count - 3   count - 2   count - 1
//              sentinel   "sil"  phones, pauses    "sil"       sentinel
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tts/chinese/tables/syllables.h"

namespace tts {

inline constexpr size_t cn_text_capacity = 108;
inline constexpr size_t cn_unit_capacity = 760;
inline constexpr size_t cn_syllable_capacity = 221;
inline constexpr size_t cn_position_capacity = 220;
inline constexpr size_t cn_segment_capacity = 10;

// How many units, and syllables, stand before the real ones, and again after them.
inline constexpr size_t cn_margin = 2;

// The level of the boundary before a syllable.
enum : uint8_t { cn_level_none = 0, cn_level_word = 2, cn_level_phrase = 4, cn_level_edge = 10 };

// Syllable kinds. The last two replace the first two in a closed sentence that has Latin words.
enum : uint8_t {
  cn_kind_chinese = 1,
  cn_kind_latin = 2,
  cn_kind_mixed_chinese = 11,
  cn_kind_mixed_latin = 12,
};

// What a Latin syllable has in the place of a tone.
enum : uint8_t { cn_stress_none = 1, cn_stress_primary, cn_stress_secondary, cn_stress_only };

enum : uint8_t { cn_class_chinese = 3, cn_class_latin = 7 };

enum : uint8_t { cn_break_pronounced = 0, cn_break_spelled = 1, cn_break_chinese = 2 };

struct cn_syllable {
  uint16_t first_unit;  // in the word area's phones until the syllable is committed
  uint8_t text_offset;  // from the word area's text until then
  uint8_t level;
  uint8_t kind;
  uint8_t tone;
  uint8_t stress_mark;
  uint8_t pos;              // as a rule only on a word's first syllable
  bool starts_domain_word;  // the word came from a domain dictionary
  uint8_t character_class;
};

// What is known of a position of the word area. The boundary flags are about the boundary before
// it.
enum : uint16_t {
  cn_flag_reading_fixed = 0x02,
  cn_flag_domain_part = 0x08,  // a later part of a domain word begins here
  cn_flag_break_mark = 0x10,
  cn_flag_level_fixed = 0x20,  // by punctuation
  cn_flag_phrase_mark = 0x40,
  cn_flag_coded_reading = 0x80,  // the character is a syllable code
  cn_flag_quoted = 0x100,        // a quotation mark or bracket stands here
  cn_flag_tone_open = 0x200,  // of a fixed reading: a rule that agrees on the phones sets the tone
  cn_flag_table_reading = 0x400,  // fixed by a domain dictionary or the regional table
};

// A stretch of the word area that is analysed with the models of one user mode.
struct cn_segment {
  uint8_t mode;
  uint8_t first;
  uint16_t count;
};

enum class cn_run_kind : uint8_t { none, chinese, latin };

struct cn_word_area {
  // Where the area begins in the sentence, and how much the sentence has room for from there. The
  // record and the list entries of the position after the last syllable may always be written.
  char* text;
  cn_syllable* syllables;
  uint8_t text_capacity;
  uint8_t syllable_capacity;
  uint16_t phone_capacity;

  uint8_t current_segment;
  uint8_t segment_count;
  cn_segment segments[cn_segment_capacity];
  uint8_t segment_kind;  // the mode whose models are selected
  uint8_t last_piece_kind;

  // The text from `run_start` to `pending_bytes` has no syllables yet.
  uint8_t pending_bytes;
  cn_run_kind run_kind;
  uint8_t run_start;

  // A Chinese syllable has two phones here, of which the initial, or both, may be 0.
  uint16_t phone_total;
  uint8_t phones[cn_unit_capacity];
  uint8_t phone_syllables[cn_unit_capacity];

  uint8_t syllable_count;
  uint16_t flags[cn_position_capacity];
  // Lexical words: the length at a word's start, then -1, -2 and so on.
  int8_t word_lengths[cn_position_capacity];
  // The words that the caller is told of, in the same form, but that the high four bits of a start
  // may say where the word divides: bit n stands for a cut after syllable n.
  int8_t word_codes[cn_position_capacity];
  int8_t saved_word_codes[cn_position_capacity];    // as they were before prosodic grouping
  uint8_t score_bytes[cn_position_capacity];        // at a word's start, its entry's cost
  uint32_t entry_references[cn_position_capacity];  // at a word's start; 0 for no entry
  uint8_t break_bytes[cn_position_capacity];

  size_t syllable_room() const { return syllable_capacity - syllable_count; }
  size_t phone_room() const { return phone_capacity - phone_total; }
  const cn_segment& segment() const { return segments[current_segment]; }
  std::string_view run() const { return {text + run_start, text + pending_bytes}; }
};

// What `isolate_segment` overwrote around a range of units.
struct cn_saved_ends {
  uint8_t unit_before;
  uint8_t unit_after;
  uint8_t tones_before[2];
  uint8_t tones_after[2];
  uint8_t first_level;
  uint8_t level_after;
};

// The committed part of a sentence.
struct cn_sentence_body {
  uint8_t text_length;
  char text[cn_text_capacity + 1];

  uint16_t phone_count;
  uint8_t phones[cn_unit_capacity];
  uint8_t phone_syllables[cn_unit_capacity];  // `no_syllable` for the two sentinels

  uint8_t syllable_count;
  cn_syllable syllables[cn_syllable_capacity];
  cn_saved_ends saved;
  uint8_t break_bytes[cn_syllable_capacity];

  cn_table_kind table_kind;
};

struct cn_sentence : cn_sentence_body {
  uint8_t saved_level;  // becomes the level of the first real syllable
  bool number_added;    // the last piece was a number
  cn_word_area area;
};

// The length in a word code.
constexpr size_t cn_code_length(int8_t code) { return code & 0x0F; }

// Enters a word in one of the word lists: `head` at its start, then -1, -2 and so on.
inline void cn_write_word(int8_t* list, size_t first, size_t length, int head) {
  list[first] = static_cast<int8_t>(head);
  for (size_t i = 1; i < length; ++i) list[first + i] = static_cast<int8_t>(-static_cast<int>(i));
}

// Sets the level before a position of the word area, unless punctuation has settled it.
inline void cn_set_level(cn_word_area& area, size_t position, uint8_t level) {
  if ((area.flags[position] & cn_flag_level_fixed) == 0) area.syllables[position].level = level;
}

inline bool cnm_is_empty(const cn_sentence& sentence) {
  return sentence.syllable_count <= cn_margin && sentence.area.pending_bytes == 0;
}

// Empties the sentence and its word area. The saved level and `number_added` stay.
void cnm_clear_sentence(cn_sentence& sentence);

// The same for a sentence whose word area has been committed and not written since, as after the
// emitter: of the area only what the commit carries over to the next piece is cleared.
void cnm_clear_committed_sentence(cn_sentence& sentence);

// Points the word area at the end of what is committed, and tells it how much room is left there.
void cnm_place_word_area(cn_sentence& sentence);

}  // namespace tts
