// Writes the English pronunciation dictionary: its index and its entry data.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tts/english/word/tags.h"

namespace pack_writer {

struct english_word {
  std::string text;    // Lower case. Anything but letters makes it a whole key of the entry data.
  std::string phones;  // "hh ax l ow"; none leaves them to the letter trees.
  std::string stress;  // A letter a syllable: y primary, z secondary, a unstressed.
  uint8_t word_class = tts::en_class::noun_or_verb;
  uint8_t rank = 0;
  std::vector<uint8_t> syllable_starts = {};  // Any word that has some makes the index extended.
};

// Two or three words that are said without a break between them.
using english_compound = std::vector<std::string>;

struct english_dictionary {
  std::string index;
  std::string entry_data;                      // Empty when no word needs it.
  std::map<std::string, uint32_t> references;  // By the text of each word.
};

// No words at all give the smallest index, which is enough for Latin words in Chinese text to be
// read. Throws std::invalid_argument or std::length_error at what the format cannot hold.
english_dictionary write_english_dictionary(std::vector<english_word> words,
                                            const std::vector<english_compound>& compounds = {});

// The row of the stress pattern table that is closest to a pattern: with its first primary stress
// if there is such a row, then of its length, then with the fewest other differences.
uint8_t nearest_stress_pattern(std::string_view stress);

}  // namespace pack_writer
