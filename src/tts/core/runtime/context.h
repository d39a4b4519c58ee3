// The context that every engine routine takes first: the arena, and the way failures travel.
//
// A routine that fails calls fail() and returns. Its callers test ok() after each step that can
// fail, give back what they hold and return too, until the function interface reports the failure.
// Nothing but the next interface call makes the context sound again, so several reads in a row need
// only one test behind them: a failed read answers 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>

#include "tts/core/runtime/arena.h"

namespace tts {

struct tts_instance;

// Which text stage was reset last.
enum class stage_mode : uint8_t { none = 0, chinese = 1, english = 2, pause = 4 };

struct tts_context {
  arena_header* arena = nullptr;
  tts_instance* instance = nullptr;
  bool status = true;
  bool out_of_room = false;  // Why it failed: tts_create has a code of its own for this.
  stage_mode mode = stage_mode::none;

  bool ok() const { return status; }
  void fail() { status = false; }
  void fail_for_room() {
    fail();
    out_of_room = true;
  }
};

// A value-initialised record from the persistent end; null, and a failed context, without room.
template <typename T>
T* arena_new(tts_context& ctx) {
  static_assert(alignof(T) <= arena_alignment);
  void* block = arena_alloc(*ctx.arena, sizeof(T));
  if (block != nullptr) return new (block) T{};
  ctx.fail_for_room();
  return nullptr;
}

// Null is allowed.
template <typename T>
void arena_delete(tts_context& ctx, T* record) {
  if (record != nullptr) arena_free(*ctx.arena, record, sizeof(T));
}

// An array from the scratch end for the length of a scope, default-initialised: plain numbers are
// not cleared. Without room it is false and empty, and the context has failed.
template <typename T>
class scratch_array : public std::span<T> {
 public:
  scratch_array(tts_context& ctx, size_t count) : arena_(*ctx.arena) {
    static_assert(alignof(T) <= arena_alignment);
    if (count > arena_span(arena_) / sizeof(T)) {
      ctx.fail_for_room();
      return;
    }
    T* first = static_cast<T*>(arena_alloc_scratch(arena_, count * sizeof(T)));
    for (size_t i = 0; i < count; ++i) new (first + i) T;
    std::span<T>::operator=({first, count});
  }
  ~scratch_array() { arena_free_scratch(arena_, this->data(), this->size_bytes()); }
  scratch_array(const scratch_array&) = delete;
  scratch_array& operator=(const scratch_array&) = delete;

  explicit operator bool() const { return this->data() != nullptr; }

 private:
  arena_header& arena_;
};

}  // namespace tts
