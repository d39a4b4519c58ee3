// The decision trees of the English side, as their reader and their writer see them.
//
//   u32 wide | u32 feature count n | n u32 domains (0: ordered) | nodes, the root first
//
// A node is a byte, kind:3 | feature:5, then what its kind needs. A test that decides follows its
// reference; otherwise the walk goes on with the node after it. A reference is a big-endian offset
// or a leaf, and in a tree that is not wide a leaf that ends its node takes one byte only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tts::tree_format {

inline constexpr size_t max_features = 32;
inline constexpr uint32_t ordered = 0;

inline constexpr uint8_t kind_bits = 0xE0;
inline constexpr uint8_t number_bits = 0x1F;  // a node's feature, or a leaf's value

// Kinds below `bit_set` are list tests, and give the number of listed values.
inline constexpr size_t list_length_shift = 5;
inline constexpr size_t max_list_values = 3;
inline constexpr uint8_t bit_set = 0x80;
inline constexpr uint8_t value_table = 0xA0;
inline constexpr uint8_t multi_way = 0xC0;
inline constexpr uint8_t leaf = 0xE0;

// The first byte of a reference that is a leaf. The second sort reverses a list test.
inline constexpr uint8_t leaf_if_true = 0xC0;
inline constexpr uint8_t leaf_if_false = 0xE0;
inline constexpr size_t jump_limit = leaf_if_true << 8;

// A forest is this many u32 offsets, 0 after the last tree, and then the trees. The offsets in each
// count from its own start.
inline constexpr size_t max_forest_trees = 30;

constexpr size_t bit_set_bytes(size_t domain) { return (domain + 7) / 8; }

}  // namespace tts::tree_format
