// The numbers of a boundary rule resource, shared by the engine and the pack writer. The layout is
// in docs/formats/speech_pack_prosody.md.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tts {

inline constexpr uint32_t brt_most_roots = 999;
inline constexpr size_t brt_most_children = 60;

// The answers of the conditions with lower ids are remembered for the length of a position.
inline constexpr size_t brt_memo_ids = 150;

// A node's flags.
enum : uint16_t { brt_condition_mask = 0x3FFF, brt_has_children = 0x4000, brt_has_score = 0x8000 };

// In a condition's relative position, and in a boundary byte.
inline constexpr uint8_t brt_backwards = 0x80;

// The rest of a boundary byte.
enum : uint8_t { brt_join_bit = 0x01, brt_distance_shift = 2, brt_distance_mask = 0x1F };

// A condition's third byte.
enum : uint8_t { brt_feature_mask = 0x3F, brt_unit_test_bit = 0x80 };

// The operand nibble that says that a byte with the length of the text follows.
inline constexpr uint8_t brt_long_text = 15;

// What a condition looks at: as a rule in the group of its unit, as a unit test in the unit alone.
enum class brt_feature : uint8_t {
  word_length = 1,
  stressed_length = 2,  // without a toneless particle at the end; as a unit test, "has a digit"
  group_length = 4,
  outside = 5,
  length_to_word_end = 6,
  same_group = 7,
  last_phone = 8,
  first_phone = 9,
  pos = 10,
  group_code = 11,
  pos_text = 12,
  group_code_text = 13,
  word_text = 14,
  first_character = 15,
  digit_text = 16,
};

enum class brt_comparison : uint8_t {
  less = 1,
  greater = 2,
  equal = 3,
  differs = 4,   // for the features that know only equal and not equal
  is_vowel = 5,  // for phones
  in_list = 6,
  holds_item = 7,
  not_in_list = 8,
  lacks = 9,
  same_text = 10,
  other_text = 11,
};

// Where a condition keeps its operand.
enum class brt_operand_form : uint8_t { nibble, byte, short_text, text };

constexpr brt_operand_form brt_form_of(brt_feature feature, bool unit_test) {
  using enum brt_feature;
  if (feature < last_phone || feature > digit_text) return brt_operand_form::nibble;
  if (feature <= group_code) return brt_operand_form::byte;
  return unit_test && feature < word_text ? brt_operand_form::short_text : brt_operand_form::text;
}

}  // namespace tts
