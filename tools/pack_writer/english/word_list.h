// Writes the packed English word list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack_writer {

struct listed_word {
  std::string text;       // Lower-case letters.
  std::string phones;     // "hh ax l ow"
  uint8_t class_row = 0;  // An ambiguity class, less one.
  // Syllables count from 1; 0 is none.
  uint8_t primary = 0;
  uint8_t second = 0;
  bool second_is_primary = false;
};

// Throws std::invalid_argument or std::length_error at what the format cannot hold.
std::string write_word_list(std::vector<listed_word> words);

}  // namespace pack_writer
