// Decides, for a text in no fixed language, which of its tokens are Chinese and which English.
#pragma once

#include "tts/core/normalise/token_window.h"

namespace tts {

// Gives a language to every token from the window's unmarked slot on; a window that is English as
// a whole is marked from its current token. A run that may go on beyond the window gets a
// provisional language, and is marked again at the next call.
void tn_mark_languages(tn_window& window);

}  // namespace tts
