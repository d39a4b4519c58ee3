// The constants of the character table's layout, which its reader and its writer share. The layout
// is drawn in docs/formats/speech_pack_chinese.md.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tts::char_table {

// The index has a column for each first byte from B0 to F7, and a row for each second byte from A1
// to FF. The last row holds the private characters.
inline constexpr size_t index_offset = 8;
inline constexpr size_t slot_columns = 72;
inline constexpr size_t slot_count = slot_columns * 95;

constexpr bool has_slot(const char* character) {
  const auto first = static_cast<uint8_t>(character[0]);
  return first >= 0xB0 && first <= 0xF7 && static_cast<uint8_t>(character[1]) >= 0xA1;
}

constexpr size_t slot_of(const char* character) {
  return (static_cast<uint8_t>(character[1]) - 0xA1) * slot_columns +
         (static_cast<uint8_t>(character[0]) - 0xB0);
}

// A slot with this bit holds the character's only reading instead of the offset of an entry.
inline constexpr uint32_t inline_slot = 0x80000000;
inline constexpr uint8_t inline_slot_cost = 1;

inline constexpr size_t longest_word = 4;
inline constexpr size_t most_tags = 8;
inline constexpr size_t most_classes = 9;

// Set in every unit of a word's entry but its head, which lets a search find the heads.
inline constexpr uint16_t extra_unit = 0x8000;

// Bits of a word's head.
inline constexpr uint16_t word_has_classes = 0x1000;
inline constexpr uint16_t word_has_readings = 0x2000;
inline constexpr uint16_t word_flag = 0x4000;

// In the place of a head's tag-list index: the index is this much above the next unit's low byte.
inline constexpr size_t tag_escape = 15;

inline constexpr uint8_t cantonese_first_weight = 128;

// How a character's entry gives the sizes of its three word lists.
enum class count_format : uint8_t { pairs_only, bytes, wide, no_words };

// An entry reference is the entry's length in characters above its position in units.
inline constexpr unsigned reference_length_shift = 24;
inline constexpr uint32_t reference_position_mask = 0xFFFFFF;

}  // namespace tts::char_table
