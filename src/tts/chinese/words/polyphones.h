// Chooses among the readings of words of one or two characters by the words around them.
#pragma once

#include <cstddef>

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/sentence/sentence.h"

namespace tts {

// Opens the rules that go with the lexicon's character table.
void poly_open_rules(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs);
void poly_close_rules(tts_context& ctx, cn_lexicon& lexicon);

// Works on the current segment, which begins at syllable `first`.
void poly_choose_reading(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area,
                         size_t first);

}  // namespace tts
