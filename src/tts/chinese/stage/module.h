// The factory of the Chinese text stage. It lives as long as the engine, and keeps the settings
// that its processors work by.
#pragma once

#include <cstdint>

#include "tts/core/pipeline/stage.h"
#include "tts/core/runtime/params.h"
#include "tts/core/runtime/resource_ids.h"

namespace tts {

struct cn_module : stage_factory, module_services {
  const res_id* voice = nullptr;
  bool has_chinese = false;  // what the voice has data for
  bool has_english = false;
  const language_code* language = nullptr;
  uint32_t text_range = 0;
  uint8_t mode = 0;

  uint8_t run_state = 0;
  uint8_t reading_form = 0;
  uint8_t speaking_style = 0;
  uint8_t digit_strategy = 0;
  uint8_t one_reading = 0;  // 0 reads the digit 1 as 幺
  uint8_t english_word_mode = 0;
  bool specified_prosody = false;
  bool regional_rules = false;
  bool prompt_tones = true;
  bool person_text = false;  // a person begins each text
};

// Null, and a failed context, without room.
cn_module* cnm_create_factory(tts_context& ctx, const module_services& services);

// Whether the packs hold what a user mode needs.
bool cnm_mode_is_available(const tts_context& ctx, uint64_t mode);

}  // namespace tts
