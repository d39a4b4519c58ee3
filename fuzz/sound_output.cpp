// Offsets are written out, and not taken from the writers, so that the two cannot agree on a
// mistake.
#include "fuzz/sound_output.h"

#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "checksum.h"
#include "fuzzy_match/fuzzy_match.h"
#include "gc/net/suffix_trie_format.h"
#include "gc/net/suffix_trie_reader.h"
#include "little_endian.h"

namespace fuzz {
namespace {

using namespace gc::trie_format;

// Checks binary resources by following their own offsets and comparing sizes, checksums and
// cross-references through gtest. An image is cut into sections, one of which takes the same path
// as a dictionary on its own, down to a walk over the nodes of its trie; a grammar leads to a scan
// of its network's nodes. Offsets count from the start of the view that is passed, so each helper
// relies on its caller to cut the view at the right base.
template <typename Number = uint32_t>
Number number_at(std::string_view bytes, size_t offset) {
  EXPECT_TRUE(little_endian::fits(bytes.size(), offset, sizeof(Number))) << offset;
  return little_endian::load<Number>(&bytes[offset]);
}

// The count is followed by pairs of size and text offset: entry 1 has them at list + 12 and list +
// 16. The size includes a two-byte zero at the end, so a text of size 6 at 100 has it at 104.
void expect_sound_values(std::string_view trie, uint32_t list) {
  const uint32_t count = number_at(trie, list);
  EXPECT_NE(count, 0u);
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t size = number_at(trie, list + 4 + 8 * i);
    const uint32_t text = number_at(trie, list + 8 + 8 * i);
    EXPECT_EQ(number_at<uint16_t>(trie, text + size - 2), 0);
  }
}

// Inputs are too short for a node to need a direct block.
void add_children(std::string_view table, uint32_t block, std::vector<uint32_t>& nodes) {
  gc::SuffixTrieMemory memory{table.size(), table.data()};
  // Slots are numbered from 1 and the count is inclusive, so the last one is read too.
  for (uint32_t slot = 1; slot <= number_at(table, block + 4); ++slot) {
    const char16_t key = number_at<uint16_t>(table, block + slot * slot_size);
    if (key == empty_key || key == overflow_key) continue;
    const uint32_t child = number_at(table, block + slot * slot_size + 4);
    // Looking the key up must give the child that the slot names, so a slot which the reader
    // cannot reach fails even if its fields are right.
    EXPECT_EQ(gc::suffix_trie_find_child(block, {nullptr, nullptr, &memory}, key), child);
    EXPECT_EQ(number_at<uint16_t>(table, child), key);
    nodes.push_back(child);
  }
}

void expect_sound_trie(std::string_view trie) {
  EXPECT_EQ(number_at(trie, 0), trie.size());
  EXPECT_EQ(number_at(trie, 20), checksum(trie.substr(head_size)));
  const std::string_view table = trie.substr(head_size);
  // A depth-first walk with the vector as its stack, from the root at offset 0 of the table. Zero
  // stands for no block or no values, so a root with neither fails as well.
  for (std::vector<uint32_t> nodes = {0}; !nodes.empty();) {
    const uint32_t block = number_at(table, nodes.back() + 4);
    const uint32_t values = number_at(table, nodes.back() + 8);
    nodes.pop_back();
    EXPECT_TRUE(block != 0 || values != 0) << "a path that leads to no word";
    // Value lists are addressed from the start of the trie, but blocks from the end of its head,
    // hence the two views.
    if (values != 0) expect_sound_values(trie, values);
    if (block != 0) add_children(table, block, nodes);
  }
}

void expect_loadable_index(std::string_view bytes) {
  fuzzy_match::FuzzyIndex* index = nullptr;
  EXPECT_EQ(LoadIndexFromBuf(bytes.data(), static_cast<int>(bytes.size()), &index), 0);
  FreeIndex(index);
}

void expect_sound_nodes(std::string_view area) {
  constexpr size_t node_head_size = 16, arc_size = 36;
  std::set<size_t> nodes, targets;
  for (size_t node = 0; node < area.size();) {
    nodes.insert(node);
    const size_t arcs =
        number_at<uint16_t>(area, node) + number_at(area, node + 4) + number_at(area, node + 8);
    for (size_t i = 0, arc = node + node_head_size; i < arcs; ++i, arc += arc_size) {
      targets.insert(number_at(area, arc + 28));
      EXPECT_EQ(number_at(area, arc + 32), node);
    }
    // A node without arcs still takes the room of one: 16 + 36 = 52 bytes, as with a single arc,
    // while three arcs make 124.
    node += node_head_size + arc_size * std::max<size_t>(arcs, 1);
  }
  // Sets are sorted, as includes requires, and count a target once however many arcs lead to it.
  // Nodes at 0, 52 and 104 need exactly two different targets.
  EXPECT_TRUE(std::ranges::includes(nodes, targets));
  EXPECT_EQ(nodes.size(), targets.size() + 1) << "only the start has no arc leading to it";
}

// The first field is the size of the head, where the checksummed part begins; the head itself is
// not covered.
void expect_sound_resource(std::string_view resource) {
  EXPECT_EQ(number_at<uint64_t>(resource, 8), resource.size());
  EXPECT_EQ(number_at<uint64_t>(resource, 16),
            checksum(resource.substr(number_at<uint64_t>(resource, 0))));
}

}  // namespace

void expect_sound_grammar(std::string_view resource) {
  constexpr size_t network_table = 9784, network_head_size = 92, section_head_size = 16;
  expect_sound_resource(resource);
  // The network's offset is the 64-bit number at 9792; its two heads, 108 bytes together, are
  // skipped before the node area is located.
  const std::string_view net = resource.substr(number_at<uint64_t>(resource, network_table + 8) +
                                               network_head_size + section_head_size);
  expect_sound_nodes(net.substr(152, number_at(net, 20)));
}

void expect_sound_dictionary(std::string_view resource) {
  expect_sound_resource(resource);
  expect_sound_trie(resource.substr(number_at<uint64_t>(resource, 0)));
}

void expect_sound_image(std::string_view image) {
  EXPECT_EQ(number_at(image, 432), image.size());
  // The sum covers all that follows its own field, including the section tables read below.
  EXPECT_EQ(number_at(image, 132), checksum(image.substr(136)));
  EXPECT_EQ(number_at(image, 428), 2u);
  // Offsets and lengths are in separate tables: section 1 has its offset at 304 and its length at
  // 368.
  const auto section = [&](size_t number) {
    return image.substr(number_at(image, 300 + 4 * number), number_at(image, 364 + 4 * number));
  };
  expect_loadable_index(section(0));
  expect_sound_dictionary(section(1));
}

}  // namespace fuzz
