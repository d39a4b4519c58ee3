// Delivers an analysed sentence to the result sink: an item for each Chinese character or Latin
// word, with a mark wherever a word or a phrase ends between two items.
#pragma once

#include <cstdint>

#include "tts/core/output/unit_access.h"
#include "tts/core/runtime/pack.h"

namespace tts {

struct result_sink;

// The module's own copies of the settings that emitting depends on; they may change during a run.
struct emit_bindings {
  const uint8_t* run_state = nullptr;  // Emitting stops when it turns 0.
  result_sink* const* sink = nullptr;
  const uint8_t* reading_form = nullptr;  // 1: readings and tags are wanted.
};

// A module's link to its voice and to the caller.
struct module_res_set {
  uint16_t first_unit = 0;  // The next emit_sentence covers first_unit + 1 to last_unit.
  uint16_t last_unit = 0;
  pack_table* voice_packs = nullptr;
  pack_stream* streams[5] = {};
  float scale = 2;
  emit_bindings bindings;
  bool suppressed = false;
};

// How far a range has been emitted.
struct emit_state {
  uint8_t last_kind = 0;  // Of the item sent last; 0 before the first.
  uint8_t next_syllable = 0;
  const char* text = nullptr;
};

// A set that failed to open is closed like any other.
void emit_open_module(tts_context& ctx, module_res_set& set, const pack_table* packs,
                      const res_id* voice, const emit_bindings& bindings);
void emit_close_module(tts_context& ctx, module_res_set& set);

void emit_sentence(tts_context& ctx, module_res_set& set, emit_state& state, unit_access& access);

}  // namespace tts
