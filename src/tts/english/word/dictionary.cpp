// Opens the pronunciation dictionary and decodes its entries.
#include "tts/english/word/dictionary.h"

#include <algorithm>
#include <array>

#include "tts/english/phones.h"
#include "tts/english/word/dictionary_format.h"

namespace tts {
namespace {

using namespace dictionary_format;

// What `decode` learns beyond the word itself. The defaults are also the answer when nothing could
// be read.
struct entry_facts {
  size_t syllables = 0;
  bool by_rule = false;
};

// An absent letter is found at npos, which the minimum turns into `nowhere`. In "yay" the
// primaries are at 0 and 2. Without a primary the second search starts at 256, past the end of the
// pattern, and finds nothing.
size_t decode_stress(std::string_view pattern, edict_word& word) {
  const auto position = [&](char stress, size_t from) {
    return static_cast<uint8_t>(std::min<size_t>(pattern.find(stress, from), edict_word::nowhere));
  };
  word.primary = position(primary, 0);
  word.second_primary = position(primary, word.primary + 1);
  word.secondary = position(secondary, 0);
  return pattern.size();
}

// Answers the position of the rank word.
size_t decode_syllable_list(const en_words& entry, edict_word& word) {
  // The high byte of word 1 is the length and its low byte the first item, so item i is in word 1
  // + i / 2, the even items high. A length of 3 fills words 1 and 2, which puts the rank word at 2
  // + 3 / 2 = 3.
  const size_t length = list_high.of(entry[1]);
  for (size_t i = 1; i <= length; ++i) {
    word.syllable_starts.push_back((i % 2 == 0 ? list_high : list_low).of(entry[1 + i / 2]));
  }
  return 2 + length / 2;
}

entry_facts decode(tts_context& ctx, pack_stream* stream, uint32_t offset, entry_layout layout,
                   bool extended, edict_word& word) {
  // Cleared before anything can fail, so a missing stream or a failed read leaves class 0, rank 0,
  // no phones and no stress.
  word = {};
  if (stream == nullptr) return {};
  std::array<uint16_t, entry_words> words;
  stream->seek(offset);
  if (!pack_read_u16_array(ctx, *stream, words.data(), words.size())) return {};

  const en_words entry{words};
  const size_t rank_word = extended ? decode_syllable_list(entry, word) : 1;
  const uint32_t class_field = layout.word_class.of(entry[0]);
  const bool class_in_rank_word = class_field == layout.word_class.max();
  word.rank = rank.of(entry[rank_word]);
  // In an index entry the field values 0 to 14 mean classes 1 to 15. At 15 the low seven bits of
  // the rank word are added: 15 with 3 there is class 18. Those bits then hold no phone bits, so
  // the phone reader is told 0 instead of 7.
  word.word_class = class_field + (class_in_rank_word ? rank_word_rest.of(entry[rank_word]) : 1);
  word.phones = en_read_phones(entry, rank_word, class_in_rank_word ? 0 : rank_word_rest.width,
                               layout.phone_count.of(entry[0]) + 1, en_phone::s);
  // In a compact entry this bit is the top of the phone count, so the callers that decode one drop
  // `by_rule`.
  return {decode_stress(stress_patterns[stress_pattern.of(entry[0])], word),
          (entry[0] & phones_by_rule) != 0};
}

// Leaves aside whether the phones are the stored ones.
entry_facts decode_any(tts_context& ctx, const edict& dictionary, uint32_t entry,
                       edict_word& word) {
  if ((entry & compact_reference) != 0) {
    edict_decode_entry(ctx, dictionary, entry & ~compact_reference, word);
    return {};
  }
  const uint32_t offset = (entry & long_form_reference) != 0 ? long_form_offset.of(entry) : entry;
  return decode(ctx, dictionary.index.stream, offset, index_entry, dictionary.extended, word);
}

}  // namespace

void edict_open(tts_context& ctx, edict& dictionary, const pack_table* packs) {
  pack_stream* const index = pack_find(ctx, packs, &english_index_id);
  dictionary.index.stream = index;
  if (index == nullptr) return;

  char start[head_tag.size()] = {};
  pack_read_bytes(ctx, *index, start, std::min<uint32_t>(sizeof start, index->size()));
  // `start` is filled with zeros, so a stream shorter than the tag compares unequal and is read as
  // a bare trie from byte 0.
  const bool tagged = std::string_view(start, sizeof start) == head_tag;
  index->seek(version_offset + 1);
  dictionary.extended = tagged && pack_read_u8(ctx, *index) == extended_version;
  en_trie_read_head(ctx, dictionary.index, tagged ? head_size : 0);
  if (ctx.ok()) edict_open_entries(ctx, dictionary, packs);
}

void edict_close(tts_context& ctx, edict& dictionary) {
  edict_close_entries(ctx, dictionary);
  pack_close_stream(ctx, dictionary.index.stream);
  dictionary = {};
}

void edict_open_entries(tts_context& ctx, edict& dictionary, const pack_table* packs) {
  dictionary.entry_data = pack_find(ctx, packs, &english_entry_data_id);
}

void edict_close_entries(tts_context& ctx, edict& dictionary) {
  pack_close_stream(ctx, dictionary.entry_data);
  dictionary.entry_data = nullptr;
}

size_t edict_word_phones(tts_context& ctx, const edict& dictionary, const lts_model& model,
                         uint32_t entry, edict_word& word, std::string_view letters) {
  const entry_facts facts = decode_any(ctx, dictionary, entry, word);
  // Only the phones are replaced. Stress, class, rank and the syllable count still come from the
  // entry.
  if (facts.by_rule) {
    word.phones.clear();
    word.phones.append(lts_letters_to_phones(ctx, model, letters));
  }
  return facts.syllables;
}

size_t edict_decode_entry(tts_context& ctx, const edict& dictionary, uint32_t offset,
                          edict_word& word) {
  return decode(ctx, dictionary.entry_data, offset, compact_entry, false, word).syllables;
}

uint8_t edict_entry_class(tts_context& ctx, const edict& dictionary, uint32_t entry) {
  edict_word word;
  decode_any(ctx, dictionary, entry, word);
  return word.word_class;
}

uint8_t edict_entry_tag(tts_context& ctx, const edict& dictionary, uint32_t entry) {
  edict_word word;
  decode_any(ctx, dictionary, entry, word);
  return word.rank;
}

}  // namespace tts
