// Turns a run of Chinese characters into syllables with readings, grouped into words.
#pragma once

#include <cstddef>

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/sentence/sentence.h"

namespace tts {

// The word grammar.
void cnlex_open_word_dict(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs);
void cnlex_close_word_dict(tts_context& ctx, cn_lexicon& lexicon);

// Appends the syllables of the word area's run, for which the area must have room.
void cnlex_word_pass(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area);

// Its steps. The last two work on the words from syllable `first` on.

// Cuts the run into the words of the lowest total cost, and reads each character.
void cnlex_segment_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area);
// Merges words by the word grammar.
void cnlex_build_words(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area,
                       size_t first);
// Reads every word before syllable `end` as a personal name.
void cnlex_fixed_readings(cn_word_area& area, size_t first, size_t end);

// The readings that the current segment's mode calls for, once its words are final.
void cnlex_mode_readings(cn_word_area& area, size_t first);

}  // namespace tts
