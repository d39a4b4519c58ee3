// Grows a decision tree from examples, greedily: each node asks the one question that tells most
// about the answer, until no question tells enough.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pack_writer/english/decision_tree.h"

namespace pack_writer {

struct tree_example {
  std::vector<uint8_t> features;  // Each below 64.
  uint8_t answer;                 // Below 16.
};

// A question must gain more than `least_gain` bits, summed over its examples: the larger that is,
// the smaller the tree.
tree_node grow_tree(std::span<const uint32_t> domains, std::vector<tree_example> examples,
                    double least_gain);

}  // namespace pack_writer
