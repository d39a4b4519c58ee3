// Cuts the phones of a Latin word into syllable records of a Chinese sentence's word area.
//
// `first_syllable` and `first_phone` are positions in the word area, whose phones are in place and
// which has room for the syllables. The record after the last one is given its first unit too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/chinese/sentence/sentence.h"
#include "tts/english/bounded_list.h"

namespace tts {

// More than any word has: 21 letters give at most 42 phones, and a stem with affixes fewer.
inline constexpr size_t enw_max_word_phones = 64;
using enw_phones = bounded_list<uint8_t, enw_max_word_phones>;

// How many syllables `enw_syllabify_phones` makes of these phones, which are in the shared code.
size_t enw_count_syllables(std::span<const uint8_t> phones);

// Answers the number of syllables. `stresses` is empty, or has the English stress code of each
// phone; a syllable that gets no stress from it keeps the one it has, or becomes light.
size_t enw_syllabify_phones(cn_word_area& area, size_t first_syllable, size_t first_phone,
                            size_t phone_count, std::span<const uint8_t> stresses);

// What the names of some letters take. Other bytes are skipped, here and below.
struct enw_spelled_size {
  size_t phones = 0;
  size_t syllables = 0;
};
enw_spelled_size enw_measure_spelling(std::string_view letters);

// Writes the phones of the letters' names in the shared code, and answers their number.
size_t enw_spell_letters(std::string_view letters, uint8_t* phones);

// Writes the records for those phones, and answers their number.
size_t enw_spell_letter(cn_word_area& area, std::string_view letters, size_t first_syllable,
                        size_t first_phone, size_t phone_count);

void enw_mark_spelled_stress(std::string_view letters, cn_syllable* syllables);

}  // namespace tts
