// Divides lexical words into prosodic words, the words that the caller is told of, and marks their
// boundaries on the syllables.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/sentence/sentence.h"

namespace tts {

void cnlex_open_word_model(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs,
                           uint8_t mode);
void cnlex_close_word_model(tts_context& ctx, cn_lexicon& lexicon);
void cnlex_select_model(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs,
                        uint8_t mode);

// Both work on the current segment, which begins at syllable `first`.

// Cuts words where their structure codes say, and into no more than four syllables. Without the
// prosodic-word model, words stay whole.
void cnlex_group_words(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area, size_t first);
// Sets the level before each syllable from the word codes.
void cnlex_mark_syllables(cn_word_area& area, size_t first);

// Joins neighbouring words of one character each, unless both are frequent. No pass uses it.
void cnlex_merge_syllables(cn_word_area& area);
uint16_t cnlex_pair_search(uint16_t character);

}  // namespace tts
