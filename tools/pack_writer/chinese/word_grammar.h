// Writes the word grammar, which merges neighbouring words into one: above all a surname and a
// given name. docs/formats/speech_pack_chinese.md says how a rule is scored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack_writer {

struct merge_rule {
  std::string classes;     // a class letter for each word in a row; 'x' marks the surname
  uint16_t threshold = 0;  // the score must be above it
  char tag = '}';          // the part of speech of the merged word
  uint8_t first = 1;       // the first word to merge, counted from 1
  uint8_t count = 0;       // how many words to merge; 0 for all from the first on
};

// Of rules that score alike, the one that comes first wins. Throws std::invalid_argument.
std::string write_word_grammar(const std::vector<merge_rule>& rules);

}  // namespace pack_writer
