// Writes the polyphone rules, which choose the readings and the tag of words of one or two
// characters by the words around them. Texts are GBK, and readings spellings with a tone digit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tts/chinese/tables/syllables.h"

namespace pack_writer {

// What a condition asks of its range of words, and what its operands are.
enum class polyphone_test : uint8_t {
  no_word,
  some_word,
  some_tag,  // tag letters
  no_tag,
  some_text,  // whole words
  no_text,
  some_character,  // characters that a word may contain
  no_character,
};

// Added to a position, counts it from the word that made the first condition hold.
inline constexpr int8_t from_matched_word = 50;

struct polyphone_condition {
  polyphone_test test;
  int8_t position = 0;  // where the range begins, counted from the word being read
  int8_t span = 0;      // how many further words it has
  std::vector<std::string> operands = {};
};

// A rule that holds adds its weight to a reading of each character, and to a tag.
struct polyphone_rule {
  std::vector<polyphone_condition> conditions;  // one or two
  int16_t weight = 0;
  std::vector<std::string> readings = {};  // one for each character; empty to favour none
  char tag = 0;
};

struct polyphone_entry {
  std::string text;
  std::vector<std::vector<std::string>> candidates;  // up to six for each character
  uint16_t bonus = 0;                                // for the reading that the lexicon gave
  std::vector<polyphone_rule> rules = {};
};

// With `tags` (up to 20 letters) the rules choose tags too: a word's own scores 100, and a word
// that has none of them takes the first. Throws std::invalid_argument.
std::string write_polyphone_rules(const std::vector<polyphone_entry>& entries,
                                  const std::string& tags = "",
                                  tts::cn_table_kind kind = tts::cn_table_kind::mandarin);

}  // namespace pack_writer
