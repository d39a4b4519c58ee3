// Parses the text form of a normaliser rule set into rules whose programs are already bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tts/core/normalise/rule_format.h"

namespace pack_writer {

struct token_test {
  uint8_t token = 0;
  tts::tn_test test = tts::tn_test::always;
  tts::tn_relation relation = tts::tn_relation::none;
  uint16_t number = 0;
  std::string pattern;  // GBK, behind the length of the part where the test takes one

  bool operator==(const token_test&) const = default;
};

struct source_rule {
  uint8_t score = 0;
  std::vector<token_test> tests;  // never empty
  std::string program;
};

// Throws std::runtime_error, naming the line, at the first mistake.
std::vector<source_rule> parse_rule_source(std::string_view source);

}  // namespace pack_writer
