// Finds which of its possible sounds each letter of a word has, which a dictionary does not say.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "pack_writer/english/dictionary.h"

namespace english_pack {

struct aligned_word {
  std::string_view letters;
  std::vector<uint8_t> sounds;  // For each letter, an index into its `lts_letter_sounds`.
};

// Leaves out the words whose letters cannot give their phones, such as abbreviations. The result
// points into `words`.
std::vector<aligned_word> align(std::span<const pack_writer::english_word> words);

}  // namespace english_pack
