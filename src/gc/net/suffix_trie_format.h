// The image of a suffix trie, as its writer and its reader share it. Numbers are little-endian.
//
//   head          8 x u32, the fields of SuffixTrieHead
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
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "checksum.h"
#include "little_endian.h"

namespace gc {
namespace trie_format {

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

struct SuffixTrieHead {
  uint32_t total_size = 0;
  uint32_t first_table_offset = trie_format::head_size;
  uint32_t second_table_offset = 0;
  uint32_t value_lists_offset = 0;
  uint32_t texts_offset = 0;
  uint32_t checksum = 0;  // Of all behind the head.
  uint32_t magic = 0x99730002;
  uint32_t top_size = 0;  // Of the first table.

  // In their order in the image.
  static constexpr std::array<uint32_t SuffixTrieHead::*, 8> fields() {
    return {&SuffixTrieHead::total_size,
            &SuffixTrieHead::first_table_offset,
            &SuffixTrieHead::second_table_offset,
            &SuffixTrieHead::value_lists_offset,
            &SuffixTrieHead::texts_offset,
            &SuffixTrieHead::checksum,
            &SuffixTrieHead::magic,
            &SuffixTrieHead::top_size};
  }

  void store(char* at) const {
    for (const auto field : fields()) {
      little_endian::store<uint32_t>(at, this->*field);
      at += sizeof(uint32_t);
    }
  }

  static SuffixTrieHead load(const char* at) {
    SuffixTrieHead head;
    for (const auto field : fields()) {
      head.*field = little_endian::load<uint32_t>(at);
      at += sizeof(uint32_t);
    }
    return head;
  }

  // The checksum of a whole sealed image, at the cost of its head alone, since the head holds the
  // checksum of the rest.
  static uint32_t image_checksum(std::span<const char> image) {
    return joined_checksum(::checksum(image.first(trie_format::head_size)),
                           load(image.data()).checksum, image.size() - trie_format::head_size);
  }
};

static_assert(SuffixTrieHead::fields().size() * sizeof(uint32_t) == trie_format::head_size);

struct SuffixTrieNode {
  char16_t character;
  uint32_t child_block;
  uint32_t value_list;  // A key ends at every node that has one.

  void store(char* at) const {
    little_endian::store<uint16_t>(at, character);
    little_endian::store<uint8_t>(at + 2, value_list != 0 ? 0xFF : 0);
    little_endian::store<uint32_t>(at + 4, child_block);
    little_endian::store<uint32_t>(at + 8, value_list);
  }
};

// How a child block begins. A direct block has no slot count: its children start in that place.
struct SuffixTrieChildBlock {
  uint16_t bucket_count;
  uint16_t kind;
  uint32_t slot_count;

  static SuffixTrieChildBlock load(const char* at) {
    return {little_endian::load<uint16_t>(at), little_endian::load<uint16_t>(at + 2),
            little_endian::load<uint32_t>(at + 4)};
  }

  void store(char* at) const {
    little_endian::store<uint16_t>(at, bucket_count);
    little_endian::store<uint16_t>(at + 2, kind);
    little_endian::store<uint32_t>(at + 4, slot_count);
  }
};

// The bytes that the parts of a value list take.
struct SuffixTrieValueList {
  static constexpr uint32_t count_size = 4;
  static constexpr uint32_t value_size = 8;

  static constexpr uint64_t size(uint64_t values, uint64_t lists = 1) {
    return count_size * lists + value_size * values;
  }
};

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
