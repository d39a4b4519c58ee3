// The words that the grammar compiler's benchmarks compile.
#pragma once

#include <random>
#include <string>
#include <unordered_set>

#include "support/text/conversion.h"

// Distinct Chinese words of two to four characters, in UTF-8, with '|' between them.
inline std::string word_union(size_t count) {
  constexpr unsigned alphabet = 3500;
  std::mt19937 random(1);
  std::unordered_set<std::string> seen;
  std::string words;
  while (seen.size() < count) {
    std::string word;
    for (unsigned length = 2 + random() % 3; length > 0; --length) {
      char bytes[4];
      support::utf8_encode_char(0x4E00 + random() % alphabet, bytes);
      word += bytes;
    }
    if (seen.insert(word).second) words += (words.empty() ? "" : "|") + word;
  }
  return words;
}
