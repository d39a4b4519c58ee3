/*
 * Finds whole words in a packed list and decodes what their records hold. The list must be opened
 * first; ewl_lookup then follows the word's letters through the trie until a transition names a
 * block, and ewl_find searches that block for the remaining letters and gives the record's offset.
 * The functions that read tags, phones and stress take that offset, and each reads the record
 * afresh through stored_record, so they may be called in any order.
 */
#include "tts/english/word/word_list.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "tts/chinese/tables/phones.h"
#include "tts/english/letters.h"
#include "tts/english/word/tags.h"
#include "tts/english/word/word_list_format.h"

namespace tts {
namespace {

using namespace trie_format;
using namespace word_list_format;

// The part-of-speech number that a Latin syllable has for each English tag.
constexpr uint8_t syllable_tags[] = {0,  47, 35, 43, 51, 54, 46, 22, 23, 24, 52, 36,
                                     38, 39, 37, 48, 44, 40, 41, 31, 32, 33, 50, 55,
                                     49, 53, 25, 26, 27, 28, 29, 45, 42, 34};
// ewl_entry_tags indexes the table by tag number, so a new tag needs its entry here.
static_assert(std::size(syllable_tags) == en_tag::count);

// A copy of one record; false when it cannot be read.
class stored_record {
 public:
  stored_record(tts_context& ctx, const ewl_list& list, uint32_t offset) {
    if (list.stream == nullptr) return;
    list.stream->seek(offset);
    read_ = pack_read_u16_array(ctx, *list.stream, words_.data(), words_.size());
  }

  explicit operator bool() const { return read_; }
  bool flag() const { return (words_[0] & header_flag) != 0; }
  en_words entry() const {
    return {std::span(words_).subspan(key_words(key_length.of(words_[0])))};
  }
  // The top value, 31 in five bits, is no class itself: the number then stands in the entry's next
  // word.
  bool has_large_class() const { return word_class.of(entry()[0]) == word_class.max(); }

 private:
  std::array<uint16_t, record_words> words_{};
  bool read_ = false;
};

}  // namespace

void ewl_open(tts_context& ctx, ewl_list& list, const pack_table* packs) {
  list.stream = pack_find(ctx, packs, &english_word_list_id);
  if (list.stream != nullptr) en_trie_read_head(ctx, list, 0);
}

void ewl_close(tts_context& ctx, ewl_list& list) {
  pack_close_stream(ctx, list.stream);
  list = {};
}

bool ewl_probe(tts_context& ctx, const pack_table* packs) {
  return pack_holds(ctx, packs, &english_word_list_id);
}

uint32_t ewl_lookup(tts_context& ctx, const ewl_list& list, std::string_view word) {
  if (list.stream == nullptr) return 0;
  uint32_t state = root_state;
  for (size_t i = 0; i < word.size(); ++i) {
    if (!en_letter_at(word, i)) return 0;
    const uint32_t transition = en_trie_transition(ctx, list, state, word[i]);
    if (transition == no_word) return 0;
    if ((transition & leads_to_block) != 0) {
      // The trie has used up the letters so far, so block keys hold only the rest: if "cat"
      // reaches a block at its c, the key is "at".
      return ewl_find(ctx, list, transition, en_text_from(word, i + 1));
    }
    state = next_state.of(transition);
  }
  // The word ended inside the trie, so only a record with an empty key can match.
  const uint32_t node = en_trie_node(ctx, list, state);
  return node != no_word ? ewl_find(ctx, list, node, {}) : 0;
}

uint32_t ewl_find(tts_context& ctx, const ewl_list& list, uint32_t block, std::string_view key) {
  const en_block records(ctx, list, block);
  // A binary search over positions, of which only some begin a record, so the midpoint steps back
  // to a start. With starts at 0, 3 and 7 and a size of 10, the midpoint 5 becomes 3; a smaller
  // key leaves 0 to 2, a larger one 7 to 9.
  for (size_t first = 0, end = records.size(); first < end;) {
    size_t record = (first + end) / 2;
    while (record > first && !records.starts_record(record)) --record;
    const int order =
        ena_compare_nocase(key, en_read_key(records, record, lone_letter::second_place).text());
    if (order == 0) return records.offset_of(record);
    if (order < 0) {
      end = record;
    } else {
      first = records.next_record(record + 1);
    }
  }
  return 0;
}

size_t ewl_entry_tags(tts_context& ctx, const ewl_list& list, uint32_t record,
                      std::span<cn_syllable> syllables) {
  const stored_record stored(ctx, list, record);
  if (!stored) return 0;
  const en_words entry = stored.entry();
  const uint32_t row =
      stored.has_large_class() ? large_class.of(entry[1]) : word_class.of(entry[0]);

  // The list numbers the ambiguity classes from the first that has a tag.
  const auto tags = en_class_members(row + 1);
  const size_t count = std::min(tags.size(), syllables.size());
  for (size_t i = 0; i < count; ++i) syllables[i].pos = syllable_tags[tags[i]];
  return count;
}

en_stored_phones ewl_entry_phones(tts_context& ctx, const ewl_list& list, uint32_t record) {
  const stored_record stored(ctx, list, record);
  if (!stored) return {};
  const en_words entry = stored.entry();
  // A large class shares entry word 1 with the first phones, which leaves them fewer bits there.
  return en_read_phones(entry, 1, stored.has_large_class() ? phone_bits_after_class : payload.width,
                        phone_count.of(entry[0]) + 1, english_phones.first);
}

void ewl_entry_stress(tts_context& ctx, const ewl_list& list, uint32_t record,
                      std::span<cn_syllable> syllables) {
  const stored_record stored(ctx, list, record);
  const uint16_t first_word = stored ? stored.entry()[0] : 0;
  // A failed read ends here too, as it gives 0, and the tones stay as the caller had them.
  if (primary_stress.of(first_word) == 0) return;
  const auto set_stress = [&](bit_field field, uint8_t stress) {
    const size_t number = field.of(first_word);
    if (number != 0 && number <= syllables.size()) syllables[number - 1].tone = stress;
  };
  // Numbers 1 and 3 set syllables[0] and syllables[2]. The second comes last, so it wins if both
  // name one syllable.
  set_stress(primary_stress, cn_stress_primary);
  set_stress(second_stress, stored.flag() ? cn_stress_primary : cn_stress_secondary);
}

}  // namespace tts
