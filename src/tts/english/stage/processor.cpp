// The life of a processor.
#include "tts/english/stage/processor.h"

#include <new>

#include "tts/core/runtime/instance.h"

namespace tts {
namespace {

// The only one that has prompts for whole English sentences.
constexpr uint8_t prompt_user_mode = 1;

// Needs the voice packs in `output`, so emit_open_module has to come first.
void open_prompts(tts_context& ctx, en_processor& processor) {
  const pack_table* voice = processor.output.voice_packs;
  prompt_player* player = processor.module->player;
  // Noted here because the choice of prompts depends on it: in a mode other than 1 the sentence
  // prompts stay unopened, while the patterns are opened in either case.
  processor.user_mode = ctx.instance->values.user_mode;
  if (processor.user_mode == prompt_user_mode) {
    prompt_open_list(ctx, processor.sentence_prompts, voice, english_prompt_ids, player);
  }
  prompt_open_patterns(ctx, processor.patterns, voice, player);
}

// Gives things back in the reverse of their opening. A processor that failed halfway ends here
// too, so these closes may meet parts that were never opened.
void enm_destroy_processor(tts_context& ctx, stage& self) {
  auto& processor = static_cast<en_processor&>(self);
  prompt_close(ctx, processor.patterns);
  prompt_close(ctx, processor.sentence_prompts);
  emit_close_module(ctx, processor.output);
  enm_close_resources(ctx, processor.resources);
  arena_delete(ctx, &processor);
}

void enm_reset(tts_context& ctx, stage& self, std::span<std::byte> work_block, uint8_t) {
  auto& processor = static_cast<en_processor&>(self);
  // Cleared before the size test, so that a block too small leaves no pointer into an earlier one:
  // feeding then answers false, and a flush does nothing.
  processor.sentence = nullptr;
  processor.text_length = 0;
  if (work_block.size() < sizeof(en_sentence)) {
    ctx.fail();
    return;
  }
  // Built in place, so the block has to stay valid for as long as the sentence is used. The word
  // mode is copied, and a new setting counts from the next reset.
  processor.sentence = new (work_block.data()) en_sentence;
  processor.sentence->word_mode = processor.module->word_mode;
  ens_clear(*processor.sentence, processor.text);
  ctx.mode = stage_mode::english;
}

// A processor whose reset failed has no sentence.
constexpr stage_ops processor_ops{
    enm_destroy_processor, enm_reset,
    [](tts_context& ctx, stage& self, piece_kind kind, std::string_view text) {
      auto& processor = static_cast<en_processor&>(self);
      return processor.sentence != nullptr && enm_feed_piece(ctx, processor, kind, text);
    },
    [](tts_context& ctx, stage& self) {
      auto& processor = static_cast<en_processor&>(self);
      if (processor.sentence != nullptr) enm_flush(ctx, processor);
    }};

}  // namespace

en_processor* enm_create_processor(tts_context& ctx, en_module& module) {
  auto* processor = arena_new<en_processor>(ctx);
  if (processor == nullptr) return nullptr;
  processor->ops = &processor_ops;
  // Kept as a plain pointer, so the module has to outlive the processor.
  processor->module = &module;
  enm_open_resources(ctx, processor->resources, module.packs);
  // Each later step runs only while the context is ok, since it builds on the ones before; a
  // failure in any of them leads to the one teardown below.
  if (ctx.ok()) {
    emit_open_module(ctx, processor->output, module.packs, module.voice,
                     {&module.run_state, &module.results, &module.reading_form});
  }
  if (ctx.ok()) open_prompts(ctx, *processor);
  if (ctx.ok()) return processor;
  enm_destroy_processor(ctx, *processor);
  return nullptr;
}

}  // namespace tts
