// The feature templates of a phrase-break model, shared by the engine and the pack writer. The
// layout is in docs/formats/speech_pack_prosody.md.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tts {

// The directory: a bias, the templates of the families in order, and two for the position.
enum : size_t {
  pbrk_bias_entry = 0,
  pbrk_first_family_entry = 1,
  pbrk_syllables_before_entry = 63,
  pbrk_syllables_after_entry = 64,
  pbrk_directory_size = 65,
};

// A delta is two bytes, the high one first.
enum : uint16_t {
  pbrk_delta_both = 0x8000,
  pbrk_delta_negative = 0x4000,
  pbrk_delta_mask = 0x3FFF
};

// The Chinese word list has a section for each length.
inline constexpr size_t pbrk_longest_listed_word = 4;
inline constexpr uint32_t pbrk_word_list_offset = 20;

// The value is the size.
enum class pbrk_key_kind : uint8_t { i8 = 1, u16 = 2, i32 = 4 };

// How far each field of an item is shifted in a key.
struct pbrk_key_shifts {
  static constexpr uint8_t unused = UINT8_MAX;
  uint8_t code = unused;
  uint8_t pos = unused;
  uint8_t length = unused;
};

// Templates that make their keys alike. There is one for each place that a window of `width` items
// can have, from two items before the scored one to three after it.
struct pbrk_family {
  pbrk_key_kind key_kind;
  size_t width;
  pbrk_key_shifts items[4];

  constexpr size_t template_count() const { return 7 - width; }
};

inline constexpr pbrk_family pbrk_families[] = {
    {pbrk_key_kind::u16, 1, {{.code = 0}}},
    {pbrk_key_kind::i32, 2, {{.code = 10}, {.code = 0}}},
    {pbrk_key_kind::i8, 1, {{.pos = 0}}},
    {pbrk_key_kind::u16, 1, {{.pos = 6, .length = 0}}},
    {pbrk_key_kind::u16, 2, {{.pos = 6}, {.pos = 0}}},
    {pbrk_key_kind::i32, 2, {{.pos = 18, .length = 12}, {.pos = 6, .length = 0}}},
    {pbrk_key_kind::i32, 3, {{.pos = 12}, {.pos = 6}, {.pos = 0}}},
    {pbrk_key_kind::i32, 4, {{.pos = 18}, {.pos = 12}, {.pos = 6}, {.pos = 0}}},
    {pbrk_key_kind::u16, 2, {{.code = 6}, {.pos = 0}}},
    {pbrk_key_kind::u16, 2, {{.pos = 10}, {.code = 0}}},
    {pbrk_key_kind::i32, 3, {{.code = 12}, {.pos = 6}, {.pos = 0}}},
    {pbrk_key_kind::i32, 3, {{.pos = 16}, {.code = 6}, {.pos = 0}}},
    {pbrk_key_kind::i32, 3, {{.pos = 16}, {.pos = 10}, {.code = 0}}}};

// For any entry of the directory but the bias.
constexpr pbrk_key_kind pbrk_key_kind_of(size_t entry) {
  size_t end = pbrk_first_family_entry;
  for (const pbrk_family& family : pbrk_families) {
    end += family.template_count();
    if (entry < end) return family.key_kind;
  }
  return pbrk_key_kind::i8;
}

}  // namespace tts
