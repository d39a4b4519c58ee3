// Reads the input, as GBK, into the token window.
#pragma once

#include "tts/core/normalise/normaliser_state.h"

namespace tts {

// Returns when the window is full or holds the end token; does nothing after that.
void tn_scan_input(tts_context& ctx, text_normaliser& normaliser);

}  // namespace tts
