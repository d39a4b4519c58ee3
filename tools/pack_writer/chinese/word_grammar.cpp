// The rules become a tree over their class letters, which is written breadth first.
#include "pack_writer/chinese/word_grammar.h"

#include <algorithm>
#include <deque>

#include "little_endian.h"
#include "pack_writer/chinese/entry_checks.h"
#include "tts/chinese/tables/parts_of_speech.h"

namespace pack_writer {
namespace {

// Joins rules that begin with the same class letters into one tree, and writes it as lists of
// 32-bit items. insert builds the tree, and result_of packs what a complete rule does. A node's
// list holds its rule's result, if it has one, and then its children, each with the place of its
// own list. The tree must be complete before writing starts, since the queue holds pointers into
// it.
constexpr size_t longest_rule = 15;
constexpr size_t most_children = 0x7F;
constexpr uint32_t terminal_bit = 0x8000;

struct node {
  char letter = 0;
  const merge_rule* rule = nullptr;
  std::vector<node> children = {};
};

void insert(node& root, const merge_rule& rule) {
  node* at = &root;
  for (const char letter : rule.classes) {
    const auto child = std::ranges::find(at->children, letter, &node::letter);
    // Adding a child may move its siblings, but `at` goes straight on to the new child and no
    // pointer to a sibling is kept. The rules "ab" and "ac" share the node for "a".
    at = child != at->children.end() ? &*child : &at->children.emplace_back(node{letter});
  }
  require(at->rule == nullptr, rule.classes, "listed twice");
  at->rule = &rule;
}

uint32_t result_of(const merge_rule& rule) {
  const size_t length = rule.classes.size();
  // With `first` between 1 and the length, the subtraction below cannot wrap. The limit of 15 lets
  // `first` and `count` fit four bits each.
  require(rule.first >= 1 && rule.first <= length && length <= longest_rule, rule.classes,
          "merges from a word that it does not have");
  const size_t available = length - rule.first + 1;
  require(rule.count <= available, rule.classes, "merges more words than it has");
  const auto count = static_cast<uint32_t>(rule.count != 0 ? rule.count : available);
  // From the low end: 16 bits of threshold, 8 of tag, 4 of `first` and 4 of `count`. For three
  // classes, `first` 2 and `count` 0 merge two words, and the top byte is 0x22.
  return rule.threshold | uint32_t{tts::cnlex_map_tag_letter(rule.tag)} << 16 |
         uint32_t{rule.first} << 24 | count << 28;
}

}  // namespace

std::string write_word_grammar(const std::vector<merge_rule>& rules) {
  node root;
  for (const merge_rule& rule : rules) insert(root, rule);
  // A rule without classes ends up at the root, which has no item of its own to carry the terminal
  // bit.
  require(root.rule == nullptr, "the word grammar", "has an empty rule");

  std::string bytes;
  little_endian::append<uint16_t>(bytes, 0);
  little_endian::append<uint16_t>(bytes, static_cast<uint16_t>(root.children.size()));

  // The lists are written in the order in which their places are handed out.
  size_t next_list = bytes.size() + 4 * root.children.size();
  for (std::deque<const node*> waiting{&root}; !waiting.empty(); waiting.pop_front()) {
    const node& parent = *waiting.front();
    if (parent.rule != nullptr) little_endian::append<uint32_t>(bytes, result_of(*parent.rule));
    for (const node& child : parent.children) {
      require(next_list <= 0xFFFF && child.children.size() <= most_children, "the word grammar",
              "too large");
      const uint32_t terminal = child.rule != nullptr ? terminal_bit : 0;
      // The letter is in the low byte, then seven bits of child count, the terminal bit and the
      // place of the list. 'x' with two children and a rule has the low half 0x8278.
      little_endian::append<uint32_t>(
          bytes, static_cast<uint32_t>(static_cast<uint8_t>(child.letter) |
                                       child.children.size() << 8 | terminal | next_list << 16));
      // Reserves room for the result as well as the children: two children and a rule take 12
      // bytes. This has to match what the loop writes when the child's turn comes, or all later
      // places are off.
      next_list += 4 * (child.children.size() + (terminal != 0 ? 1 : 0));
      waiting.push_back(&child);
    }
  }
  return bytes;
}

}  // namespace pack_writer
