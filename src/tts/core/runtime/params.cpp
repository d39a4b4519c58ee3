/*
 * Keeps listeners in a linked list from the arena, newest in front, and passes each setting along
 * it until the context fails.
 */
#include "tts/core/runtime/params.h"

namespace tts {

param_listener* param_add_listener(tts_context& ctx, param_list& list, param_callback callback,
                                   void* owner) {
  auto* listener = arena_new<param_listener>(ctx);
  if (listener == nullptr) return nullptr;
  *listener = {callback, owner, list.front};
  return list.front = listener;
}

void param_remove_listener(tts_context& ctx, param_list& list) {
  // The list must not be empty, as its front is followed without a test.
  param_listener* listener = list.front;
  list.front = listener->next;
  arena_delete(ctx, listener);
}

void param_set(tts_context& ctx, param_list& list, const param_name* name, uint64_t value) {
  for (param_listener* listener = list.front; listener != nullptr; listener = listener->next) {
    // A listener that a callback adds goes in front, and so misses this value.
    listener->callback(ctx, listener->owner, name, value);
    if (!ctx.ok()) return;
  }
}

}  // namespace tts
