// From gathered text to a closed sentence.
#pragma once

#include <cstddef>

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/sentence/sentence.h"

namespace tts {

// Gives the word area's run its syllables, and leaves no run open.
void cnm_end_run(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area);

// Ends the run, and with it a segment of the given mode. The area must have room for one more.
void cnm_end_segment(tts_context& ctx, cn_lexicon& lexicon, cn_word_area& area, uint8_t mode);

// Settles the tags, readings and boundaries of what the word area holds, and commits it. With
// `specified_prosody` only the marks in the text make boundaries. Answers whether it committed:
// not when the area has no syllables, nor after a failure.
bool cnm_analyse_sentence(tts_context& ctx, cn_lexicon& lexicon, cn_sentence& sentence,
                          bool specified_prosody);

}  // namespace tts
