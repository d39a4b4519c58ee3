// The Chinese text stage: gathers pieces into a sentence, analyses it and has it emitted.
#pragma once

#include <string_view>

#include "tts/chinese/lexicon/lexicon.h"
#include "tts/chinese/sentence/sentence.h"
#include "tts/chinese/stage/module.h"
#include "tts/chinese/stage/prompts.h"
#include "tts/core/output/emitter.h"

namespace tts {

struct cn_processor : stage {
  cn_module* module = nullptr;
  cn_sentence* sentence = nullptr;  // in the router's work block, from a reset to the next flush
  // Where a flush last left an empty sentence, until the next piece is fed; else null.
  const void* empty_sentence = nullptr;

  // In the order of their opening.
  cn_lexicon lexicon{};
  module_res_set output;
  cn_prompts prompts;
};

// On a failure it gives back whatever it took, and answers null.
cn_processor* cnm_create_processor(tts_context& ctx, cn_module& module);

// Answers whether the piece was taken.
bool cnm_feed_piece(tts_context& ctx, cn_processor& processor, piece_kind kind,
                    std::string_view text);

// Analyses and emits what has been gathered, and leaves the sentence empty.
void cnm_run_sentence(tts_context& ctx, cn_processor& processor);

}  // namespace tts
