// Writes the two models that work on finished words: the costs of sequences of parts of speech, and
// the model whose presence divides words into prosodic words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack_writer {

struct tag_trigram {
  std::string letters;  // three parts of speech in a row; '#' stands before and after a text
  uint16_t cost = 0;    // a tag's weight counts 267 times; a trigram that is not listed costs 75086
};

// 'k' and 'r' share the costs of 'n', and 'R' and '}' those of '|'. 'h', 'o' and 'y' have none.
// Throws std::invalid_argument.
std::string write_part_of_speech_model(const std::vector<tag_trigram>& trigrams);

std::string write_prosodic_word_model();

}  // namespace pack_writer
