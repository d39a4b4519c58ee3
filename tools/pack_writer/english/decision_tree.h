// Writes the decision trees of the English side: letter trees, the stress tree, the accent forest.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pack_writer {

// A leaf, or a question about one feature with a subtree for each answer.
struct tree_node {
  uint8_t leaf = 0;
  uint8_t feature = 0;
  std::vector<uint8_t> values = {};      // Is it one of these? Of an ordered feature: above this?
  std::vector<tree_node> branches = {};  // Yes and no; none in a leaf.

  bool is_leaf() const { return branches.empty(); }
};

inline tree_node tree_leaf(uint8_t value) { return {.leaf = value}; }

tree_node tree_question(uint8_t feature, std::vector<uint8_t> values, tree_node yes, tree_node no);

// `domains` has the number of values of each feature, 0 for an ordered one. Throws
// std::length_error when the tree is too large for its jumps.
std::string write_decision_tree(std::span<const uint32_t> domains, const tree_node& root);

// Several written trees as one sub-resource, after the table of their offsets.
std::string write_forest(std::span<const std::string> trees);

}  // namespace pack_writer
