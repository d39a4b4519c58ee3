// Finds where the sentences of the window end, and of what type they are.
#pragma once

#include <cstddef>

#include "tts/core/normalise/token_window.h"

namespace tts {

// Flags sentence ends and commas. Answers the slot of the last token that may be processed before
// the window is looked over again.
size_t tn_split_sentence(tn_window& window);

// Gives every token of an ended sentence that sentence's type. Tokens without a language of their
// own count as written in `text_language`.
void tn_mark_sentence_type(tn_window& window, token_language text_language);

}  // namespace tts
