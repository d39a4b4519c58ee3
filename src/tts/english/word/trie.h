// Reads the letter trie of trie_format.h: its node words, and the records of one block at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/core/runtime/pack.h"
#include "tts/english/bounded_list.h"
#include "tts/english/word/trie_format.h"

namespace tts {

struct en_trie {
  pack_stream* stream = nullptr;  // Null when the packs lack the resource.
  uint32_t table_start = 0;
  uint32_t data_start = 0;
};

// Reads the node count at `offset` of the open stream, and sets the two starts.
void en_trie_read_head(tts_context& ctx, en_trie& trie, uint32_t offset);

// Both answer `no_word` when the context fails. The letter must be one.
uint32_t en_trie_node(tts_context& ctx, const en_trie& trie, uint32_t state);
uint32_t en_trie_transition(tts_context& ctx, const en_trie& trie, uint32_t state, uint8_t letter);

// The byte offset of the block that a node word refers to.
constexpr uint32_t en_block_offset(const en_trie& trie, uint32_t node) {
  return trie.data_start + sizeof(uint16_t) * trie_format::block_start.of(node);
}

// Some words of a resource. Any position may be asked for: beyond the end there are only zeros.
struct en_words {
  std::span<const uint16_t> words;

  size_t size() const { return words.size(); }
  uint16_t operator[](size_t at) const { return at < size() ? words[at] : 0; }
  bool starts_record(size_t at) const { return ((*this)[at] & trie_format::continues_record) == 0; }

  // The first record start at or after a position, or the end.
  size_t next_record(size_t at) const {
    while (!starts_record(at)) ++at;
    return at;
  }
};

// A copy of one block, in scratch memory for the length of a scope.
class en_block : public en_words {
 public:
  en_block(tts_context& ctx, const en_trie& trie, uint32_t node);

  uint32_t offset_of(size_t word) const { return offset_ + sizeof(uint16_t) * word; }

 private:
  scratch_array<uint16_t> copy_;
  uint32_t offset_;
};

struct en_key : bounded_list<char, trie_format::max_key_letters> {
  std::string_view text() const { return {data(), size()}; }
};

en_key en_read_key(const en_words& block, size_t record, trie_format::lone_letter lone);

using en_stored_phones = bounded_list<uint8_t, trie_format::max_phones>;

// The phone stream that begins in the `first_bits` low bits of word `at`, with `base` added to each
// value.
en_stored_phones en_read_phones(const en_words& entry, size_t at, size_t first_bits, size_t count,
                                uint8_t base);

}  // namespace tts
