/*
 * Splits the words in two: those with anything but letters become whole keys in the entry data,
 * and the others go into a letter trie in the index. Both kinds share one encoding of stress,
 * class, rank and phones. Where an entry lands is recorded in the dictionary's references, and the
 * compound lists at the end of the index are built from these. So the entry data is written first,
 * then the trie, then the references of its words, and the lists last.
 */
#include "pack_writer/english/dictionary.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "little_endian.h"
#include "pack_writer/english/letter_trie.h"
#include "tts/english/letters.h"
#include "tts/english/word/dictionary_format.h"

namespace pack_writer {
namespace {

using namespace tts::dictionary_format;
using little_endian::append;
using tts::trie_format::continues_record;

void require(bool condition, const char* problem, const english_word& word) {
  if (!condition) throw std::invalid_argument(problem + (": " + word.text));
}

void append_syllable_list(data_words& data, const std::vector<uint8_t>& starts) {
  // The bytes are the count, the starts and a spare zero, packed two to a word. Starts {0, 2} give
  // 2, 0, 2, 0 and fill two words; a single start {0} gives 1, 0, 0, and the loop drops the last
  // zero. No starts at all still take one word, which holds the count 0.
  std::vector<uint8_t> bytes{static_cast<uint8_t>(starts.size())};
  bytes.insert(bytes.end(), starts.begin(), starts.end());
  bytes.push_back(0);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    data.push_back(continues_record | list_high.place(bytes[i]) | list_low.place(bytes[i + 1]));
  }
}

data_words encode_entry(const english_word& word, entry_layout layout, bool extended) {
  std::vector<uint8_t> values = parse_english_phones(word.phones);
  for (uint8_t& value : values) --value;
  require(values.size() <= tts::trie_format::max_phones, "too many phones", word);
  // The class is stored less one, so class 0 would wrap around.
  require(word.word_class > 0 && word.word_class < tts::en_class::count, "no such class", word);

  // The largest field value means that the class continues in the rank word. If that value were 3,
  // class 3 would be stored as 2 and be complete, while class 4 would be stored as 3 with a rest
  // of 1 and class 6 as 3 with a rest of 3. The rest is never 0 when it is used.
  const uint32_t class_field = std::min<uint32_t>(word.word_class - 1, layout.word_class.max());
  const bool class_in_rank_word = class_field == layout.word_class.max();
  data_words entry;
  // The phone count is stored less one too, so an entry without phones needs the separate mark.
  entry.push_back(continues_record | stress_pattern.place(nearest_stress_pattern(word.stress)) |
                  layout.word_class.place(class_field) |
                  (values.empty() ? phones_by_rule : layout.phone_count.place(values.size() - 1)));
  if (extended) append_syllable_list(entry, word.syllable_starts);
  entry.push_back(continues_record | rank.place(word.rank) |
                  (class_in_rank_word ? word.word_class - class_field : 0));
  // The phones begin in the low bits of the rank word, unless the rest of the class has taken
  // them; then they begin in a new word.
  append_phone_stream(entry, class_in_rank_word ? 0 : rank_word_rest.width, values);
  require(entry.size() <= entry_words, "too long an entry", word);
  return entry;
}

// A reader takes a whole `entry_words` words even from the last entry.
void pad(std::string& resource) { resource.append(sizeof(uint16_t) * entry_words, '\0'); }

void write_entry_data(std::span<const english_word> words, english_dictionary& dictionary) {
  // Leaves the entry data empty, without even a count or padding.
  if (words.empty()) return;
  if (words.size() > UINT16_MAX) throw std::length_error("too many whole keys");
  std::string& bytes = dictionary.entry_data;
  append<uint16_t>(bytes, words.size());
  for (const english_word& word : words) {
    const size_t length = word.text.size();
    require(length <= key_bytes.max(), "too long a key", word);
    require(!word.phones.empty(), "a whole key needs phones", word);
    const data_words entry = encode_entry(word, compact_entry, false);
    append<uint16_t>(bytes, key_bytes.place(length) | key_entry_words.place(entry.size()));
    // The key's bytes are stored in the order that key_byte_position gives, not in that of the
    // text.
    for (size_t i = 0; i < length; ++i) bytes += word.text[key_byte_position(i, length)];
    // An odd key gets a zero byte, which keeps the entry on an even offset.
    bytes.append(length % 2, '\0');
    // Taken after the key and its padding, so that the reference leads to the entry itself and not
    // to its key.
    dictionary.references[word.text] = compact_reference | bytes.size();
    for (const uint16_t entry_word : entry) append<uint16_t>(bytes, entry_word);
  }
  pad(bytes);
}

// Sorted keys, then their last few bits, packed into words of the keys' size from the top down.
template <typename Word>
void append_split_keys(std::string& bytes, const std::set<uint64_t>& keys, size_t low_bits) {
  // The high parts stay in ascending order, as the set is sorted. With 16-bit words and 4 low
  // bits, key 0x12345 gives 0x1234 here, and its 5 goes into the packed words below.
  for (const uint64_t key : keys) append<Word>(bytes, key >> low_bits);
  std::vector<Word> packed;
  size_t free_bits = 0;
  for (const uint64_t key : keys) {
    // A new word is begun only at exactly 0 free bits, so `low_bits` must divide the size of a
    // word. The first key takes the top bits; bits left over in the last word stay 0.
    if (free_bits == 0) {
      packed.push_back(0);
      free_bits = 8 * sizeof(Word);
    }
    free_bits -= low_bits;
    packed.back() |= (key & ((1U << low_bits) - 1)) << free_bits;
  }
  for (const Word word : packed) append<Word>(bytes, word);
}

class index_writer {
 public:
  index_writer(std::span<const english_word> words, const std::vector<english_compound>& compounds)
      : words_(words), entry_positions_(words.size()) {
    for (const english_compound& compound : compounds) {
      if (compound.size() != 2 && compound.size() != 3) {
        throw std::invalid_argument("a compound has two or three words");
      }
      compounds_[compound.front()].push_back(compound);
    }
    // One word with syllable starts changes the layout of every entry, so this must be settled
    // before the first entry is encoded.
    extended_ =
        std::ranges::any_of(words, [](auto& word) { return !word.syllable_starts.empty(); });
    // Encoded once, ahead of the trie, because the trie may ask for the same word's block several
    // times.
    for (const english_word& word : words) {
      entries_.push_back(encode_entry(word, index_entry, extended_));
    }
  }

  void write(english_dictionary& dictionary) {
    std::vector<std::string_view> texts;
    // These views point into the caller's words, which must neither move nor change while the trie
    // is built.
    for (const english_word& word : words_) texts.push_back(word.text);
    letter_trie trie = build_letter_trie(texts, [this](auto&&... block) { write_block(block...); });

    const std::string head = make_head();
    // Entry positions count 16-bit words from the start of the trie's data, while references count
    // bytes from the start of the index, head included. The positions are final only now that the
    // trie is complete.
    const size_t data_start = head.size() + trie.data_offset();
    for (size_t i = 0; i < words_.size(); ++i) {
      dictionary.references[words_[i].text] =
          (data_start + sizeof(uint16_t) * entry_positions_[i]) |
          (is_long_form(i) ? long_form_reference : 0);
    }

    std::string lists;
    const size_t lists_start = data_start + sizeof(uint16_t) * trie.data.size();
    // Needs the references of all words, since a compound may name a word that comes later in the
    // alphabet. Hence a second loop.
    for (size_t i = 0; i < words_.size(); ++i) {
      if (!is_long_form(i)) continue;
      const size_t offset = lists_start + lists.size();
      constexpr tts::bit_field half = tts::trie_format::payload;
      // The two words just before the entry were left without a payload by write_record. They take
      // the offset of the word's lists, high half first.
      trie.data[entry_positions_[i] - 2] |= half.of(offset >> half.width);
      trie.data[entry_positions_[i] - 1] |= half.of(offset);
      append_compound_lists(lists, compounds_[words_[i].text], dictionary);
    }
    dictionary.index = head + trie.bytes() + lists;
    pad(dictionary.index);
  }

 private:
  bool is_long_form(size_t word) const { return compounds_.contains(words_[word].text); }

  std::string make_head() const {
    // Without the extension there is no head, and the index begins with the trie itself.
    if (!extended_) return {};
    std::string head(head_tag);
    head.resize(head_size);
    head[version_offset + 1] = extended_version;
    return head;
  }

  // Called back by the trie for words `first` up to `last`. A block is a length, the records of
  // words that end in e, f or y, and then the remaining records. Of bag, bake, bat and bay, bake
  // and bay come first, then bag and bat.
  void write_block(data_words& data, size_t first, size_t last, size_t depth) {
    // A lone word with an empty key may be that of a state, whose block has no tail records.
    const bool may_have_tail = last - first > 1 || words_[first].text.size() > depth;
    // For an empty text, both sides of the comparison wrap to npos and would match;
    // `may_have_tail` rules that out.
    const auto is_tail = [&](size_t word) {
      const std::string& text = words_[word].text;
      return may_have_tail && text.find_last_of("efy") == text.size() - 1;
    };
    const size_t start = data.size();
    data.push_back(0);
    for (size_t word = first; word < last; ++word) {
      if (is_tail(word)) write_record(data, word, depth);
    }
    // Counts the 16-bit words of the tail records, not the records, and leaves out this word
    // itself.
    data[start] = data.size() - start - 1;
    for (size_t word = first; word < last; ++word) {
      if (!is_tail(word)) write_record(data, word, depth);
    }
  }

  void write_record(data_words& data, size_t word, size_t depth) {
    append_key(data, tts::en_text_from(words_[word].text, depth), is_long_form(word),
               tts::trie_format::lone_letter::first_place);
    if (is_long_form(word)) data.insert(data.end(), compound_offset_words, continues_record);
    // Overwritten whenever a block is written again, so the last position stands. It points behind
    // the key and the compound words, at the entry.
    entry_positions_[word] = data.size();
    data.insert(data.end(), entries_[word].begin(), entries_[word].end());
  }

  static void append_compound_lists(std::string& bytes,
                                    const std::vector<english_compound>& compounds,
                                    const english_dictionary& dictionary) {
    // Sets sort the keys, as append_split_keys needs, and drop repeated compounds.
    std::set<uint64_t> triples;
    std::set<uint64_t> pairs;
    for (const english_compound& compound : compounds) {
      uint64_t key = 0;
      for (size_t i = 0; i < compound.size(); ++i) {
        // The flag is no part of the offset and would spoil both the check and the key. A word
        // without a reference makes `at` throw std::out_of_range.
        const uint32_t offset = dictionary.references.at(compound[i]) & ~long_form_reference;
        if (offset > long_form_offset.max()) {
          throw std::length_error("a word lies too far back for a compound: " + compound[i]);
        }
        // The first word is left out, as the list belongs to its entry. A pair's key is the offset
        // of its second word; a triple's is the second offset, shifted up, with the third below
        // it.
        if (i > 0) key = key << long_form_offset.width | offset;
      }
      (compound.size() == 3 ? triples : pairs).insert(key);
    }
    append<uint16_t>(bytes, triples.size());
    append<uint16_t>(bytes, pairs.size());
    append_split_keys<uint32_t>(bytes, triples, triple_low_bits);
    append_split_keys<uint16_t>(bytes, pairs, pair_low_bits);
  }

  std::span<const english_word> words_;
  std::map<std::string, std::vector<english_compound>> compounds_;  // By their first word.
  bool extended_ = false;
  std::vector<data_words> entries_;
  std::vector<size_t> entry_positions_;
};

}  // namespace

english_dictionary write_english_dictionary(std::vector<english_word> words,
                                            const std::vector<english_compound>& compounds) {
  const auto is_whole_key = [](const english_word& word) {
    return tts::en_leading_letters(word.text) != word.text.size();
  };
  std::ranges::sort(words, {}, &english_word::text);
  // A stable partition keeps both parts sorted, and build_letter_trie rejects words out of order.
  const auto first_index_word = std::stable_partition(words.begin(), words.end(), is_whole_key);

  english_dictionary dictionary;
  // Must come before the index, whose compounds may name whole keys and look up their references.
  write_entry_data({words.begin(), first_index_word}, dictionary);
  index_writer({first_index_word, words.end()}, compounds).write(dictionary);
  return dictionary;
}

uint8_t nearest_stress_pattern(std::string_view stress) {
  const auto distance = [&](std::string_view row) {
    // Counts over the longer of the two, so surplus syllables are compared as well.
    size_t differences = 0;
    for (size_t i = 0; i < std::max(row.size(), stress.size()); ++i) {
      differences += tts::en_byte_at(row, i) != tts::en_byte_at(stress, i) ? 1 : 0;
    }
    // Tuples compare from the left, and false is below true, so a later part matters only when the
    // earlier ones tie. For "zay", a row "aay" gives (false, false, 1) and beats "yaa" with (true,
    // false, 2). Two patterns without a primary stress agree in the first part.
    return std::tuple(row.find(primary) != stress.find(primary), row.size() != stress.size(),
                      differences);
  };
  // Among equally close rows the first is taken.
  return std::ranges::min_element(stress_patterns, {}, distance) - std::begin(stress_patterns);
}

}  // namespace pack_writer
