// The Chinese phrase predictor: raises word boundaries to phrase boundaries where its model, the
// punctuation and the lengths of the phrases call for it. The sentence pass does not run it.
#pragma once

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/sentence/sentence.h"

namespace tts {

void pbrk_open(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs);
void pbrk_close(tts_context& ctx, cn_lexicon& lexicon);

// On an analysed word area. Without a model it does nothing.
void pbrk_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area);

}  // namespace tts
