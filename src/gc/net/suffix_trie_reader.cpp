// A lookup reads the head of a block, which tells its kind and size, and then the whole block.
#include "gc/net/suffix_trie_reader.h"

#include <limits>

#include "gc/net/suffix_trie_format.h"
#include "little_endian.h"

namespace gc {
namespace {

using little_endian::fits;
using little_endian::load;
using namespace trie_format;

struct Slot {
  char16_t key;
  uint32_t value;
};

// A slot beyond the end reads as an empty one.
Slot slot_at(std::span<const char> slots, uint64_t number) {
  if (number >= slots.size() / slot_size) return {empty_key, 0};
  const char* at = slots.data() + slot_size * number;
  return {load<uint16_t>(at), load<uint32_t>(at + 4)};
}

// The bytes of one read, released at the end of the scope. Empty when the read failed.
class HeldBlock {
 public:
  HeldBlock(const SuffixTrieReader& reader, uint32_t offset, uint64_t length) : reader_(reader) {
    if (length > std::numeric_limits<uint32_t>::max()) return;
    uint8_t status = 0;
    const char* start = suffix_trie_read_block(reader, offset, length, status);
    if (start != nullptr) bytes_ = std::span(start, length);
  }
  ~HeldBlock() {
    if (!bytes_.empty() && reader_.release != nullptr) {
      reader_.release(reader_.user_data, bytes_.data());
    }
  }
  HeldBlock(const HeldBlock&) = delete;
  HeldBlock& operator=(const HeldBlock&) = delete;

  std::span<const char> bytes() const { return bytes_; }

 private:
  const SuffixTrieReader& reader_;
  std::span<const char> bytes_;
};

uint32_t find_in_direct(std::span<const char> block, char16_t character) {
  return block.empty() ? 0 : load<uint32_t>(&block[direct_head_size + 4 * character]);
}

// Should a character stand there twice, the last one counts.
uint32_t find_in_list(std::span<const char> block, char16_t character) {
  for (size_t number = block.size() / slot_size; number > 1; --number) {
    if (const Slot slot = slot_at(block, number - 1); slot.key == character) return slot.value;
  }
  return 0;
}

}  // namespace

const char* suffix_trie_read_block(const SuffixTrieReader& reader, uint32_t offset, uint32_t length,
                                   uint8_t& status) {
  if (reader.read == nullptr) {
    status = suffix_trie_memory_status;
    const auto* memory = static_cast<const SuffixTrieMemory*>(reader.user_data);
    if (memory == nullptr || !fits(memory->size, offset, length)) return nullptr;
    return memory->bytes + offset;
  }
  const char* bytes = nullptr;
  const int result = reader.read(reader.user_data, &bytes, offset, length);
  status = static_cast<uint8_t>(result);
  if (result == 0) return bytes;
  if (bytes != nullptr && reader.release != nullptr) reader.release(reader.user_data, bytes);
  return nullptr;
}

uint32_t suffix_trie_find_child(uint32_t block_offset, const SuffixTrieReader& reader,
                                char16_t character) {
  if (character == overflow_key) return 0;
  const HeldBlock held_head(reader, block_offset, 2 * slot_size);
  if (held_head.bytes().empty()) return 0;
  const auto head = SuffixTrieChildBlock::load(held_head.bytes().data());
  const uint64_t slotted_size = slot_size * (uint64_t{head.slot_count} + 1);
  switch (head.kind) {
    case direct_block:
      return find_in_direct(HeldBlock(reader, block_offset, direct_block_size).bytes(), character);
    case list_block:
      return find_in_list(HeldBlock(reader, block_offset, slotted_size).bytes(), character);
    case hashed_block:
      return suffix_trie_find_in_hashed(HeldBlock(reader, block_offset, slotted_size).bytes(),
                                        suffix_trie_hash(character, head.bucket_count), character);
    default:
      return 0;
  }
}

uint32_t suffix_trie_find_in_hashed(std::span<const char> block, uint16_t bucket,
                                    char16_t character) {
  if (character == overflow_key || block.size() < slot_size) return 0;
  const std::span slots = block.subspan(slot_size);
  const Slot slot = slot_at(slots, bucket);
  if (slot.key == character) return slot.value;
  if (slot.key != overflow_key || slot.value >= slots.size() / slot_size) return 0;
  const auto count = static_cast<uint16_t>(slot_at(slots, slot.value).value);
  return suffix_trie_find_in_group(slots.subspan(slot_size * (slot.value + 1)), count, character);
}

uint32_t suffix_trie_find_in_group(std::span<const char> slots, uint16_t count,
                                   char16_t character) {
  for (uint32_t number = 0; number < count; ++number) {
    if (const Slot slot = slot_at(slots, number); slot.key == character) return slot.value;
  }
  return 0;
}

}  // namespace gc
