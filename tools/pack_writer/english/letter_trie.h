// Writes the letter trie that the pronunciation dictionary and the packed word list share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tts/english/word/trie_format.h"

namespace pack_writer {

using data_words = std::vector<uint16_t>;

struct letter_trie {
  std::vector<uint32_t> nodes;
  data_words data;

  // The size of the node count and the nodes, which is where the data area begins.
  size_t data_offset() const { return sizeof(uint32_t) * (1 + nodes.size()); }
  std::string bytes() const;
};

// Appends the block of the words `first` up to `last`, less the `depth` letters that lead to it.
using block_writer = std::function<void(data_words&, size_t first, size_t last, size_t depth)>;

// The words are sorted, distinct and of lower-case letters. States are added only where a block
// would be too large, since stems are found by their endings only inside a block. A word's block
// may therefore be written more than once; the last time counts.
letter_trie build_letter_trie(std::span<const std::string_view> words, const block_writer& write);

void append_key(data_words& data, std::string_view key, bool flag,
                tts::trie_format::lone_letter lone);

// Appends a stream of phone values, which begins in the `free_bits` low bits of the last word.
void append_phone_stream(data_words& data, size_t free_bits, std::span<const uint8_t> values);

// "hh ax l ow" as phone codes. Throws std::invalid_argument at a name of no English phone.
std::vector<uint8_t> parse_english_phones(const std::string& names);

}  // namespace pack_writer
