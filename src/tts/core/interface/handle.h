// What the parts of the function interface share.
#pragma once

#include "tts/core/runtime/instance.h"

namespace tts {

inline constexpr res_id instance_type_id("6f1d83c0a95e47b2b4c7e2089d3a51f6");

inline bool is_instance(const tts_instance* handle) {
  return handle != nullptr && pack_id_equal(handle->type, instance_type_id);
}

// A call made outside a run starts afresh, whatever became of the one before.
inline tts_context& enter(tts_instance& instance) {
  if (!instance.busy) instance.context->status = true;
  return *instance.context;
}

inline tts_status status_of(const tts_context& ctx) { return ctx.ok() ? TTS_OK : TTS_ERR_FAILED; }

inline tts_status broadcast(tts_context& ctx, const param_name& name, uint64_t value) {
  param_set(ctx, ctx.instance->params, &name, value);
  return status_of(ctx);
}

// The instance's own listener, the last to be called: keeps its copies of the settings, and reports
// to the notify callback what the caller did not set itself.
void tts_on_param_changed(tts_context& ctx, void* owner, const param_name* name, uint64_t value);

}  // namespace tts
