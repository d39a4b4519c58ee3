// Lets audio through to a sink only while speech output is switched on.
#pragma once

#include <cstdint>
#include <span>

#include "tts/core/runtime/params.h"

namespace tts {

struct audio_sink;

struct speech_gate {
  param_list* params = nullptr;
  bool enabled = true;
};

speech_gate* gate_create(tts_context& ctx, param_list& params);
void gate_free(tts_context& ctx, speech_gate& gate);

// Output is synchronous, so there is never any to push on or to wait for.
inline void gate_nop(const speech_gate&) {}
inline bool gate_is_done(const speech_gate&) { return true; }

// The first two also settle the instance's pending output, whether the gate is open or not.
void gate_set_format(tts_context& ctx, const speech_gate& gate, audio_sink& sink, uint16_t format);
void gate_write(tts_context& ctx, const speech_gate& gate, audio_sink& sink,
                std::span<int16_t> samples);
void gate_silence(tts_context& ctx, const speech_gate& gate, audio_sink& sink,
                  uint32_t milliseconds);

// Silence again: the sink has no use for the two further values.
inline void gate_forward4(tts_context& ctx, const speech_gate& gate, audio_sink& sink,
                          uint32_t milliseconds, uint64_t, uint64_t) {
  gate_silence(ctx, gate, sink, milliseconds);
}

inline void gate_set_param(tts_context& ctx, param_list& params, const param_name* name,
                           uint32_t value) {
  param_set(ctx, params, name, value);
}

}  // namespace tts
