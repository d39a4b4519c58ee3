/*
 * Passes audio calls on to the sink or drops them, according to a switch that follows the
 * output_speech parameter. The switch is set by a listener that holds a pointer to the gate, so
 * gate_free removes the listener before it deletes the gate.
 */
#include "tts/core/output/gate.h"

#include "tts/core/audio/audio_sink.h"
#include "tts/core/runtime/instance.h"

namespace tts {
namespace {

void gate_on_param_changed(tts_context&, void* owner, const param_name* name, uint64_t value) {
  // Names are compared by address, so only param::output_speech itself is recognised, not a copy
  // of it.
  if (name == &param::output_speech) static_cast<speech_gate*>(owner)->enabled = value != 0;
}

}  // namespace

speech_gate* gate_create(tts_context& ctx, param_list& params) {
  auto* gate = arena_new<speech_gate>(ctx);
  if (gate == nullptr) return nullptr;
  gate->params = &params;
  param_add_listener(ctx, params, gate_on_param_changed, gate);
  return gate;
}

void gate_free(tts_context& ctx, speech_gate& gate) {
  param_remove_listener(ctx, *gate.params);
  arena_delete(ctx, &gate);
}

void gate_set_format(tts_context& ctx, const speech_gate& gate, audio_sink& sink, uint16_t format) {
  ctx.instance->pending_output = 0;
  if (gate.enabled) audio_set_format(ctx, sink, format);
}

void gate_write(tts_context& ctx, const speech_gate& gate, audio_sink& sink,
                std::span<int16_t> samples) {
  // Must stay outside the test, so that a closed gate leaves no output pending.
  ctx.instance->pending_output = 0;
  if (gate.enabled) audio_write(ctx, sink, samples);
}

void gate_silence(tts_context& ctx, const speech_gate& gate, audio_sink& sink,
                  uint32_t milliseconds) {
  if (gate.enabled) audio_write_silence(ctx, sink, milliseconds);
}

}  // namespace tts
