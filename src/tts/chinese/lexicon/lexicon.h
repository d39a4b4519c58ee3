// All that the Chinese analysis knows: its open sub-resources, and the settings that choose among
// them. Any stream may be null, and the pass that reads it then does without.
#pragma once

#include <cstdint>

#include "tts/chinese/lexicon/character_table.h"
#include "tts/chinese/lexicon/domain_dictionary.h"
#include "tts/core/runtime/pack.h"
#include "tts/english/latin_run.h"

namespace tts {

// The user modes that have rules of their own.
enum : uint8_t { cn_mode_places = 1, cn_mode_prompts = 3, cn_mode_titles = 4 };

struct cn_word_grammar {
  pack_stream* stream;
  uint16_t root_count;
};

// The polyphone rules for the words of one length.
struct poly_key_section {
  uint16_t count;
  uint32_t keys;
  uint32_t entries;
};

struct poly_rules {
  pack_stream* stream;
  poly_key_section sections[2];
  uint8_t tag_count;
  uint32_t tag_letters;
};

struct cn_word_model {
  pack_stream* stream;
  uint32_t length;  // 0 until it has been read
};

struct cn_lexicon {
  const pack_table* packs;
  uint8_t mode;  // the user mode of the text now coming in
  bool regional_rules;
  bool name_readings;  // every word is a personal name; no setting turns this on
  bool person_text;    // a person begins the text: a contact, not running text

  cn_char_table characters;
  cn_word_grammar grammar;
  pack_stream* pos_model;
  poly_rules polyphones;
  cn_word_model word_model;
  pack_stream* phrase_model;
  pack_stream* phrase_companion;  // open with the model, but never read
  pack_stream* tagger_model;
  enw_reader english;
  pdict fixed_domain;
  pdict domain;

  bool is_mandarin() const { return characters.kind == cn_table_kind::mandarin; }
  bool reads_names() const { return name_readings && is_mandarin(); }

  // Whether the tagger finds the prosodic words, in the place of the word grammar and the grouping.
  bool uses_tagger(uint8_t segment_mode) const {
    return tagger_model != nullptr && segment_mode == cn_mode_places;
  }
};

}  // namespace tts
