// Recorded prompts that a voice may have for whole sentences. They are played only when the engine
// was given a prompt player.
#pragma once

#include "tts/chinese/sentence/sentence.h"
#include "tts/chinese/stage/module.h"
#include "tts/core/runtime/pack.h"

namespace tts {

struct cn_prompt_set {
  pack_stream* index = nullptr;  // which text has which prompt
  pack_stream* data = nullptr;
  prompt_list* player = nullptr;
};

struct cn_prompts {
  pack_table* voice_packs = nullptr;
  cn_prompt_set syllables;
  cn_prompt_set sentences;
  cn_prompt_set patterns;
};

// Prompts that failed to open are closed like any others.
void cnm_open_prompts(tts_context& ctx, cn_prompts& prompts, const cn_module& module);
void cnm_close_prompts(tts_context& ctx, cn_prompts& prompts);

// Reports and plays a closed sentence for which there is a prompt, and answers whether there was.
bool cnm_match_sentence_prompt(tts_context& ctx, const cn_prompts& prompts, const cn_module& module,
                               const cn_sentence& sentence);

}  // namespace tts
