// The factory of the English text stage. It lives as long as the engine, and keeps the settings
// that its processors work by.
#pragma once

#include <cstdint>

#include "tts/core/pipeline/stage.h"
#include "tts/core/runtime/params.h"
#include "tts/core/runtime/resource_ids.h"

namespace tts {

struct en_module : stage_factory, module_services {
  bool has_dictionary = false;
  const res_id* voice = nullptr;
  const language_code* language = nullptr;

  uint8_t run_state = 0;
  uint8_t reading_form = 0;
  uint8_t word_mode = 0;
  bool specified_prosody = false;
  bool prompt_tones = true;
};

// Null when the context fails.
en_module* enm_create_factory(tts_context& ctx, const module_services& services);

}  // namespace tts
