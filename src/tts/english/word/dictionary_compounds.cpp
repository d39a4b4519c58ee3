// Tests words against the compound lists that a long-form dictionary entry points to.
#include "tts/english/word/dictionary.h"
#include "tts/english/word/dictionary_format.h"

namespace tts {
namespace {

using namespace dictionary_format;

// How far a search reads along a run of keys with equal high parts; a sixth such key would not be
// seen.
constexpr size_t most_equal_keys = 5;

// One list of keys, split into sorted words and their packed low bits.
template <typename Word, size_t LowBits>
struct split_key_list {
  static constexpr size_t parts_per_word = 8 * sizeof(Word) / LowBits;

  uint32_t start;
  uint32_t count;

  // The low bits round up to whole words: 5 triples take 5 words and 2 more for their low bytes,
  // 28 bytes in all.
  uint32_t end() const {
    return start + sizeof(Word) * (count + (count + parts_per_word - 1) / parts_per_word);
  }

  // Finds the first word not below the key's high part, then compares low bits along the run of
  // equal words.
  bool holds(tts_context& ctx, pack_stream& stream, uint64_t key) const {
    const auto word = [&](uint32_t at) {
      stream.seek(start + sizeof(Word) * at);
      return pack_read<Word>(ctx, stream);
    };
    const auto high = static_cast<Word>(key >> LowBits);
    uint32_t first = 0;
    for (uint32_t last = count; first < last;) {
      const uint32_t middle = (first + last) / 2;
      if (word(middle) < high) {
        first = middle + 1;
      } else {
        last = middle;
      }
    }
    for (uint32_t i = first; i < count && i < first + most_equal_keys && word(i) == high; ++i) {
      // Part 0 is at the top of its word: with four 8-bit parts the shifts are 24, 16, 8 and 0.
      const size_t shift = LowBits * (parts_per_word - 1 - i % parts_per_word);
      const uint32_t difference = (word(count + i / parts_per_word) >> shift) ^ key;
      // A match read from a failing stream does not count.
      if (bit_field{0, LowBits}.of(difference) == 0) return ctx.ok();
    }
    return false;
  }
};

}  // namespace

size_t edict_compound_test(tts_context& ctx, const edict& dictionary, uint32_t first,
                           uint32_t second, uint32_t third) {
  const uint32_t offsets[] = {long_form_offset.of(first), long_form_offset.of(second),
                              long_form_offset.of(third)};
  const bool long_form = (first & (compact_reference | long_form_reference)) == long_form_reference;
  // The stream is dereferenced below, so this test must come first. An offset of 0 stands for no
  // word.
  if (!dictionary.is_open() || !long_form || offsets[0] == 0 || offsets[1] == 0) return 0;

  constexpr bit_field half = trie_format::payload;
  pack_stream& stream = *dictionary.index.stream;
  // The reference points at the entry, just after the two words that hold the list offset, high
  // half first.
  stream.seek(offsets[0] - sizeof(uint16_t) * compound_offset_words);
  const uint32_t high_half = half.of(pack_read_u16(ctx, stream));
  stream.seek(high_half << half.width | half.of(pack_read_u16(ctx, stream)));
  const uint16_t triple_count = pack_read_u16(ctx, stream);
  const uint16_t pair_count = pack_read_u16(ctx, stream);

  const split_key_list<uint32_t, triple_low_bits> triples{stream.tell(), triple_count};
  // The pairs have no offset of their own; they begin where the low bits of the triples end.
  const split_key_list<uint16_t, pair_low_bits> pairs{triples.end(), pair_count};
  const uint64_t triple = uint64_t{offsets[1]} << long_form_offset.width | offsets[2];
  // The longer compound wins, so the pairs are asked only when no triple matches.
  if (offsets[2] != 0 && triples.holds(ctx, stream, triple)) return 2;
  return pairs.holds(ctx, stream, offsets[1]) ? 1 : 0;
}

}  // namespace tts
