// The table holds its nodes by depth, then character, then the position of the parent. So all keys
// descend together, a level at a time: they leave one level in the order of its nodes, and a stable
// sort by their next character puts them into the order of the next level, with equal prefixes side
// by side. No node is ever searched for, and the work is linear in the length of the keys.
#include "gc/net/suffix_trie_writer.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>

#include "checksum.h"
#include "little_endian.h"

namespace gc {
namespace {

using little_endian::load;
using little_endian::store;
using namespace trie_format;

constexpr uint64_t largest_image = std::numeric_limits<int32_t>::max();
constexpr uint32_t root = 0;
constexpr int top_depth = 3;
constexpr size_t longest_list = 7;
constexpr size_t fewest_direct_children = 1000;
constexpr char16_t more_ahead = overflow_key;  // Which no key holds.

BlockKind block_kind(uint32_t position, size_t children) {
  if (children <= longest_list) return list_block;
  return position == root && children >= fewest_direct_children ? direct_block : hashed_block;
}

// A stable radix sort, low byte first. `spare` is work space.
template <typename Items>
void sort_by_character(Items& items, Items& spare) {
  spare.resize(items.size());
  for (const int shift : {0, 8}) {
    const auto digit = [shift](const auto& item) { return (item.character() >> shift) & 0xFF; };
    std::array<uint32_t, 256> next{};
    for (const auto& item : items) ++next[digit(item)];
    std::exclusive_scan(next.begin(), next.end(), next.begin(), uint32_t{0});
    for (const auto& item : items) spare[next[digit(item)]++] = item;
    items.swap(spare);
  }
}

// Slots are counted from the first one behind the block's head.
void store_slot(char* block, uint32_t slot, char16_t key, uint32_t value) {
  char* at = block + slot_size * (slot + 1);
  store<uint16_t>(at, key);
  store<uint32_t>(at + 4, value);
}

}  // namespace

SuffixTrieWriter::SuffixTrieWriter(SuffixTrieEntries& entries) : entries_(entries) {
  if (entries_.keys.size() > largest_image) return;
  add_keys();
  decltype(entries_.keys)().swap(entries_.keys);
  gather_children();
  plan_head();
}

// Nothing is allocated here: measuring the blocks has left `buckets_` large enough for any of them.
void SuffixTrieWriter::write(char* image) noexcept {
  write_value_lists(image);
  decltype(node_of_line_)().swap(node_of_line_);
  decltype(entries_.value_runs)().swap(entries_.value_runs);
  write_table(image + head_.first_table_offset);
  entries_.texts.copy(image + head_.texts_offset, entries_.texts.size());
  head_.checksum = checksum({image + head_size, image + head_.total_size});
  head_.store(image);
}

void SuffixTrieWriter::release_image(char* image) { std::free(image); }

bool SuffixTrieWriter::is_empty_image(const char* image) {
  return image == nullptr || load<uint32_t>(image) == 0;
}

void SuffixTrieWriter::add_keys() {
  const auto& keys = entries_.keys;
  const uint32_t line_count = entries_.line_count;
  // Pages that no node reaches are never touched.
  const size_t most_nodes = 1 + keys.size() - line_count;
  parents_.reserve(most_nodes);
  characters_.reserve(most_nodes);
  lists_.reserve(most_nodes);
  parents_.push_back(root);
  characters_.push_back(0);
  lists_.push_back(0);
  node_of_line_.resize(line_count);

  support::fresh_vector<uint32_t> key_starts(line_count);
  support::fresh_vector<Descent> descents(line_count);
  for (uint32_t line = 0, unit = 0; line < line_count; ++line) {
    key_starts[line] = unit;
    descents[line] = {line, root, characters_ahead(unit)};
    unit = keys.find(u'\0', unit) + 1;
  }
  support::fresh_vector<Descent> spare;
  for (uint32_t depth = 1; !descents.empty(); ++depth) {
    sort_by_character(descents, spare);
    add_level(descents, depth, key_starts);
    if (depth <= top_depth) top_count_ = characters_.size();
  }
}

// The keys are read in line order, but the descents reach them in the order of the nodes: so each
// descent carries the next few characters of its key, and goes back to the key only for a long one.
// Up to four characters are carried; of a key that goes on beyond them, three and `more_ahead`.
uint64_t SuffixTrieWriter::characters_ahead(uint32_t unit) const {
  constexpr int carried = 4;
  uint64_t ahead = 0;
  for (int slot = 0; slot < carried && entries_.keys[unit] != 0; ++slot, ++unit) {
    const bool more = slot == carried - 1 && entries_.keys[unit + 1] != 0;
    ahead |= uint64_t{more ? more_ahead : entries_.keys[unit]} << (16 * slot);
  }
  return ahead;
}

// Takes every key one character down, to `depth`, and keeps those that go further.
void SuffixTrieWriter::add_level(support::fresh_vector<Descent>& descents, uint32_t depth,
                                 const support::fresh_vector<uint32_t>& key_starts) {
  size_t kept = 0;
  for (const Descent descent : descents) {
    const char16_t character = descent.character();
    if (characters_.back() != character || parents_.back() != descent.node) {
      parents_.push_back(descent.node);
      characters_.push_back(character);
      lists_.push_back(0);
    }
    const uint32_t node = characters_.size() - 1;
    uint64_t ahead = descent.ahead >> 16;
    if (static_cast<char16_t>(ahead) == more_ahead) {
      ahead = characters_ahead(key_starts[descent.line] + depth);
    }
    if (ahead != 0) {
      descents[kept++] = {descent.line, node, ahead};
    } else {
      node_of_line_[descent.line] = node;
      if (lists_.back()++ == 0) ++key_count_;
    }
  }
  descents.resize(kept);
}

// A counting sort by parent. Filling each group from its end leaves the counter at its beginning.
void SuffixTrieWriter::gather_children() {
  const uint32_t node_count = characters_.size();
  first_child_.assign(node_count + 1, 0);
  for (const uint32_t parent : std::span(parents_).subspan(1)) ++first_child_[parent];
  std::inclusive_scan(first_child_.begin(), first_child_.end(), first_child_.begin());
  children_.resize(node_count - 1);
  for (uint32_t position = node_count - 1; position != root; --position) {
    children_[--first_child_[parents_[position]]] = position;
  }
  decltype(parents_)().swap(parents_);
}

// Leaves the total size 0 for an image that is too large.
void SuffixTrieWriter::plan_head() {
  const uint32_t node_count = characters_.size();
  top_blocks_size_ = blocks_size(root, top_count_);
  const uint64_t second_table = head_size + uint64_t{node_size} * node_count + top_blocks_size_ +
                                blocks_size(top_count_, node_count);
  const uint64_t value_lists = second_table + node_size;
  const uint64_t texts = value_lists + SuffixTrieValueList::size(entries_.line_count, key_count_);
  const uint64_t total = texts + entries_.texts.size();
  if (total > largest_image) return;

  head_.total_size = total;
  head_.second_table_offset = second_table;
  head_.value_lists_offset = value_lists;
  head_.texts_offset = texts;
  head_.top_size = uint64_t{node_size} * top_count_ + top_blocks_size_;
}

std::span<const uint32_t> SuffixTrieWriter::children_of(uint32_t position) const {
  return {children_.data() + first_child_[position], children_.data() + first_child_[position + 1]};
}

uint32_t SuffixTrieWriter::block_size(uint32_t position) {
  const auto children = children_of(position);
  if (children.empty()) return 0;
  const BlockKind kind = block_kind(position, children.size());
  if (kind == direct_block) return direct_block_size;
  return slot_size * (1 + (kind == list_block ? children.size() : count_buckets(children)));
}

uint64_t SuffixTrieWriter::blocks_size(uint32_t first, uint32_t last) {
  uint64_t size = 0;
  for (uint32_t position = first; position < last; ++position) size += block_size(position);
  return size;
}

// Leaves the number of children of each bucket in `buckets_`. Returns the slots of the block.
uint32_t SuffixTrieWriter::count_buckets(std::span<const uint32_t> children) {
  const uint16_t bucket_count = suffix_trie_table_size(children.size());
  buckets_.assign(bucket_count, 0);
  for (const uint32_t child : children) {
    ++buckets_[suffix_trie_hash(characters_[child], bucket_count)];
  }
  uint32_t slots = bucket_count;
  for (const uint32_t count : buckets_) slots += count > 1 ? 1 + count : 0;
  return slots;
}

uint32_t SuffixTrieWriter::node_offset(uint32_t position) const {
  return node_size * position + (position < top_count_ ? 0 : top_blocks_size_);
}

// The lists stand in the order in which their keys first appear. Each counts up as it fills.
void SuffixTrieWriter::write_value_lists(char* image) {
  uint32_t next_list = head_.value_lists_offset;
  const auto& runs = entries_.value_runs;
  size_t run = 0;  // That of the line.
  for (size_t line = 0; line < node_of_line_.size(); ++line) {
    uint32_t& list = lists_[node_of_line_[line]];
    uint32_t filled = 0;
    if ((list & list_placed) == 0) {
      const uint32_t values = list;
      list = next_list | list_placed;
      next_list += SuffixTrieValueList::size(values);
    } else {
      filled = load<uint32_t>(image + (list & ~list_placed));
    }
    char* const at = image + (list & ~list_placed);
    store<uint32_t>(at, filled + 1);
    while (run + 1 < runs.size() && runs[run + 1].first_line <= line) ++run;
    const SuffixTrieEntries::Value value = runs[run].value;
    store<uint32_t>(at + SuffixTrieValueList::size(filled), value.size);
    store<uint32_t>(at + SuffixTrieValueList::size(filled) + 4,
                    value.size == 0 ? 0 : head_.texts_offset + value.offset);
  }
  for (uint32_t& list : lists_) list &= ~list_placed;
}

void SuffixTrieWriter::write_table(char* table) {
  uint32_t block_offset = node_size * top_count_;
  const uint32_t node_count = characters_.size();
  for (uint32_t position = root; position < node_count; ++position) {
    if (position == top_count_) block_offset += node_size * (node_count - top_count_);
    const uint32_t block_bytes = write_block(table + block_offset, position);
    SuffixTrieNode{characters_[position], block_bytes != 0 ? block_offset : 0, lists_[position]}
        .store(table + node_offset(position));
    block_offset += block_bytes;
  }
}

// Returns the size of the block, as do the writers of each kind.
uint32_t SuffixTrieWriter::write_block(char* block, uint32_t position) {
  const auto children = children_of(position);
  if (children.empty()) return 0;
  const BlockKind kind = block_kind(position, children.size());
  if (kind == list_block) return write_list_block(block, children);
  if (kind == hashed_block) return write_hashed_block(block, children);
  return write_direct_block(block, children);
}

uint32_t SuffixTrieWriter::write_list_block(char* block, std::span<const uint32_t> children) const {
  SuffixTrieChildBlock{0, list_block, static_cast<uint32_t>(children.size())}.store(block);
  uint32_t slot = 0;
  for (const uint32_t child : children) {
    store_slot(block, slot++, characters_[child], node_offset(child));
  }
  return slot_size * (1 + slot);
}

uint32_t SuffixTrieWriter::write_hashed_block(char* block, std::span<const uint32_t> children) {
  const uint32_t slot_count = count_buckets(children);
  const uint16_t bucket_count = buckets_.size();
  SuffixTrieChildBlock{bucket_count, hashed_block, slot_count}.store(block);

  // Each bucket's count gives way to the slot for its next child: its own, or one of its group.
  uint32_t group = bucket_count;
  for (uint32_t bucket = 0; bucket < bucket_count; ++bucket) {
    const uint32_t count = std::exchange(buckets_[bucket], bucket);
    if (count <= 1) continue;
    store_slot(block, bucket, overflow_key, group);
    store_slot(block, group, overflow_key, count);
    buckets_[bucket] = group + 1;
    group += 1 + count;
  }
  for (const uint32_t child : children) {
    const char16_t character = characters_[child];
    const uint32_t slot = buckets_[suffix_trie_hash(character, bucket_count)]++;
    store_slot(block, slot, character, node_offset(child));
  }
  return slot_size * (1 + slot_count);
}

uint32_t SuffixTrieWriter::write_direct_block(char* block,
                                              std::span<const uint32_t> children) const {
  SuffixTrieChildBlock{0, direct_block, 0}.store(block);
  for (const uint32_t child : children) {
    store<uint32_t>(block + direct_head_size + 4 * characters_[child], node_offset(child));
  }
  return direct_block_size;
}

}  // namespace gc
