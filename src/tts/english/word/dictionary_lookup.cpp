// Finds the dictionary's entries for the start of a text: a whole key if there is one, else what
// lies along the text's path through the trie. The pronouncer takes candidates in the order in
// which they are found, so that order is part of the result.
#include <algorithm>
#include <optional>

#include "tts/english/letters.h"
#include "tts/english/word/dictionary.h"
#include "tts/english/word/dictionary_format.h"

namespace tts {
namespace {

using namespace dictionary_format;
using namespace trie_format;

constexpr size_t longest_text = UINT8_MAX;

// `record` is the byte offset of the record that has this header.
uint32_t entry_reference(uint32_t record, uint16_t header) {
  const uint32_t after_key = record + sizeof(uint16_t) * key_words(key_length.of(header));
  if ((header & header_flag) == 0) return after_key;
  return (after_key + sizeof(uint16_t) * compound_offset_words) | long_form_reference;
}

std::optional<edict_candidate> find_whole_key(tts_context& ctx, pack_stream& stream,
                                              std::string_view text) {
  stream.seek(0);
  for (size_t blocks = pack_read_u16(ctx, stream); blocks > 0 && ctx.ok(); --blocks) {
    const uint16_t header = pack_read_u16(ctx, stream);
    const size_t length = key_bytes.of(header);
    uint8_t stored[key_bytes.max() + 1];
    if (!pack_read_bytes(ctx, stream, stored, length + length % 2)) break;

    int order = 0;
    for (size_t i = 0; i < length && order == 0; ++i) {
      order = i < text.size() ? en_fold(text[i]) - stored[key_byte_position(i, length)] : -1;
    }
    if (order < 0) break;
    if (order == 0 && !en_letter_at(text, length)) {
      return edict_candidate{stream.tell() | compact_reference, static_cast<uint8_t>(length),
                             match_kind::whole};
    }
    stream.skip(sizeof(uint16_t) * key_entry_words.of(header));
  }
  return std::nullopt;
}

// Searches the block that the first `consumed` letters of a text lead to.
class block_search {
 public:
  block_search(const en_block& block, std::string_view text, size_t consumed,
               edict_candidates& candidates)
      : block_(block),
        text_(text),
        consumed_(consumed),
        rest_(en_text_from(text, consumed)),
        candidates_(candidates) {}

  void run() {
    const size_t tail_end = std::min<size_t>(1 + block_[0], block_.size());
    for (size_t record = block_.next_record(1); record + shortest_record_words <= tail_end;
         record = block_.next_record(record + 1)) {
      if (try_tail_record(record)) return;
    }
    size_t first = tail_end;
    if (first < block_.size() && key_length.of(block_[first]) == 0) {
      add(first, consumed_, match_kind::whole);
      first = block_.next_record(first + 1);
    }
    edict_search({static_cast<int>(first), static_cast<int>(block_.size()) - 1, 1});
  }

 private:
  // Words of the block, both ends included, among which keys of `shortest` letters or more may
  // still be prefixes of the text.
  struct range {
    int first;
    int last;
    size_t shortest;
  };

  en_key key_at(size_t record) const {
    return en_read_key(block_, record, lone_letter::first_place);
  }

  void add(size_t record, size_t length, uint8_t kind) {
    candidates_.push_back({entry_reference(block_.offset_of(record), block_[record]),
                           static_cast<uint8_t>(length), kind});
  }

  // Answers whether the key is the whole word, in which case it is the only candidate.
  bool add_prefix(size_t record, size_t key_letters) {
    const bool whole_word = !en_letter_at(rest_, key_letters);
    if (whole_word) candidates_.clear();
    add(record, consumed_ + key_letters, match_kind::whole);
    return whole_word;
  }

  bool try_tail_record(size_t record) {
    const en_key key = key_at(record);
    const size_t common = en_common_prefix(key.text(), rest_);
    if (common == key.size() && add_prefix(record, common)) return true;
    if (key.empty()) {
      add_stem_of_path(record);
    } else {
      add_stem_of_key(record, key, common);
    }
    return false;
  }

  // The word is the letters that led here; its stem is those without their ending.
  void add_stem_of_path(size_t record) {
    const size_t last = consumed_ - 1;
    const uint8_t ending = en_fold(text_[last]);
    if (ending == 'f') add(record, last, match_kind::lacks_f);
    if (ending == 'y') add(record, last, match_kind::lacks_y);
    if (ending == 'e' && last > 1) add_stem_before_e(record, last, en_fold(text_[last - 1]) == 'f');
  }

  // `common` letters of the key agree with the text, which must go on after the stem.
  void add_stem_of_key(size_t record, const en_key& key, size_t common) {
    const size_t last = key.size() - 1;
    const bool in_fe = key.back() == 'e' && last > 0 && key[last - 1] == 'f';
    if (common + (in_fe ? 1 : 0) < last || en_leading_letters(rest_, key.size()) <= last) return;

    const size_t length = consumed_ + last;
    if (key.back() == 'f') add(record, length, match_kind::lacks_f);
    if (key.back() == 'y') add(record, length, match_kind::lacks_y);
    if (key.back() == 'e') {
      const bool path_ends_in_f = consumed_ > 1 && en_fold(text_[consumed_ - 1]) == 'f';
      add_stem_before_e(record, length, last == 0 ? path_ends_in_f : in_fe);
    }
  }

  void add_stem_before_e(size_t record, size_t length, bool after_f) {
    add(record, after_f ? length - 1 : length,
        after_f ? match_kind::lacks_fe : match_kind::lacks_e);
  }

  // A record start near the middle of the range, or -1.
  int middle_record(const range& part) const {
    const int middle = (part.first + part.last) / 2;
    for (int at = middle; at >= part.first; --at) {
      if (block_.starts_record(at)) return at;
    }
    const auto next = static_cast<int>(block_.next_record(middle + 1));
    return next <= part.last ? next : -1;
  }

  // A binary search for every key that is a prefix of the text. Where it turns right, shorter
  // prefixes may lie on the left, which is put aside. Each range put aside asks for longer keys
  // than the one below it, so they cannot outnumber the letters of a key.
  void edict_search(range whole) {
    constexpr int step = shortest_record_words;
    bounded_list<range, max_key_letters> aside;
    aside.push_back(whole);
    while (!aside.empty()) {
      range part = aside.back();
      aside.pop_back();
      while (part.first <= part.last) {
        const int record = middle_record(part);
        if (record < 0) break;
        const en_key key = key_at(record);
        const size_t common = en_common_prefix(key.text(), rest_);
        const bool is_prefix = common == key.size();
        if (is_prefix && add_prefix(record, common)) return;
        if (!is_prefix && en_fold(en_byte_at(rest_, common)) < static_cast<uint8_t>(key[common])) {
          part.last = record - step;
          continue;
        }
        if (part.shortest + (is_prefix ? 1 : 0) <= common) {
          aside.push_back({part.first, record - step, part.shortest});
        }
        part.first = record + step;
        part.shortest = common + 1;
      }
    }
  }

  const en_block& block_;
  std::string_view text_;
  size_t consumed_;
  std::string_view rest_;
  edict_candidates& candidates_;
};

// The block of a state has no tail records, so the state's own record is its second word.
uint32_t state_entry(tts_context& ctx, const en_trie& index, uint32_t node) {
  const uint32_t record = en_block_offset(index, node) + sizeof(uint16_t);
  index.stream->seek(record);
  return entry_reference(record, pack_read_u16(ctx, *index.stream));
}

void walk_trie(tts_context& ctx, const en_trie& index, std::string_view text,
               edict_candidates& candidates) {
  uint32_t state = root_state;
  for (size_t length = 1; en_letter_at(text, length - 1); ++length) {
    const uint32_t transition = en_trie_transition(ctx, index, state, text[length - 1]);
    if (transition == no_word) return;
    if ((transition & leads_to_block) != 0) {
      const en_block block(ctx, index, transition);
      block_search(block, text, length, candidates).run();
      return;
    }
    state = next_state.of(transition);
    if (const uint32_t node = en_trie_node(ctx, index, state); node != no_word) {
      candidates.push_back(
          {state_entry(ctx, index, node), static_cast<uint8_t>(length), match_kind::whole});
    }
  }
}

}  // namespace

edict_candidates edict_lookup_word(tts_context& ctx, const edict& dictionary,
                                   std::string_view text) {
  edict_candidates candidates;
  if (!dictionary.is_open()) return candidates;
  text = en_text_before(text, longest_text);
  if (dictionary.entry_data != nullptr) {
    if (const auto key = find_whole_key(ctx, *dictionary.entry_data, text)) {
      candidates.push_back(*key);
    }
  }
  if (candidates.empty() && ctx.ok()) walk_trie(ctx, dictionary.index, text, candidates);
  if (!ctx.ok()) candidates.clear();
  return candidates;
}

}  // namespace tts
