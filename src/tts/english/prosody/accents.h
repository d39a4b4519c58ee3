// Predicts which syllables of an English sentence are accented, by the votes of a forest of trees,
// and how its phrases end. The stage keeps the resources open, but nothing it emits shows either.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tts/english/sentence/sentence.h"
#include "tts/english/word/decision_tree.h"

namespace tts {

struct en_accent_model {
  pack_stream* forest = nullptr;
  lts_tree companion;  // Never walked.
};

// What the trees may ask about a syllable.
enum class en_accent_feature : uint8_t {
  tag,
  tag_group,
  tag_before_last,
  last_tag,
  next_tag,
  stress,  // 1 primary, 2 secondary, else 0
  last_stress,
  next_stress,
  level_before,
  level_after,
  vowel,
  position_in_word,
  syllables_in_word,
  syllables_from_phrase_start,
  syllables_to_phrase_end,
  syllables_in_phrase,
  words_in_phrase,
  stressed_before,
  stressed_after,
  phrases_in_pause_unit,
  phrase_index_in_pause_unit,
  phrases_in_sentence,
  phrase_index_in_sentence,
  syllables_in_sentence,
  words_in_sentence,
  count,
};

void ena_open_accent_forest(tts_context& ctx, en_accent_model& model, const pack_table* packs);
void ena_close_accent_forest(tts_context& ctx, en_accent_model& model);

// Sets the marks and the phrase-end classes of a closed, tagged sentence.
void ena_predict_accents(tts_context& ctx, const en_accent_model& model, en_sentence& sentence);

}  // namespace tts
