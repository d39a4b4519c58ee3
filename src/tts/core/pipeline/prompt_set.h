// A list of a voice's recorded prompts, as either language module keeps it open.
#pragma once

#include "tts/core/pipeline/stage.h"
#include "tts/core/runtime/pack.h"

namespace tts {

struct prompt_set {
  pack_stream* index = nullptr;  // which text has which prompt
  pack_stream* data = nullptr;
  prompt_list* player = nullptr;  // null unless the engine was given a prompt player
};

// `packs` are the voice's. Of the pairs of pattern resources, the first that it has is opened.
void prompt_open_list(tts_context& ctx, prompt_set& set, const pack_table* packs,
                      const prompt_ids& ids, prompt_player* player);
void prompt_open_patterns(tts_context& ctx, prompt_set& set, const pack_table* packs,
                          prompt_player* player);

// A set that failed to open is closed like any other.
void prompt_close(tts_context& ctx, const prompt_set& set);

}  // namespace tts
