// Steps from a node of a suffix trie to one of its children. The table is read a block at a time,
// through callbacks or from memory, and may be damaged: nothing outside a block is ever read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace gc {

// The user data of a reader without a read function. Offsets count from `bytes`, so for the offsets
// that nodes hold it is the start of their table.
struct SuffixTrieMemory {
  size_t size;
  const char* bytes;
};

struct SuffixTrieReader {
  // Returns 0 and the address of `length` bytes. Either function may be null.
  int (*read)(void* user_data, const char** bytes, uint32_t offset, uint32_t length);
  void (*release)(void* user_data, const char* bytes);
  void* user_data;
};

// The status of every read from memory.
inline constexpr uint8_t suffix_trie_memory_status = 0xFF;

// The bytes, to be released by the caller, or null when they cannot be had. `status` receives the
// low byte of the read function's result.
const char* suffix_trie_read_block(const SuffixTrieReader& reader, uint32_t offset, uint32_t length,
                                   uint8_t& status);

// The offset of the child's node in the table, or 0 when the block at `block_offset` has no child
// for the character or cannot be read.
uint32_t suffix_trie_find_child(uint32_t block_offset, const SuffixTrieReader& reader,
                                char16_t character);

// The same for a hashed block in hand, and for the slots that follow the head of an overflow group.
uint32_t suffix_trie_find_in_hashed(std::span<const char> block, uint16_t bucket,
                                    char16_t character);
uint32_t suffix_trie_find_in_group(std::span<const char> slots, uint16_t count, char16_t character);

}  // namespace gc
