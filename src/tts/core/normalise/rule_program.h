// Runs the program of a winning rule, which turns the tokens that it covers into pieces.
#pragma once

#include <string_view>

#include "tts/core/normalise/normaliser_state.h"

namespace tts {

// The opcodes are those of the set for the language being read. An instruction that makes no sense
// fails the context; the pieces before it stay sent.
void tn_run_program(tts_context& ctx, text_normaliser& normaliser, std::string_view program);

}  // namespace tts
