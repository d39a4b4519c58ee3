// Reads the character table: for each GB2312 character its readings, tags and classes, and the
// words of up to four characters that begin with it. Nothing is loaded; a lookup reads the few
// units that it needs. After a failed read an operation answers what it has so far.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tts/chinese/lexicon/table_format.h"
#include "tts/chinese/tables/syllables.h"
#include "tts/core/runtime/pack.h"

namespace tts {

// The tag and class lists that entries name by number, as they were first read: a text names a
// few of them for every character, and a run would read them anew each time.
struct cn_named_lists {
  static constexpr uint8_t unread = UINT8_MAX;
  static constexpr size_t class_list_count = 256;
  static constexpr size_t tag_list_count = char_table::tag_escape + 256;

  struct letters {
    uint8_t count = unread;
    uint8_t items[char_table::most_classes] = {};
  };
  static_assert(char_table::most_tags <= char_table::most_classes);

  letters tags[tag_list_count];
  letters classes[class_list_count];
};

struct cn_char_table {
  cn_table_kind kind;
  pack_stream* stream;  // null without a table, and then no character has an entry
  uint32_t tag_lists;
  uint32_t class_lists;
  mutable cn_named_lists named;  // Of this table only, so emptied when another is opened.
};

struct cn_word_match {
  int8_t code = 0;  // the word's length and structure; 0 when there is no such word
  uint8_t cost = 0;
  uint16_t reading_indexes = 0;  // three bits for each character
  uint32_t reference = 0;        // 0 also for a character that has only a slot

  unsigned reading_index(size_t character) const { return reading_indexes >> (3 * character) & 7; }
};

// Where the syllable codes of a character are.
struct cn_reading_list {
  uint32_t offset = 0;
  uint8_t count = 0;
};

struct cn_char_match {
  cn_word_match words[char_table::longest_word];  // by length - 1
  cn_reading_list readings;
};

// Parts of speech with their costs, or class letters with their weights.
struct cn_weighted_list {
  uint8_t count = 0;
  uint8_t items[char_table::most_classes] = {};
  uint8_t weights[char_table::most_classes] = {};

  // `count` when the item is not listed.
  size_t find(uint8_t item) const {
    size_t index = 0;
    while (index < count && items[index] != item) ++index;
    return index;
  }
};

// The voice decides between the Mandarin and the Cantonese table.
void cnlex_open_char_table(tts_context& ctx, cn_char_table& table, const pack_table& packs,
                           const res_id* voice);
void cnlex_close_char_table(tts_context& ctx, cn_char_table& table);

// The first character of a text, and the words with which the text begins.
cn_char_match cnlex_char_entry(tts_context& ctx, const cn_char_table& table, std::string_view text);

// The same, but the only word looked for is the whole text.
cn_char_match cnlex_char_entry_alt(tts_context& ctx, const cn_char_table& table,
                                   std::string_view text);

// An index past the list gives its first reading, and an empty list none.
cn_reading cnlex_syllable_parts(tts_context& ctx, const cn_char_table& table, cn_reading_list list,
                                unsigned index);

// What names no entry is a noun without classes.
cn_weighted_list cnlex_entry_tags(tts_context& ctx, const cn_char_table& table, uint32_t reference);
cn_weighted_list cnlex_entry_classes(tts_context& ctx, const cn_char_table& table,
                                     uint32_t reference);

// The spare bit in the head of a word's entry.
bool cnlex_char_flag(tts_context& ctx, const cn_char_table& table, uint32_t reference);

}  // namespace tts
