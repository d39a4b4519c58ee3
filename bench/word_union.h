// The words that the grammar compiler's benchmarks compile.
#pragma once

#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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

// The words of a union.
inline std::vector<std::string_view> split_union(std::string_view words) {
  std::vector<std::string_view> list;
  for (size_t bar; (bar = words.find('|')) != std::string_view::npos;
       words.remove_prefix(bar + 1)) {
    list.push_back(words.substr(0, bar));
  }
  list.push_back(words);
  return list;
}

using WordSequence = std::vector<std::string_view>;

// Distinct sequences of two to four words from the vocabulary. With many sequences to few words,
// most sequences share their first words with others.
inline std::vector<WordSequence> word_sequences(const std::vector<std::string_view>& vocabulary,
                                                size_t count) {
  std::mt19937 random(2);
  std::set<WordSequence> seen;
  std::vector<WordSequence> list;
  while (list.size() < count) {
    WordSequence sequence(2 + random() % 3);
    for (std::string_view& word : sequence) word = vocabulary[random() % vocabulary.size()];
    if (seen.insert(sequence).second) list.push_back(sequence);
  }
  return list;
}
