// A second, simpler way to guess a Latin word's phones and stress: byte-coded trees that test one
// neighbouring letter or phone at a time. The Chinese stage keeps the resource open, but reads its
// words with the letter trees.
//
//   resource   27 u32 offsets, of the trees of a to z and of the stress tree | nodes
//   test       context index:4 | 0:4, a bit set, a u16 jump from the node for when the bit is clear
//   leaf       15:4 | answer:4, and in the stress tree a value, stored inverted if the answer is 0
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/chinese/sentence/sentence.h"
#include "tts/english/latin_run.h"

namespace tts {

// Four letters on either side; then the classes of a vowel and three phones on either side.
using enw_context = std::array<uint8_t, 15>;
inline constexpr size_t enw_first_phone_context = 8;
inline constexpr uint8_t enw_leaf_node = 15;
inline constexpr size_t enw_stress_tree = alphabet_size;

constexpr size_t enw_bit_set_bytes(size_t context) {
  return context < enw_first_phone_context ? 4 : 8;
}

// The 44 phones that are not dr, tr or el are numbered in order from 0; all else is class 44.
uint8_t enw_phone_class(uint8_t phone);

// Answers 0 where the tree is damaged. `value` is wanted of the stress tree only.
uint8_t enw_walk_letter_rules(tts_context& ctx, pack_stream& rules, size_t tree,
                              const enw_context& context, uint8_t* value = nullptr);

// Writes the phones of up to 64 letters after the area's last, as far as there is room, and answers
// their number. An answer is an index into `lts_letter_sounds`.
size_t enw_letters_to_phones(tts_context& ctx, const enw_reader& reader, cn_word_area& area,
                             std::string_view letters);

// Of up to 32 syllables after the area's last, the first with the highest value becomes primary.
void enw_assign_stress(tts_context& ctx, const enw_reader& reader, cn_word_area& area,
                       size_t phone_count, size_t syllable_count);

}  // namespace tts
