// Groups the phones of a word of an English sentence into syllable records, whose first phones
// count from the word's. All but the last end at a syllable boundary, the last at a word boundary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tts/english/syllable.h"

namespace tts {

// One for each vowel, and one for phones without any.
size_t ena_count_syllables(std::span<const uint8_t> phones);

// Every syllable but the first begins with its vowel. `stresses` is empty or has a stress code for
// each phone. Answers the number of records.
size_t ena_group_syllables(en_syllable* syllables, std::span<const uint8_t> phones,
                           std::span<const uint8_t> stresses = {});

// The same where a dictionary entry says at which phones the later syllables begin. A syllable has
// the strongest stress among its phones.
size_t ena_group_syllables_at(en_syllable* syllables, size_t phone_count,
                              std::span<const uint8_t> stresses, std::span<const uint8_t> starts);

}  // namespace tts
