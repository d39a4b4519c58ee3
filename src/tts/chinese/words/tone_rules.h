// The tones that Mandarin syllables take from their neighbours.
#pragma once

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/sentence/sentence.h"

namespace tts {

// Runs over the whole word area, once its words and levels are final. Fixed readings keep their
// tone.
void cnlex_tone_rules(tts_context& ctx, const cn_lexicon& lexicon, cn_word_area& area);

}  // namespace tts
