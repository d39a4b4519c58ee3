// Settles the part of speech of each lexical word.
#pragma once

#include <cstddef>

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/sentence/sentence.h"

namespace tts {

// The model is optional: without it only the words' own tag costs count.
void cnlex_open_candidates(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs);
void cnlex_close_candidates(tts_context& ctx, cn_lexicon& lexicon);

// Works on the current segment, which begins at syllable `first`.
void cnlex_choose_pos(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area,
                      size_t first);

}  // namespace tts
