// Replaces the ambiguity class of each word of an English sentence by one tag.
//
// The model is a cube of bytes: the cost of a tag after two others, at
// (before last * 34 + last) * 34 + tag. Without it all tags cost the same.
#pragma once

#include "tts/core/runtime/pack.h"
#include "tts/english/sentence/sentence.h"

namespace tts {

inline pack_stream* ena_open_pos_model(tts_context& ctx, const pack_table* packs) {
  return pack_find(ctx, packs, &english_pos_model_id);
}

inline void ena_close_pos_model(tts_context& ctx, pack_stream* model) {
  pack_close_stream(ctx, model);
}

// When the context fails, the words that are not yet decided keep their classes.
void ena_tag_pos(tts_context& ctx, pack_stream* model, en_sentence& sentence);

}  // namespace tts
