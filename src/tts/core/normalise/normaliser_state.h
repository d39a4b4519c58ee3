// The normaliser's record, as the files of this folder share it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "tts/core/input/codec_manager.h"
#include "tts/core/normalise/token_window.h"
#include "tts/core/output/gate.h"
#include "tts/core/pipeline/router.h"
#include "tts/core/runtime/pack.h"
#include "tts/core/runtime/params.h"

namespace tts {

struct text_normaliser {
  const pack_table* packs = nullptr;
  codec_manager* codecs = nullptr;
  piece_router* router = nullptr;
  speech_gate* gate = nullptr;
  param_list* params = nullptr;

  // Copies of the settings.
  std::atomic<bool> running = false;  // The thread that consumes audio may stop a run.
  const language_code* language = &language_codes[0];
  const language_code* internal_language = &language_codes[1];
  // What the last broadcast of the internal language said, null before the first. Every listener
  // only keeps a copy of it, so saying the same again would change nothing.
  const language_code* heard_language = nullptr;
  uint32_t voice_mask = 0;
  uint32_t text_range = 0;
  uint8_t digit_strategy = 0;
  bool zero_as_letter = false;
  bool pinyin_input = false;

  uint8_t user_mode = 0;  // The one that chinese_rules belongs to.
  pack_stream chinese_rules;
  pack_stream english_rules;

  // What one rule leaves for the next.
  uint8_t rule_state = 0;
  std::string_view chosen_word;

  tn_window window;
};

inline bool reads_chinese(const text_normaliser& normaliser) {
  return normaliser.internal_language->language == language_code::chinese;
}

inline bool reads_english(const text_normaliser& normaliser) {
  return normaliser.internal_language->language == language_code::english;
}

// Sends nothing once the context has failed.
inline void tn_send(tts_context& ctx, text_normaliser& normaliser, piece_kind kind,
                    std::string_view text) {
  if (ctx.ok()) router_feed(ctx, *normaliser.router, kind, text);
}

}  // namespace tts
