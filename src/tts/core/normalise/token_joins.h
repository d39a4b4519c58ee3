// Joins the newest tokens of the window where they form one word, syllable or number.
#pragma once

#include "tts/core/normalise/token_window.h"

namespace tts {

// To be called after every token that is appended, the end token included.
void tn_join_tokens(tn_window& window, bool pinyin_input);

}  // namespace tts
