// Listens to the settings, and tells the router which text the stage can serve.
#include "tts/chinese/stage/module.h"

#include "tts/chinese/stage/processor.h"
#include "tts/core/runtime/instance.h"
#include "tts/core/runtime/voice_packs.h"

namespace tts {
namespace {

// The English stage outbids the second of these.
constexpr uint32_t chinese_score = 3;
constexpr uint32_t english_score = 1;

// In the high half of a text range.
constexpr uint32_t chinese_range = 1;
constexpr uint32_t english_range = 17;

// One row ties a parameter to the module field that holds it. A new plain setting needs just a row
// in one of the two tables below, since cnm_on_param walks them without knowing the fields.
template <typename T>
struct setting {
  const param_name* name;
  T cn_module::*field;
};

constexpr setting<uint8_t> byte_settings[] = {
    {&param::run_state, &cn_module::run_state},
    {&param::reading_form, &cn_module::reading_form},
    {&param::speaking_style, &cn_module::speaking_style},
    {&param::digit_strategy, &cn_module::digit_strategy},
    {&param::chinese_one_reading, &cn_module::one_reading},
    {&param::english_word_mode, &cn_module::english_word_mode}};

constexpr setting<bool> switches[] = {{&param::prosody_marks, &cn_module::specified_prosody},
                                      {&param::taiwan_rules, &cn_module::regional_rules},
                                      {&param::prompt_tones, &cn_module::prompt_tones},
                                      {&param::person_text, &cn_module::person_text}};

// A voice with English data also counts as having Chinese, so has_english never stands without
// has_chinese after both lookups have run. A voice with just the English kind therefore sets both
// flags.
void select_voice(tts_context& ctx, cn_module& module, const res_id* voice) {
  module.voice = voice;
  const bool chinese = pack_voice_has_kind(ctx, module.packs, voice_kind_chinese, voice);
  if (!ctx.ok()) return;
  module.has_english = pack_voice_has_kind(ctx, module.packs, voice_kind_english, voice);
  module.has_chinese = chinese || module.has_english;
}

// Parameters are told apart by the address of their name, not by its text. The tables are tried
// first, then the settings that need more than a plain store; a name that matches nothing is
// ignored.
void cnm_on_param(tts_context& ctx, void* owner, const param_name* name, uint64_t value) {
  auto& module = *static_cast<cn_module*>(owner);
  for (const auto& row : byte_settings) {
    if (row.name == name) module.*row.field = static_cast<uint8_t>(value);
  }
  for (const auto& row : switches) {
    if (row.name == name) module.*row.field = value != 0;
  }
  if (name == &param::voice || name == &param::chinese_voice) {
    select_voice(ctx, module, param_to_pointer<const res_id>(value));
  } else if (name == &param::internal_language) {
    // The pointer is kept and read again at each cnm_query, so what it points at must stay alive
    // as long as it is set here.
    module.language = param_to_pointer<const language_code>(value);
  } else if (name == &param::text_range) {
    module.text_range = static_cast<uint32_t>(value);
  } else if (name == &param::user_mode && cnm_mode_is_available(ctx, value)) {
    // An unavailable mode is dropped by the condition above and the earlier mode stays. Processors
    // take the mode when they are created, so one that already exists keeps the resources it
    // opened.
    module.mode = static_cast<uint8_t>(value);
  }
}

// Answers the stage's bid for a request, where 0 means that it cannot serve it. For a text range
// the high half decides: 0x10002 >> 16 is 1, the Chinese range, and 0x110000 >> 16 is 17, the
// English one. Any other request leaves the range at 0, which matches neither, so the language
// switches decide.
uint32_t cnm_query(tts_context&, stage_factory& self, request_kind request, uint32_t value) {
  const auto& module = static_cast<cn_module&>(self);
  const language_code language = module.language != nullptr ? *module.language : language_code{};
  const uint32_t range = request == request_kind::text_range ? value >> 16 : 0;
  if (range == chinese_range ||
      (request == request_kind::chinese && language.chinese_switch == 1)) {
    return module.has_chinese ? chinese_score : 0;
  }
  if (range == english_range ||
      (request == request_kind::english && language.english_switch == 1)) {
    return module.has_english ? english_score : 0;
  }
  return 0;
}

void cnm_free_factory(tts_context& ctx, stage_factory& self) {
  auto& module = static_cast<cn_module&>(self);
  // The listener holds a pointer to the module, so it has to go before the memory does.
  param_remove_listener(ctx, *module.params);
  arena_delete(ctx, &module);
}

constexpr stage_factory_ops factory_ops{
    cnm_free_factory, cnm_query, [](tts_context& ctx, stage_factory& self, uint8_t) -> stage* {
      return cnm_create_processor(ctx, static_cast<cn_module&>(self));
    }};

}  // namespace

cn_module* cnm_create_factory(tts_context& ctx, const module_services& services) {
  auto* module = arena_new<cn_module>(ctx);
  if (module == nullptr) return nullptr;
  if (param_add_listener(ctx, *services.params, cnm_on_param, module) == nullptr) {
    // No listener was registered, so the module is deleted directly and not through
    // cnm_free_factory, which would try to remove one.
    arena_delete(ctx, module);
    return nullptr;
  }
  module->ops = &factory_ops;
  static_cast<module_services&>(*module) = services;
  return module;
}

bool cnm_mode_is_available(const tts_context& ctx, uint64_t mode) {
  // The mode of prompts uses the resources of mode 0.
  const uint64_t bit = mode == cn_mode_prompts ? 0 : mode;
  // The bound is tested first, so the shift stays small whatever the caller passes. With a mask of
  // 5 (binary 101), modes 0 and 2 are available, mode 1 is not, and mode 8 is refused unless it is
  // the mode of prompts.
  return bit < 8 && (ctx.instance->mode_mask >> bit & 1) != 0;
}

}  // namespace tts
