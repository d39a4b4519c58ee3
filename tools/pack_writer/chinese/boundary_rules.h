// Writes the rule trees that move word boundaries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tts/chinese/prosody/boundary_rule_format.h"

namespace pack_writer {

struct boundary_condition {
  int distance = 0;  // of its unit from the position
  tts::brt_feature feature{};
  tts::brt_comparison comparison = tts::brt_comparison::equal;
  uint8_t operand = 0;
  std::string text{};  // the operand of the text features
  bool unit_test = false;
};

// On the boundary after the unit at that distance from the position.
struct boundary_vote {
  int distance = 0;
  bool join = false;
};

struct boundary_rule {
  boundary_condition condition;
  uint32_t score = 0;  // 0 for a node that only leads to its children
  std::vector<boundary_vote> votes{};
  std::vector<boundary_rule> children{};
};

// Equal conditions share a record and an id. Throws std::invalid_argument.
std::string write_boundary_rules(const std::vector<boundary_rule>& roots);

}  // namespace pack_writer
