// Listens to the settings, and tells the router which text the stage can serve.
#include "tts/english/stage/module.h"

#include "tts/english/stage/processor.h"

namespace tts {
namespace {

// More than the Chinese stage bids for English text.
constexpr uint32_t english_score = 3;

// In the high half of a text range.
constexpr uint32_t english_range = 17;

// A yes means just that the packs hold the index; nothing is opened or kept for the processors.
bool enm_probe_dictionary(tts_context& ctx, const pack_table* packs) {
  return pack_holds(ctx, packs, &english_index_id);
}

// Settings are recognised by the address of their name, not by its text, so an equal copy of a
// name would be ignored. Both voice names write the same field, and the later one wins.
void enm_on_param(tts_context&, void* owner, const param_name* name, uint64_t value) {
  auto& module = *static_cast<en_module*>(owner);
  if (name == &param::voice || name == &param::english_voice) {
    module.voice = param_to_pointer<const res_id>(value);
  } else if (name == &param::internal_language) {
    module.language = param_to_pointer<const language_code>(value);
  } else if (name == &param::run_state) {
    module.run_state = static_cast<uint8_t>(value);
  } else if (name == &param::reading_form) {
    module.reading_form = static_cast<uint8_t>(value);
  } else if (name == &param::english_word_mode) {
    module.word_mode = static_cast<uint8_t>(value);
  } else if (name == &param::prosody_marks) {
    module.specified_prosody = value != 0;
  } else if (name == &param::prompt_tones) {
    module.prompt_tones = static_cast<uint32_t>(value) != 0;
  }
}

uint32_t enm_query(tts_context& ctx, stage_factory& self, request_kind request, uint32_t value) {
  const auto& module = static_cast<en_module&>(self);
  const bool wants_text = request == request_kind::english && module.has_dictionary &&
                          module.language != nullptr && module.language->english_switch == 1;
  // The kind of a range lies in the upper 16 bits: 17 there covers 0x110000 to 0x11FFFF. This
  // request needs neither the dictionary nor the language switch.
  const bool wants_range = request == request_kind::text_range && value >> 16 == english_range;
  if (!wants_text && !wants_range) return 0;
  // Looked up afresh at each query, so a change of voice counts at once. A voice without the
  // English data makes the bid 0, even when the text or range fits.
  const nested_packs voice(ctx, module.packs, module.voice);
  return pack_holds(ctx, voice.get(), &english_voice_data_id) ? english_score : 0;
}

void enm_free_factory(tts_context& ctx, stage_factory& self) {
  auto& module = static_cast<en_module&>(self);
  // The listener has the module as its owner, so it has to go first; a setting that came later
  // would be written into freed memory.
  param_remove_listener(ctx, *module.params);
  arena_delete(ctx, &module);
}

constexpr stage_factory_ops factory_ops{
    enm_free_factory, enm_query, [](tts_context& ctx, stage_factory& self, uint8_t) -> stage* {
      return enm_create_processor(ctx, static_cast<en_module&>(self));
    }};

}  // namespace

en_module* enm_create_factory(tts_context& ctx, const module_services& services) {
  auto* module = arena_new<en_module>(ctx);
  if (module == nullptr) return nullptr;
  // Probes the packs of `services`, as the module has no packs of its own until the assignment
  // further down.
  module->has_dictionary = enm_probe_dictionary(ctx, services.packs);
  if (!ctx.ok() || param_add_listener(ctx, *services.params, enm_on_param, module) == nullptr) {
    arena_delete(ctx, module);
    return nullptr;
  }
  module->ops = &factory_ops;
  // Assigns just the services base, so the settings in the module stay as they are.
  static_cast<module_services&>(*module) = services;
  return module;
}

}  // namespace tts
