/*
 * Writes a table of offsets followed by one tree for each letter and, last, the stress tree. A
 * node is a byte with the context in its high half, a bit set, a jump and the two subtrees, yes
 * before no. Here jumps count from the start of their node, not from that of the tree.
 */
#include "pack_writer/english/letter_context.h"

#include <stdexcept>

#include "little_endian.h"
#include "tts/english/latin/letter_context.h"

namespace pack_writer {
namespace {

char node_byte(size_t high, size_t low) {
  // A larger leaf would spill into the half that tells a question from a leaf.
  if (low > 0x0F) throw std::invalid_argument("a letter's leaf is above 15");
  return static_cast<char>(high << 4 | low);
}

void append_subtree(std::string& bytes, const tree_node& node, bool is_stress_tree) {
  if (node.is_leaf()) {
    // Under an answer other than 0 a stress value is stored as it is.
    bytes += node_byte(tts::enw_leaf_node, is_stress_tree ? 1 : node.leaf);
    if (is_stress_tree) bytes += static_cast<char>(node.leaf);
    return;
  }
  // The contexts must stay below the mark of a leaf, which occupies the same four bits.
  if (node.feature >= tts::enw_leaf_node) throw std::invalid_argument("no such context");
  std::vector<uint8_t> set(tts::enw_bit_set_bytes(node.feature));
  for (const uint8_t value : node.values) {
    if (value / 8U >= set.size()) throw std::invalid_argument("a value is beyond its bit set");
    set[value / 8] |= 1 << value % 8;
  }

  const size_t start = bytes.size();
  bytes += node_byte(node.feature, 0);
  bytes.append(set.begin(), set.end());
  const size_t jump = bytes.size();
  // Filled in once the yes branch is written and its size is known.
  little_endian::append<uint16_t>(bytes, 0);
  append_subtree(bytes, node.branches.at(0), is_stress_tree);
  if (bytes.size() - start > UINT16_MAX)
    throw std::length_error("a tree is too large for its jumps");
  // Leads to the no branch. With a bit set of 4 bytes and a yes leaf of 1, the node has 1 + 4 + 2
  // + 1 bytes before it, so the jump is 8.
  little_endian::store<uint16_t>(&bytes[jump], bytes.size() - start);
  append_subtree(bytes, node.branches.at(1), is_stress_tree);
}

}  // namespace

std::string write_letter_context_rules(const std::map<char, tree_node>& letters,
                                       const tree_node& stress) {
  std::string bytes(sizeof(uint32_t) * (tts::enw_stress_tree + 1), '\0');
  const auto add_tree = [&](size_t index, const tree_node& root) {
    // Stored before the tree is appended, when the size is still the offset of its root.
    little_endian::store<uint32_t>(&bytes[sizeof(uint32_t) * index], bytes.size());
    append_subtree(bytes, root, index == tts::enw_stress_tree);
  };
  const tree_node first_sound = tree_leaf(0);
  for (size_t letter = 0; letter < tts::alphabet_size; ++letter) {
    // Looks up a to z and nothing else, so trees under other characters are ignored.
    const auto given = letters.find(static_cast<char>('a' + letter));
    add_tree(letter, given != letters.end() ? given->second : first_sound);
  }
  add_tree(tts::enw_stress_tree, stress);
  return bytes;
}

}  // namespace pack_writer
