// The image of a suffix trie, as its writer and its reader share it. Numbers are little-endian.
//
//   head          8 x u32: total size; offsets of the first table, the second table, the value
//                 lists and the texts; checksum of all behind the head; magic; size of the top part
//   first table   nodes of depth 0 to 3, their child blocks (these two are the top part),
//                 the deeper nodes, their child blocks
//   second table  a root without children
//   value lists   u32 count, count x {u32 bytes of the text, u32 offset of the text}
//   texts         a zero byte, then zero-terminated UCS-2
//
//   node          u16 character, u8 0xFF where a key ends, u8 0, u32 child block, u32 value list
//   slot          u16 key, u16 0, u32 value
//   list block    u16 0, u16 2, u32 n, n slots {character, child}
//   hashed block  u16 buckets, u16 1, u32 n, n slots: the buckets, then the overflow groups
//   direct block  u16 0, u16 0, 65536 x u32 child
//
// A bucket is {0, 0}, {character, child} or {0xFFFF, number of the slot where its group begins}; a
// group is {0xFFFF, n} and n slots. Children and child blocks are offsets from the start of the
// table, value lists and texts from the start of the image, and 0 means none.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

namespace gc {
namespace trie_format {

inline constexpr uint32_t magic = 0x99730002;
inline constexpr uint32_t head_size = 32;
inline constexpr uint32_t node_size = 12;
inline constexpr uint32_t slot_size = 8;  // The head of a list or hashed block has this size too.
inline constexpr uint32_t direct_head_size = 4;
inline constexpr uint32_t direct_block_size = direct_head_size + 4 * 0x10000;

enum BlockKind : uint16_t { direct_block = 0, hashed_block = 1, list_block = 2 };

// The keys of a slot that are no characters, and which a word therefore cannot hold.
inline constexpr char16_t empty_key = 0;
inline constexpr char16_t overflow_key = 0xFFFF;

}  // namespace trie_format

// The bucket of `bytes` among `bucket_count`, which is a power of two. The bytes count as signed.
constexpr uint16_t suffix_trie_hash(std::span<const int8_t> bytes, uint16_t bucket_count) {
  uint16_t hash = 0;
  for (const int8_t byte : bytes) {
    hash = 16 * hash + byte;
    const uint16_t high = hash & 0xF000;
    hash = (hash ^ (high >> 8)) & ~high;
  }
  return hash & (bucket_count - 1);
}

constexpr uint16_t suffix_trie_hash(char16_t character, uint16_t bucket_count) {
  const int8_t bytes[] = {static_cast<int8_t>(character), static_cast<int8_t>(character >> 8)};
  return suffix_trie_hash(bytes, bucket_count);
}

// The number of buckets for so many children, as far as its 16-bit field allows.
constexpr uint16_t suffix_trie_table_size(uint32_t children) {
  return std::bit_ceil(std::min<uint32_t>(children, 0x8000));
}

}  // namespace gc
