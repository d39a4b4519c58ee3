// Lets audio through to a sink only while speech output is switched on.
#pragma once

#include "tts/core/runtime/params.h"

namespace tts {

struct speech_gate {
  param_list* params = nullptr;
  bool enabled = true;
};

speech_gate* gate_create(tts_context& ctx, param_list& params);
void gate_free(tts_context& ctx, speech_gate& gate);

// Output is synchronous, so there is never any to wait for.
inline bool gate_is_done(const speech_gate&) { return true; }

}  // namespace tts
