/*
 * Reads node words straight from the stream, and decodes keys and phones from a block copied into
 * memory. The functions share one stream position, so each seeks before it reads.
 * en_trie_read_head has to come first, as the others count from its two starts.
 */
#include "tts/english/word/trie.h"

#include "tts/english/letters.h"

namespace tts {

using namespace trie_format;

void en_trie_read_head(tts_context& ctx, en_trie& trie, uint32_t offset) {
  trie.stream->seek(offset);
  const uint32_t nodes = pack_read_u32(ctx, *trie.stream);
  trie.table_start = offset + sizeof(uint32_t);
  trie.data_start = trie.table_start + sizeof(uint32_t) * nodes;
}

uint32_t en_trie_node(tts_context& ctx, const en_trie& trie, uint32_t state) {
  // In a trie whose head was never read both starts are 0, so this returns before the stream,
  // perhaps null, is touched.
  if (state >= (trie.data_start - trie.table_start) / sizeof(uint32_t)) return no_word;
  trie.stream->seek(trie.table_start + sizeof(uint32_t) * state);
  const uint32_t node = pack_read_u32(ctx, *trie.stream);
  return ctx.ok() ? node : no_word;
}

// From root state 1 the letter c leads to word 1 + 1 + 2 = 4.
uint32_t en_trie_transition(tts_context& ctx, const en_trie& trie, uint32_t state, uint8_t letter) {
  return en_trie_node(ctx, trie, state + 1 + en_letter_index(letter));
}

en_block::en_block(tts_context& ctx, const en_trie& trie, uint32_t node)
    : copy_(ctx, block_size.of(node)), offset_(en_block_offset(trie, node)) {
  trie.stream->seek(offset_);
  // If memory or the read fails, the block stays empty and yields zeros.
  if (copy_ && pack_read_u16_array(ctx, *trie.stream, copy_.data(), copy_.size())) words = copy_;
}

en_key en_read_key(const en_words& block, size_t record, lone_letter lone) {
  const size_t length = key_length.of(block[record]);
  const size_t first = length == 1 && lone == lone_letter::second_place ? 1 : 0;
  en_key key;
  for (size_t i = first; i < first + length; ++i) {
    key.push_back(static_cast<char>('a' + letter_field(i).of(block[record + letter_word(i)])));
  }
  return key;
}

en_stored_phones en_read_phones(const en_words& entry, size_t at, size_t first_bits, size_t count,
                                uint8_t base) {
  en_stored_phones phones;
  uint32_t bits = entry[at];
  size_t available = first_bits;
  while (count-- > 0) {
    // With 2 bits left, 15 more make 17, enough for two phones with 5 left over.
    if (available < phone_bits) {
      bits = bits << payload.width | payload.of(entry[++at]);
      available += payload.width;
    }
    available -= phone_bits;
    phones.push_back(base + bit_field{static_cast<uint8_t>(available), phone_bits}.of(bits));
  }
  return phones;
}

}  // namespace tts
