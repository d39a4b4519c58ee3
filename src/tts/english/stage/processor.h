// The English text stage: gathers words in a buffer, and at each flush analyses and emits them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tts/core/output/emitter.h"
#include "tts/core/pipeline/prompt_set.h"
#include "tts/english/sentence/runner.h"
#include "tts/english/stage/module.h"

namespace tts {

inline constexpr size_t en_text_capacity = 191;

struct en_processor : stage {
  en_module* module = nullptr;
  en_sentence* sentence = nullptr;  // in the router's work block; empty between two flushes

  size_t text_length = 0;
  char text[en_text_capacity + 1] = {};  // Boundary rules may look one byte past a word.

  // In the order of their opening.
  en_resources resources;
  module_res_set output;
  prompt_set sentence_prompts;
  prompt_set patterns;

  // The prompts belong to this user mode, and are not played again once it has changed.
  uint8_t user_mode = 0;
  bool prompts_expired = false;
};

// On a failure it gives back whatever it took, and answers null.
en_processor* enm_create_processor(tts_context& ctx, en_module& module);

// Answers whether the piece was taken.
bool enm_feed_piece(tts_context& ctx, en_processor& processor, piece_kind kind,
                    std::string_view text);

// Emits the buffered text, in as many sentences as it takes, and leaves the buffer empty.
void enm_flush(tts_context& ctx, en_processor& processor);

// Closes the sentence, has it played or emitted, and clears it. An empty one stays as it is.
void enm_run_sentence(tts_context& ctx, en_processor& processor);

}  // namespace tts
