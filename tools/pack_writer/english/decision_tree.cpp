/*
 * Turns a tree of questions in memory into the bytes of a decision tree, and joins finished trees
 * into a forest. The tree is written depth first: a test, then a reference that either holds a
 * leaf or jumps, then the subtrees. Which branch follows the test directly depends on which one is
 * a leaf. Jumps count from the start of the tree's own string, so a forest can copy trees
 * unchanged.
 */
#include "pack_writer/english/decision_tree.h"

#include <stdexcept>
#include <utility>

#include "little_endian.h"
#include "tts/english/word/tree_format.h"

namespace pack_writer {
namespace {

using namespace tts::tree_format;

char tagged(uint8_t kind, size_t number) {
  // The number shares its byte with the kind, so one beyond the mask would turn the byte into
  // another kind.
  if (number > number_bits) throw std::invalid_argument("a feature or a leaf is above 31");
  return static_cast<char>(kind | number);
}

// A question without its reference. Answers whether it became a list test.
bool append_test(std::string& bytes, uint32_t domain, const tree_node& node) {
  if (node.values.size() <= max_list_values) {
    bytes += tagged(node.values.size() << list_length_shift, node.feature);
    bytes.append(node.values.begin(), node.values.end());
    return true;
  }
  std::vector<uint8_t> set(bit_set_bytes(domain));
  // Value 10 sets bit 2 of byte 1. A value past the bytes of the feature's domain makes `at` throw
  // std::out_of_range.
  for (const uint8_t value : node.values) set.at(value / 8) |= 1 << value % 8;
  bytes += tagged(bit_set, node.feature);
  bytes.append(set.begin(), set.end());
  return false;
}

// A branch that is a leaf goes into the reference, which saves the jump and a node.
void append_subtree(std::string& bytes, std::span<const uint32_t> domains, const tree_node& node) {
  if (node.is_leaf()) {
    bytes += tagged(leaf, node.leaf);
    return;
  }
  if (node.feature >= domains.size()) throw std::invalid_argument("a feature has no domain");
  const bool reversible = append_test(bytes, domains[node.feature], node);
  const tree_node& yes = node.branches.at(0);
  const tree_node& no = node.branches.at(1);
  // With two leaves this case wins, and the no leaf follows as a node. A list test for the value 5
  // with leaves 3 and 7 takes four bytes: the test, 5, the yes leaf 3 and the no leaf 7.
  if (yes.is_leaf()) {
    bytes += tagged(leaf_if_true, yes.leaf);
    append_subtree(bytes, domains, no);
  } else if (no.is_leaf() && reversible) {
    // Kept for list tests. After a bit set, a no leaf goes through the jump below as a node of its
    // own.
    bytes += tagged(leaf_if_false, no.leaf);
    append_subtree(bytes, domains, yes);
  } else {
    // The no branch comes first and the jump leads past it to the yes branch. The place is held as
    // an index, since the string may move as it grows.
    const size_t jump = bytes.size();
    bytes.append(2, '\0');
    append_subtree(bytes, domains, no);
    if (bytes.size() >= jump_limit) throw std::length_error("a tree is too large for its jumps");
    // High byte first, unlike the numbers of the head.
    bytes[jump] = static_cast<char>(bytes.size() >> 8);
    bytes[jump + 1] = static_cast<char>(bytes.size());
    append_subtree(bytes, domains, yes);
  }
}

}  // namespace

tree_node tree_question(uint8_t feature, std::vector<uint8_t> values, tree_node yes, tree_node no) {
  tree_node node{.feature = feature, .values = std::move(values)};
  // append_subtree relies on this order: branch 0 is yes, branch 1 is no.
  node.branches.push_back(std::move(yes));
  node.branches.push_back(std::move(no));
  return node;
}

std::string write_decision_tree(std::span<const uint32_t> domains, const tree_node& root) {
  if (domains.size() > max_features) throw std::invalid_argument("a tree has too many features");
  constexpr uint32_t not_wide = 0;
  std::string bytes;
  // The head takes 8 bytes and 4 more for each feature, so with two features the root lies at
  // offset 16.
  little_endian::append<uint32_t>(bytes, not_wide);
  little_endian::append<uint32_t>(bytes, domains.size());
  for (const uint32_t domain : domains) little_endian::append<uint32_t>(bytes, domain);
  append_subtree(bytes, domains, root);
  return bytes;
}

std::string write_forest(std::span<const std::string> trees) {
  if (trees.size() > max_forest_trees) throw std::invalid_argument("a forest has too many trees");
  // The table has its full size however few trees there are; unused slots stay 0.
  std::string bytes(sizeof(uint32_t) * max_forest_trees, '\0');
  for (size_t i = 0; i < trees.size(); ++i) {
    little_endian::store<uint32_t>(&bytes[sizeof(uint32_t) * i], bytes.size());
    bytes += trees[i];
  }
  return bytes;
}

}  // namespace pack_writer
