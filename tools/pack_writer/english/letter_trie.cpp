/*
 * Builds a trie over sorted words whose transitions lead either to a block of records or to a
 * further state. Each group of words that share a prefix is first tried as one block, through a
 * writer that the caller supplies; if that fails, the group is divided by its next letter. The
 * helpers below encode the keys and phones that such a writer puts into its records.
 */
#include "pack_writer/english/letter_trie.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "little_endian.h"
#include "tts/english/letters.h"
#include "tts/english/phones.h"

namespace pack_writer {
namespace {

using namespace tts::trie_format;

class trie_builder {
 public:
  trie_builder(std::span<const std::string_view> words, const block_writer& write)
      : words_(words), write_(write) {}

  letter_trie build() && {
    // Fills the nodes before the root, so that the first state lands at `root_state`.
    trie_.nodes.assign(root_state, no_word);
    add_state(0, words_.size(), 0);
    return std::move(trie_);
  }

 private:
  // These three take words that agree in their first `depth` letters.
  uint32_t add_state(size_t first, size_t last, size_t depth) {
    const auto state = static_cast<uint32_t>(trie_.nodes.size());
    // The state is claimed whole before its children, whose states then follow it. It is kept as
    // an index because the nodes may move as they grow.
    trie_.nodes.resize(state + state_words, no_word);
    // In sorted order the word that ends here precedes those that go on, and as words are distinct
    // there is at most one. It goes into the state's first node; the letters' nodes follow.
    if (first < last && words_[first].size() == depth) {
      trie_.nodes[state] = add_block(first, first + 1, depth);
      ++first;
    }
    while (first < last) {
      const char letter = words_[first][depth];
      size_t end = first;
      while (end < last && words_[end][depth] == letter) ++end;
      const uint32_t transition = add_transition(first, end, depth + 1);
      trie_.nodes[state + 1 + tts::en_letter_index(letter)] = transition;
      first = end;
    }
    return state;
  }

  uint32_t add_transition(size_t first, size_t last, size_t depth) {
    const uint32_t block = add_block(first, last, depth);
    // Each state uses up one more letter, so keys shrink until they fit. A lone word three letters
    // over `max_key_letters` gets states after its first and second letters, and its block after
    // the third.
    return block != no_word ? block : next_state.place(add_state(first, last, depth));
  }

  // Adds nothing, and answers `no_word`, when the words do not fit one block.
  uint32_t add_block(size_t first, size_t last, size_t depth) {
    const auto too_long = [&](std::string_view word) {
      return word.size() - depth > max_key_letters;
    };
    if (std::ranges::any_of(words_.subspan(first, last - first), too_long)) return no_word;

    const size_t start = trie_.data.size();
    if (start >= block_start.max()) throw std::length_error("too many words for one letter trie");
    write_(trie_.data, first, last, depth);
    const size_t size = trie_.data.size() - start;
    if (size <= block_size.max()) {
      return leads_to_block | block_start.place(start) | block_size.place(size);
    }
    // Takes back the records just written. The same words are written again further down, in
    // smaller groups, so a writer must not rely on being called once for a word.
    trie_.data.resize(start);
    return no_word;
  }

  std::span<const std::string_view> words_;
  const block_writer& write_;
  letter_trie trie_;
};

}  // namespace

std::string letter_trie::bytes() const {
  std::string bytes;
  // The count comes first, so a reader can tell where the 16-bit data begins.
  little_endian::append<uint32_t>(bytes, nodes.size());
  for (const uint32_t node : nodes) little_endian::append<uint32_t>(bytes, node);
  for (const uint16_t word : data) little_endian::append<uint16_t>(bytes, word);
  return bytes;
}

letter_trie build_letter_trie(std::span<const std::string_view> words, const block_writer& write) {
  const auto is_lower_case = [](char letter) { return letter >= 'a' && letter <= 'z'; };
  for (size_t i = 0; i < words.size(); ++i) {
    // add_state takes equal letters as one run; out of order, a letter could come up twice and its
    // second transition would replace the first. The letters also index a state's nodes.
    if (!std::ranges::all_of(words[i], is_lower_case) || (i > 0 && words[i] <= words[i - 1])) {
      throw std::invalid_argument("a word is repeated or not in lower-case letters: " +
                                  std::string(words[i]));
    }
  }
  return trie_builder(words, write).build();
}

void append_key(data_words& data, std::string_view key, bool flag, lone_letter lone) {
  const size_t header = data.size();
  // The continuation words are marked here, and the next line replaces the header without that
  // mark, which is how a new record shows. Letters are ORed in afterwards, so the words must be
  // set up first.
  data.resize(header + key_words(key.size()), continues_record);
  data[header] = (flag ? header_flag : 0) | key_length.place(key.size());
  // A key of one letter can be moved to the second place; longer keys ignore `lone`.
  size_t place = key.size() == 1 && lone == lone_letter::second_place ? 1 : 0;
  for (const char letter : key) {
    data[header + letter_word(place)] |= letter_field(place).place(tts::en_letter_index(letter));
    ++place;
  }
}

void append_phone_stream(data_words& data, size_t free_bits, std::span<const uint8_t> values) {
  // High bits go first, and a value may run over the end of a word. With 1 bit free, its top bit
  // closes the word and the others open the next. The free bits must still be 0, as bits are only
  // ORed in; those left over at the end stay 0.
  for (const uint8_t value : values) {
    for (size_t bit = phone_bits; bit-- > 0;) {
      if (free_bits == 0) {
        data.push_back(continues_record);
        free_bits = payload.width;
      }
      data.back() |= (value >> bit & 1) << --free_bits;
    }
  }
}

std::vector<uint8_t> parse_english_phones(const std::string& names) {
  std::vector<uint8_t> phones;
  std::istringstream stream(names);
  // Splits at any run of white space, so an empty string gives no phones and no error.
  for (std::string name; stream >> name;) {
    phones.push_back(tts::enq_phone_code(name));
    if (phones.back() == tts::en_phone::none) throw std::invalid_argument("no such phone: " + name);
  }
  return phones;
}

}  // namespace pack_writer
