// The English prefixes and suffixes. Rows count from 1, and the first row that fits is taken.
#pragma once

#include <cstdint>
#include <string_view>

#include "tts/english/phones.h"

namespace tts {

inline constexpr uint8_t no_affix = 0;
inline constexpr uint8_t prefix_rows = 45;
inline constexpr uint8_t suffix_rows = 73;

// A word that can have `tag` takes the affix, and is then of `word_class`.
struct class_change {
  uint8_t tag = 0;
  uint8_t word_class = 0;  // 0 in the unused part of a list
};
inline constexpr uint8_t any_tag = 0;

// The first change that applies counts. An empty list admits every word and changes nothing.
struct class_list {
  class_change changes[4] = {};
};

enum class prefix_junction : uint8_t {
  plain,
  linking,  // gains an r before a vowel
  voicing,  // ends in z before certain vowels
};

struct prefix_row {
  std::string_view text;
  phone_literal<6> phones;
  class_list classes = {};
  prefix_junction junction = prefix_junction::plain;
};

enum class suffix_operation : uint8_t {
  plain,
  palatal,  // turns the stem's last phone into a hushing one
  drop,     // takes the stem's last phone away
  // These choose their phones by the stem's last one.
  possessive,
  past,
  plural,
};

struct suffix_row {
  std::string_view pattern;  // as `ena_match_affix` reads it
  suffix_operation operation;
  phone_literal<4> phones;
  uint8_t match_kinds;
  class_list classes;
  std::string_view endings = {};  // ";s;!x;": what the stem must, or must not, end in
};

const prefix_row& en_prefix(uint8_t row);
const suffix_row& en_suffix(uint8_t row);

}  // namespace tts
