// Gathers text into the word area, and starts a new sentence whenever the present one is full.
#pragma once

#include <string_view>

#include "tts/chinese/stage/processor.h"

namespace tts {

// Text of the kind of the open run extends it; any other ends it first.
void cnm_add_text_run(tts_context& ctx, cn_processor& processor, cn_run_kind kind,
                      std::string_view text);

// A number piece of any kind, read as the digit strategy and the piece's kind say.
void cnm_add_number(tts_context& ctx, cn_processor& processor, piece_kind kind,
                    std::string_view digits);

// Whether the sentence ends in pinyin syllables, which were reported at once and have no text.
bool cnm_ends_in_pinyin(const cn_sentence& sentence);

}  // namespace tts
