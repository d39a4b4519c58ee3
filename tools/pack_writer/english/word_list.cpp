/*
 * Sorts the words, builds a letter trie over their texts and fills its blocks with one record per
 * word. The trie builder hands write_block a range of word indexes and a depth; the record holds
 * the letters from that depth on, then the entry that append_entry packs.
 */
#include "pack_writer/english/word_list.h"

#include <algorithm>
#include <stdexcept>

#include "pack_writer/english/letter_trie.h"
#include "tts/chinese/tables/phones.h"
#include "tts/english/letters.h"
#include "tts/english/phones.h"
#include "tts/english/word/word_list_format.h"

namespace pack_writer {
namespace {

using namespace tts::trie_format;
using namespace tts::word_list_format;

void append_entry(data_words& data, const listed_word& word) {
  std::vector<uint8_t> values = parse_english_phones(word.phones);
  // Rebased so that the first English phone of the shared numbering becomes 0.
  for (uint8_t& value : values) value = tts::en_to_shared_phone(value) - tts::english_phones.first;
  if (values.empty() || values.size() > max_phones || word.class_row > large_class.max() ||
      word.primary > primary_stress.max() || word.second > second_stress.max()) {
    throw std::invalid_argument("the word list cannot hold " + word.text);
  }

  // A row below the field's maximum fits the first data word. From the maximum on, the field holds
  // the maximum as a mark, and the row itself follows in a second data word.
  const bool is_large = word.class_row >= word_class.max();
  // The count is stored less one, which is why a word without phones is refused above.
  data.push_back(continues_record | phone_count.place(values.size() - 1) |
                 word_class.place(is_large ? word_class.max() : word.class_row) |
                 primary_stress.place(word.primary) | second_stress.place(word.second));
  if (is_large) data.push_back(continues_record | large_class.place(word.class_row));
  append_phone_stream(data, is_large ? phone_bits_after_class : 0, values);
}

}  // namespace

std::string write_word_list(std::vector<listed_word> words) {
  std::ranges::sort(words, {}, &listed_word::text);
  // These views point into `words` and share its order, so the words must not move or change until
  // the trie is built. The indexes given to write_block count for both.
  std::vector<std::string_view> texts;
  texts.reserve(words.size());
  for (const listed_word& word : words) texts.push_back(word.text);

  const auto write_block = [&](data_words& data, size_t first, size_t last, size_t depth) {
    for (const listed_word& word : std::span(words).subspan(first, last - first)) {
      append_key(data, tts::en_text_from(word.text, depth), word.second_is_primary,
                 lone_letter::second_place);
      append_entry(data, word);
    }
  };
  // A reader takes a whole `record_words` words even from the last record.
  return build_letter_trie(texts, write_block)
      .bytes()
      .append(sizeof(uint16_t) * record_words, '\0');
}

}  // namespace pack_writer
