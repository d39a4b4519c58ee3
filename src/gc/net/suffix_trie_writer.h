// Turns the lines that a suffix trie has collected into its image.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gc/net/suffix_trie_format.h"
#include "support/fresh_pages.h"

namespace gc {

// The lines of a trie in the order in which they were loaded. Equal keys are not merged yet.
struct SuffixTrieEntries {
  // A text within `texts`. The empty value is {0, 0}.
  struct Value {
    uint32_t size;
    uint32_t offset;

    friend bool operator==(Value, Value) = default;
  };

  // Lines that follow one another with the same value, as the words of a named list do.
  struct ValueRun {
    uint32_t first_line;
    Value value;
  };

  // Gives the next line its value.
  void add_value(Value value) {
    if (value_runs.empty() || value_runs.back().value != value) {
      value_runs.push_back({line_count, value});
    }
    ++line_count;
  }

  support::fresh_u16string keys;  // The key of each line, never empty, and a zero after each.
  // The value of each line, a run at a time: a list of a million words needs one run, not a million
  // values, and that is what the largest arrays of the writer would otherwise hold beside its
  // image. Lines whose values alternate take 12 bytes each, against 8 for a value apiece.
  std::vector<ValueRun> value_runs;
  uint32_t line_count = 0;
  std::string texts = std::string(1, '\0');  // As they stand in the image.
};

// Made for one image. It uses the entries up: their keys once it has made its nodes, their values
// once it has written their lists. So the memory of each goes as soon as the image can do without
// it.
class SuffixTrieWriter {
 public:
  // Lays the image out. Throws std::bad_alloc.
  explicit SuffixTrieWriter(SuffixTrieEntries& entries);

  // 0 for an image that would be larger than INT32_MAX, which cannot be written.
  size_t size() const { return head_.total_size; }

  // Fills size() bytes, which must all be zero. The pages are written in the order of the steps,
  // the value lists first, so a step that frees its arrays leaves room for the next.
  void write(char* image) noexcept;

  // For an image that the handle functions have handed out.
  static void release_image(char* image);
  static bool is_empty_image(const char* image);

 private:
  // A node's value list: first the number of lines whose key ends there, then the offset of its
  // list in the image with this bit set, while the lists are written.
  static constexpr uint32_t list_placed = 0x80000000;

  // A key on its way down the trie.
  struct Descent {
    uint32_t line;
    uint32_t node;   // Where it has got to.
    uint64_t ahead;  // Its next characters, the one that it takes next in the low bits.

    char16_t character() const { return static_cast<char16_t>(ahead); }
  };

  void add_keys();
  void add_level(support::fresh_vector<Descent>& descents, uint32_t depth,
                 const support::fresh_vector<uint32_t>& key_starts);
  uint64_t characters_ahead(uint32_t unit) const;
  void gather_children();
  void plan_head();
  std::span<const uint32_t> children_of(uint32_t position) const;

  uint32_t block_size(uint32_t position);
  uint64_t blocks_size(uint32_t first, uint32_t last);
  uint32_t count_buckets(std::span<const uint32_t> children);
  uint32_t node_offset(uint32_t position) const;

  void write_value_lists(char* image);
  void write_table(char* table);
  uint32_t write_block(char* block, uint32_t position);
  uint32_t write_list_block(char* block, std::span<const uint32_t> children) const;
  uint32_t write_hashed_block(char* block, std::span<const uint32_t> children);
  uint32_t write_direct_block(char* block, std::span<const uint32_t> children) const;

  SuffixTrieEntries& entries_;
  // The nodes, by their position in the table. The parents are needed only to gather the children.
  support::fresh_vector<uint32_t> parents_;
  support::fresh_vector<char16_t> characters_;
  support::fresh_vector<uint32_t> lists_;
  support::fresh_vector<uint32_t> node_of_line_;
  support::fresh_vector<uint32_t> children_;  // Grouped by parent, each ascending by character.
  support::fresh_vector<uint32_t>
      first_child_;                // Where each node's group begins, and the last ends.
  std::vector<uint32_t> buckets_;  // Work space for one hashed block.
  uint32_t key_count_ = 0;         // Of distinct keys.
  uint32_t top_count_ = 1;         // Of the nodes in the top part.
  uint64_t top_blocks_size_ = 0;
  SuffixTrieHead head_;
};

}  // namespace gc
