// Recorded prompts that a voice may have for whole sentences. They are played only when the engine
// was given a prompt player.
#pragma once

#include "tts/chinese/sentence/sentence.h"
#include "tts/chinese/stage/module.h"
#include "tts/core/pipeline/prompt_set.h"

namespace tts {

struct cn_prompts {
  pack_table* voice_packs = nullptr;
  prompt_set syllables;
  prompt_set sentences;
  prompt_set patterns;
};

// Prompts that failed to open are closed like any others.
void cnm_open_prompts(tts_context& ctx, cn_prompts& prompts, const cn_module& module);
void cnm_close_prompts(tts_context& ctx, cn_prompts& prompts);

// Reports and plays a closed sentence for which there is a prompt, and answers whether there was.
bool cnm_match_sentence_prompt(tts_context& ctx, const cn_prompts& prompts, const cn_module& module,
                               const cn_sentence& sentence);

}  // namespace tts
