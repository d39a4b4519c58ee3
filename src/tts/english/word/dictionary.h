// The English pronunciation dictionary. A lookup gives candidates: entries for the words and stems
// that a text begins with. An entry gives phones, stress, an ambiguity class and a rank.
#pragma once

#include <cstdint>
#include <string_view>

#include "tts/english/bounded_list.h"
#include "tts/english/word/letter_to_sound.h"
#include "tts/english/word/match_kinds.h"
#include "tts/english/word/trie.h"

namespace tts {

struct edict {
  en_trie index;
  pack_stream* entry_data = nullptr;
  bool extended = false;  // Index entries have a syllable list.

  bool is_open() const { return index.stream != nullptr; }
};

struct edict_candidate {
  uint32_t entry;
  uint8_t length;  // How many bytes of the text it covers.
  uint8_t kind;    // One `match_kind`.
};
using edict_candidates = bounded_list<edict_candidate, 16>;

struct edict_word {
  static constexpr uint8_t nowhere = UINT8_MAX;

  en_stored_phones phones;
  // The syllables that have stress.
  uint8_t primary = nowhere;
  uint8_t second_primary = nowhere;
  uint8_t secondary = nowhere;
  uint8_t word_class = 0;
  uint8_t rank = 0;
  bounded_list<uint8_t, 21> syllable_starts;
};

// Without an index the dictionary stays closed, and finds nothing.
void edict_open(tts_context& ctx, edict& dictionary, const pack_table* packs);
void edict_close(tts_context& ctx, edict& dictionary);
void edict_open_entries(tts_context& ctx, edict& dictionary, const pack_table* packs);
void edict_close_entries(tts_context& ctx, edict& dictionary);

// `text` is the rest of a sentence, from the start of a word. No candidates when the context fails.
edict_candidates edict_lookup_word(tts_context& ctx, const edict& dictionary,
                                   std::string_view text);

// Both answer the number of syllables, but that the first answers 0 for a compact entry. An entry
// may leave its phones to the letter trees, which is what `model` and `letters` are for.
size_t edict_word_phones(tts_context& ctx, const edict& dictionary, const lts_model& model,
                         uint32_t entry, edict_word& word, std::string_view letters);
size_t edict_decode_entry(tts_context& ctx, const edict& dictionary, uint32_t offset,
                          edict_word& word);

// The class and the rank of an entry; 0 when the context fails.
uint8_t edict_entry_class(tts_context& ctx, const edict& dictionary, uint32_t entry);
uint8_t edict_entry_tag(tts_context& ctx, const edict& dictionary, uint32_t entry);

// How many of the words that follow the first make a compound with it: 0, 1 or 2.
size_t edict_compound_test(tts_context& ctx, const edict& dictionary, uint32_t first,
                           uint32_t second, uint32_t third);

}  // namespace tts
