// The life of a processor, and the pass that ends each of its sentences.
#include "tts/chinese/stage/processor.h"

#include <new>
#include <utility>

#include "tts/chinese/prosody/pattern_pass.h"
#include "tts/chinese/prosody/phrase_pass.h"
#include "tts/chinese/prosody/tagger.h"
#include "tts/chinese/sentence/analysis.h"
#include "tts/chinese/sentence/commit.h"
#include "tts/chinese/sentence/unit_access.h"
#include "tts/chinese/words/part_of_speech.h"
#include "tts/chinese/words/polyphones.h"
#include "tts/chinese/words/prosodic_words.h"
#include "tts/chinese/words/word_pass.h"
#include "tts/core/runtime/instance.h"
#include "tts/core/runtime/voice_packs.h"

namespace tts {
namespace {

// Opens the resources in a fixed order and stops at the first failure. What is already open is
// left for cnm_destroy_processor to close, so a resource added here needs its counterpart in
// cnm_close_resources.
void cnm_open_resources(tts_context& ctx, cn_lexicon& lexicon, const pack_table& packs,
                        const res_id* voice, uint8_t mode) {
  lexicon.packs = &packs;
  lexicon.mode = mode;
  lexicon.fixed_domain.fixed = ctx.instance->has_fixed_dictionary;
  cnlex_open_char_table(ctx, lexicon.characters, packs, voice);
  if (ctx.ok()) cnlex_open_word_dict(ctx, lexicon, packs);
  if (ctx.ok()) ewl_open(ctx, lexicon.english.word_list, &packs);
  if (ctx.ok()) enw_open_letter_rules(ctx, lexicon.english, &packs);
  if (ctx.ok()) cnlex_open_candidates(ctx, lexicon, packs);
  if (ctx.ok()) poly_open_rules(ctx, lexicon, packs);
  if (ctx.ok()) cnlex_open_word_model(ctx, lexicon, packs, mode);
  if (ctx.ok()) pbrk_open(ctx, lexicon, packs);
  if (ctx.ok()) ctag_open_model(ctx, lexicon, packs, mode);
  if (ctx.ok()) edict_open(ctx, lexicon.english.dictionary, &packs);
  if (ctx.ok()) lts_open(ctx, lexicon.english.letter_to_sound, &packs);
  // The fixed dictionary is opened just for an instance that has one, yet it is closed in every
  // case.
  if (ctx.ok() && lexicon.fixed_domain.fixed) pdict_open(ctx, lexicon.fixed_domain, packs, mode);
  if (ctx.ok()) pdict_open(ctx, lexicon.domain, packs, mode);
}

// What was never opened is closed without effect.
void cnm_close_resources(tts_context& ctx, cn_lexicon& lexicon) {
  // The order is the exact reverse of the opening, so nothing is closed while something opened
  // after it is still open.
  pdict_close(ctx, lexicon.domain);
  pdict_close(ctx, lexicon.fixed_domain);
  lts_close(ctx, lexicon.english.letter_to_sound);
  edict_close(ctx, lexicon.english.dictionary);
  ctag_close_model(ctx, lexicon);
  pbrk_close(ctx, lexicon);
  cnlex_close_word_model(ctx, lexicon);
  poly_close_rules(ctx, lexicon);
  cnlex_close_candidates(ctx, lexicon);
  enw_close_letter_rules(ctx, lexicon.english);
  ewl_close(ctx, lexicon.english.word_list);
  cnlex_close_word_dict(ctx, lexicon);
  cnlex_close_char_table(ctx, lexicon.characters);
}

void open_output(tts_context& ctx, cn_processor& processor) {
  const cn_module& module = *processor.module;
  // No verdict hangs on the tag, but a voice whose front end cannot be read is refused here.
  pack_voice_check_tag(ctx, module.packs, module.voice);
  const bool suppressed = ctx.ok() && pack_is_paraflt_voice(ctx, module.packs, module.voice);
  if (!ctx.ok()) return;
  emit_open_module(ctx, processor.output, module.packs, module.voice,
                   {&module.run_state, &module.results, &module.reading_form});
  // Stored after the open, so that nothing emit_open_module writes to the output can replace it.
  processor.output.suppressed = suppressed;
}

// Also serves cnm_create_processor when an opening fails halfway, so each close here has to cope
// with a part that was never opened.
void cnm_destroy_processor(tts_context& ctx, stage& self) {
  auto& processor = static_cast<cn_processor&>(self);
  cnm_close_prompts(ctx, processor.prompts);
  emit_close_module(ctx, processor.output);
  cnm_close_resources(ctx, processor.lexicon);
  arena_delete(ctx, &processor);
}

void cnm_reset(tts_context& ctx, stage& self, std::span<std::byte> work_block, uint8_t) {
  auto& processor = static_cast<cn_processor&>(self);
  // Cleared before the size check, so that a failed reset leaves null, which the feed and flush
  // operations test, and not a pointer into an earlier block.
  processor.sentence = nullptr;
  if (work_block.size() < sizeof(cn_sentence)) {
    ctx.fail();
    return;
  }
  // A sentence that a flush emptied needs no clearing when nothing else has used the block since.
  if (self.work_block_kept && processor.empty_sentence == work_block.data()) {
    processor.sentence =
        std::launder(static_cast<cn_sentence*>(static_cast<void*>(work_block.data())));
  } else {
    processor.sentence = new (work_block.data()) cn_sentence;
    cnm_clear_sentence(*processor.sentence);
  }
  processor.empty_sentence = nullptr;
  processor.sentence->saved_level = cn_level_edge;
  processor.sentence->number_added = false;
  // These two are copied at the reset, so a setting changed while a sentence is being gathered
  // takes effect from the next reset.
  processor.lexicon.regional_rules = processor.module->regional_rules;
  processor.lexicon.person_text = processor.module->person_text;
  ctx.mode = stage_mode::chinese;
}

// A processor whose reset failed has no sentence.
constexpr stage_ops processor_ops{
    cnm_destroy_processor, cnm_reset,
    [](tts_context& ctx, stage& self, piece_kind kind, std::string_view text) {
      auto& processor = static_cast<cn_processor&>(self);
      const bool taken =
          processor.sentence != nullptr && cnm_feed_piece(ctx, processor, kind, text);
      processor.empty_sentence = nullptr;  // even where the piece ended a sentence on its way
      return taken;
    },
    [](tts_context& ctx, stage& self) {
      auto& processor = static_cast<cn_processor&>(self);
      if (processor.sentence != nullptr) cnm_run_sentence(ctx, processor);
    }};

void emit(tts_context& ctx, cn_processor& processor) {
  cn_sentence& sentence = *processor.sentence;
  cnm_mark_mixed_units(sentence);
  unit_access access = cnm_unit_access(sentence, processor.module->voice);
  ctx.mode = stage_mode::chinese;
  // True from the pattern pass means that nothing is left for the emitter, so the sentence ends
  // here just as it does after a failure.
  if (ppat_run_chinese(ctx, processor, access) || !ctx.ok()) return;
  processor.output.first_unit = access.first_unit(&sentence);
  processor.output.last_unit = access.last_unit(&sentence);
  emit_state state;
  emit_sentence(ctx, processor.output, state, access);
}

}  // namespace

// The operations and the module are set before anything can fail. From then on a failure at any
// step goes through cnm_destroy_processor, and the caller gets either a fully opened processor or
// null.
cn_processor* cnm_create_processor(tts_context& ctx, cn_module& module) {
  auto* processor = arena_new<cn_processor>(ctx);
  if (processor == nullptr) return nullptr;
  processor->ops = &processor_ops;
  processor->module = &module;
  cnm_open_resources(ctx, processor->lexicon, *module.packs, module.voice, module.mode);
  if (ctx.ok()) open_output(ctx, *processor);
  if (ctx.ok()) cnm_open_prompts(ctx, processor->prompts, module);
  if (ctx.ok()) return processor;
  cnm_destroy_processor(ctx, *processor);
  return nullptr;
}

// Runs a sentence from analysis to output and empties it for the next one. It is called by the
// flush and also in the middle of a piece, whenever the text or number code needs a new sentence.
// An empty sentence returns at once and changes nothing.
void cnm_run_sentence(tts_context& ctx, cn_processor& processor) {
  cn_sentence& sentence = *processor.sentence;
  if (cnm_is_empty(sentence)) return;
  const bool committed =
      cnm_analyse_sentence(ctx, processor.lexicon, sentence, processor.module->specified_prosody);
  // The sentence is neither cleared nor marked as empty here, so the next reset builds a new one.
  if (!ctx.ok()) return;

  cnm_close_sentence(sentence);
  sentence.table_kind = processor.lexicon.characters.kind;
  // The saved level goes to the first real syllable and is used up by the exchange: the next
  // sentence starts from cn_level_edge unless another level is saved in between. The line below
  // marks the entry just after the last syllable. With a margin of 2 and three syllables the count
  // is 7, so these are entries 2 and 5.
  sentence.syllables[cn_margin].level = std::exchange(sentence.saved_level, cn_level_edge);
  sentence.syllables[sentence.syllable_count - cn_margin].level = cn_level_edge;
  // With emission off the sentence is still analysed and cleared. A matching prompt replaces the
  // emitter for the whole sentence, and a failure during the match skips it too.
  if (ctx.instance->emit_enabled &&
      !cnm_match_sentence_prompt(ctx, processor.prompts, *processor.module, sentence) && ctx.ok()) {
    emit(ctx, processor);
  }
  // The emitter only reads the sentence, so after a commit the word area is as that left it.
  if (committed) {
    cnm_clear_committed_sentence(sentence);
  } else {
    cnm_clear_sentence(sentence);
  }
  // Lets the next reset skip the clearing if the router hands back the same block untouched.
  processor.empty_sentence = &sentence;
}

}  // namespace tts
