// Reads phonetic transcriptions, in which a symbol of one or two bytes stands for a phone or two,
// or for the stress of the syllable whose vowel comes next.
#pragma once

#include <cstdint>
#include <string_view>

#include "tts/english/phones.h"

namespace tts {

// Transcriptions in English sentences and in Chinese text differ in a few symbols.
enum class en_alphabet : uint8_t { english_text, chinese_text };

struct en_symbol {
  phone_literal<2> phones{};
  uint8_t stress = en_stress::light;  // Anything else makes the symbol a stress mark.
};

// Takes the first symbol off a transcription, which must not be empty. A byte that begins none is
// taken too, and stands for nothing.
en_symbol en_take_symbol(en_alphabet alphabet, std::string_view& transcription);

}  // namespace tts
