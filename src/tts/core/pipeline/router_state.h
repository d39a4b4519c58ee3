// The router's record, shared by its two halves: reading symbols by name, and routing.
#pragma once

#include "tts/core/pipeline/router.h"

namespace tts {

constexpr size_t max_stage_factories = 6;

// Positions in the list of open stages, or no_stage.
struct chosen_stages {
  uint8_t inline_tag = no_stage;
  uint8_t reserved_2 = no_stage;
  uint8_t reserved_4 = no_stage;
  uint8_t punctuation = no_stage;
  uint8_t chinese = no_stage;
  uint8_t english = no_stage;
  uint8_t text_range = no_stage;
};

struct open_stage {
  stage* processor;
  stage_factory* factory;
};

struct piece_router {
  arena_region* region = nullptr;  // Holds the stages, and their work block in all that is left.
  stage_factory* factories[max_stage_factories] = {};
  param_list* params = nullptr;

  open_stage open[max_stage_factories] = {};
  uint8_t open_count = 0;
  chosen_stages chosen;
  uint8_t active = no_stage;
  bool must_resolve = true;
  bool range_opened_stage = false;
  uint32_t range_in_use = 0;
  std::span<std::byte> work_block;
  const stage* block_writer = nullptr;  // the last stage reset that may write the work block

  uint8_t language = language_code::chinese;
  uint32_t text_range = 0;
  uint8_t user_mode = 0;
  bool prosody_marks = false;
  bool read_punctuation = false;
  // "disable L3" as last broadcast. No listener acts on it, so it is only sent when it changes.
  bool l3_disabled = false;
};

}  // namespace tts
