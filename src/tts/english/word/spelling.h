// Which runs of letters are read letter by letter, and what the letters are called.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tts/english/phones.h"

namespace tts {

// The values of the English word mode parameter.
namespace en_word_mode {
enum : uint8_t { automatic, spell_all, spell_without_vowel };
}

bool en_is_spelled(uint8_t word_mode, std::string_view letters);

// A letter's name is one stressed syllable. Only w has a second, light one, after three phones.
inline constexpr size_t max_letter_syllable_phones = 3;
using en_letter_name = phone_literal<2 * max_letter_syllable_phones>;

// The name of a letter in an English sentence, where r is a bare "aa", and inside Chinese text,
// where it is "aa r". A byte that is no letter has no phones.
en_letter_name en_sentence_letter_name(uint8_t letter);
en_letter_name en_latin_letter_name(uint8_t letter);

}  // namespace tts
