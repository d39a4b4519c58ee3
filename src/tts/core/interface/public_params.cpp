// The numbered parameters of the function interface. Most stand for an internal parameter: setting
// one checks the value and broadcasts it, and the instance's listener keeps the copy that get
// answers.
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "tts/core/input/codec_manager.h"
#include "tts/core/interface/audio_params.h"
#include "tts/core/interface/handle.h"
#include "tts/core/interface/voices.h"

namespace tts {
namespace {

constexpr uint64_t any_value = UINT64_MAX;  // A flag: all but 0 is on.

// One row serves all three directions: setting checks `highest` and broadcasts `name`, the
// listener recognises `name` by its address and fills `copy`, and getting reads `copy`.
struct plain_setting {
  public_param id;
  const param_name& name;
  uint64_t highest;
  uint8_t public_values::*copy;
};

constexpr plain_setting plain_settings[] = {
    {tts_param_pinyin_input, param::pinyin_input, any_value, &public_values::pinyin_input},
    {tts_param_read_punctuation, param::read_punctuation, any_value,
     &public_values::read_punctuation},
    {tts_param_digit_strategy, param::digit_strategy, 3, &public_values::digit_strategy},
    {tts_param_chinese_one, param::chinese_one_reading, 1, &public_values::chinese_one_reading},
    {tts_param_prosody_marks, param::prosody_marks, any_value, &public_values::prosody_marks},
    {tts_param_english_zero, param::english_zero_reading, 1, &public_values::english_zero_reading},
    {tts_param_english_words, param::english_word_mode, 2, &public_values::english_word_mode},
    {tts_param_output_speech, param::output_speech, any_value, &public_values::output_speech},
    {tts_param_reading_form, param::reading_form, 1, &public_values::reading_form},
    {tts_param_style, param::speaking_style, 2, &public_values::speaking_style},
    {tts_param_person_text, param::person_text, 1, &public_values::person_text}};

// The public number is the index. Setting 2 broadcasts 0x10002, and keep_copy searches the table
// to get back to 2.
constexpr uint32_t text_ranges[] = {0, 0x10001, 0x10002, 0x10005};

enum input_text_type : uint8_t {
  plain_text = 1,
  pinyin_text = 2,
  marked_text = 4,
  reserved_text = 8
};

// tts_set_param refuses these while the instance is busy; the others may be changed from within a
// run.
constexpr uint32_t fixed_during_run[] = {
    tts_param_notify_callback, tts_param_language,       tts_param_code_page,
    tts_param_input_mode,      tts_param_input_text,     tts_param_input_length,
    tts_param_result_callback, tts_param_text_type,      tts_param_result_output,
    tts_param_audio_callback,  tts_param_event_callback, tts_param_ring_buffer,
    tts_param_ring_size,       tts_param_ring_threshold, tts_param_audio_format};

// Numbers that are taken, for abilities that the engine lacks.
constexpr uint32_t unsupported[] = {260,  262,  515,  516,  517,  518,  769, 1282,
                                    1283, 1536, 1537, 1538, 1539, 1540, 1541};
// Refused when set, yet some of them can be read, such as the progress.
constexpr uint32_t unsupported_to_set[] = {258, 1298, tts_param_progress, 4355, 4356, 8196};
constexpr uint32_t unsupported_to_get = 8193;
constexpr uint32_t always_zero = 258;
constexpr uint32_t sound_effect_id = 1536;

bool is_among(std::span<const uint32_t> ids, uint32_t id) {
  return std::ranges::count(ids, id) != 0;
}

const plain_setting* plain_setting_of(uint32_t id) {
  const auto* row = std::ranges::find(plain_settings, id, &plain_setting::id);
  return row != std::end(plain_settings) ? row : nullptr;
}

// The bound is tested first, so that only a mode from the tables is mapped and used as a shift.
bool has_mode(const tts_instance& instance, uint64_t mode) {
  return mode < std::size(mode_rule_set_ids) &&
         (instance.mode_mask >> plain_user_mode(mode) & 1) != 0;
}

// 0 chooses by the text, starting in Chinese.
tts_status set_language(tts_context& ctx, uint64_t number) {
  constexpr uint64_t refused_language = 3;
  // This number lies within the range but has its own answer, so it is tested before the range.
  if (number == refused_language) return TTS_ERR_GENERAL;
  if (number > refused_language) return TTS_ERR_INVALID_VALUE;
  broadcast(ctx, param::language, param_from_pointer(&language_codes[number]));
  // The internal language must be a definite one, so 0 becomes entry 1 here while the public
  // setting keeps entry 0.
  broadcast(ctx, param::internal_language,
            param_from_pointer(&language_codes[number == 0 ? 1 : number]));
  return TTS_OK;
}

// The reserved type is refused before anything changes. Any other unknown type, such as 3, is
// refused too, but the stored type then becomes plain text and nothing is broadcast.
tts_status set_text_type(tts_context& ctx, uint64_t type) {
  if (type == reserved_text) return TTS_ERR_INVALID_VALUE;
  const bool known = type == plain_text || type == pinyin_text || type == marked_text;
  ctx.instance->values.input_text_type = known ? static_cast<input_text_type>(type) : plain_text;
  if (!known) return TTS_ERR_INVALID_VALUE;
  // Each type sets both switches, so going from pinyin to marked text turns the first off and the
  // second on, and plain text turns off both. The listener updates their public copies as well.
  broadcast(ctx, param::pinyin_input, type == pinyin_text ? param_on : 0);
  broadcast(ctx, param::prosody_marks, type == marked_text ? param_on : 0);
  broadcast(ctx, param::input_text_type, type);
  return TTS_OK;
}

// Broadcasts each value as if it had been set singly, so listeners and public copies follow. The
// user mode returns to the one that find_modes chose for these packs. Language, voices, input and
// audio settings are left alone.
tts_status reset_settings(tts_context& ctx) {
  const std::pair<const param_name*, uint64_t> settings[] = {
      {&param::read_punctuation, 0},
      {&param::speaking_style, 1},
      {&param::digit_strategy, 0},
      {&param::name_reading, 0},
      {&param::coarse_segmentation, 0},
      {&param::prosody_marks, 0},
      {&param::english_word_mode, 0},
      {&param::user_mode, ctx.instance->default_mode},
      {&param::volume, 0},
      {&param::chinese_one_reading, 0},
      {&param::english_zero_reading, 0},
      {&param::person_text, 0}};
  for (const auto& [name, value] : settings) broadcast(ctx, *name, value);
  return status_of(ctx);
}

// Converts to the type of the field, so callers must have checked the range where narrowing
// matters.
template <typename Field, typename Value>
tts_status store(Field& field, Value value) {
  field = static_cast<Field>(value);
  return TTS_OK;
}

tts_status set_param(tts_context& ctx, tts_instance& instance, uint32_t id, uint64_t value) {
  // The table is consulted before the switch, so an id with a row there needs no case below. For a
  // flag the limit is the largest uint64_t, and every value passes.
  if (const plain_setting* setting = plain_setting_of(id)) {
    return value <= setting->highest ? broadcast(ctx, setting->name, value) : TTS_ERR_INVALID_VALUE;
  }
  switch (id) {
    case tts_param_notify_callback:
      return store(instance.notify,
                   param_to_pointer<std::remove_pointer_t<notify_callback>>(value));
    case tts_param_result_callback:
      return store(instance.results.callback,
                   param_to_pointer<std::remove_pointer_t<result_callback>>(value));
    case tts_param_language:
      return set_language(ctx, value);
    case tts_param_code_page:
      return codecmgr_set_code_page(*instance.codecs, value) ? TTS_OK : TTS_ERR_INVALID_VALUE;
    case tts_param_text_range:
      if (value >= std::size(text_ranges)) return TTS_ERR_INVALID_VALUE;
      return broadcast(ctx, param::text_range, text_ranges[value]);
    case tts_param_input_mode:
      // Mode 1 is a known number but not available. Mode 0 is accepted without storing anything,
      // since it is what stored_value answers.
      if (value == 1) return TTS_ERR_NOT_SUPPORTED;
      return value == 0 ? TTS_OK : TTS_ERR_INVALID_VALUE;
    case tts_param_input_text:
      // Keeps the pointer, not the text, so the caller's bytes must stay in place for as long as
      // they are to be read. The codec manager was given this same input record at creation.
      return store(instance.input.text, param_to_pointer<const uint8_t>(value));
    case tts_param_input_length:
      return store(instance.input.length, value);
    case tts_param_voice:
      return select_voice(ctx, param::voice, value);
    case tts_param_chinese_voice:
      return select_voice(ctx, param::chinese_voice, value);
    case tts_param_english_voice:
      return select_voice(ctx, param::english_voice, value);
    case tts_param_volume:
      // The low 32 bits are read as a signed number that must fit 16 bits: 0xFFFFFFFF is -1 and
      // passes, 40000 does not.
      if (!std::in_range<int16_t>(static_cast<int32_t>(value))) return TTS_ERR_INVALID_VALUE;
      return broadcast(ctx, param::volume, value);
    case tts_param_user_mode:
      if (value >= std::size(mode_rule_set_ids)) return TTS_ERR_INVALID_VALUE;
      // A mode beyond the tables is an invalid value, but one that the packs merely do not provide
      // is unsupported.
      return has_mode(instance, value) ? broadcast(ctx, param::user_mode, value)
                                       : TTS_ERR_NOT_SUPPORTED;
    case tts_param_reserved:
      return value <= 2 ? store(instance.values.reserved_setting, value) : TTS_ERR_INVALID_VALUE;
    case tts_param_reset:
      return value == 0 ? reset_settings(ctx) : TTS_ERR_INVALID_VALUE;
    case tts_param_text_type:
      return set_text_type(ctx, value);
    case tts_param_result_output:
      // The output of results can be switched on here but not off.
      return value == 1 ? store(instance.emit_enabled, true) : TTS_ERR_INVALID_VALUE;
    default:
      // Audio ids come last before the refusals; an empty answer means that the id is not one of
      // them either.
      if (const auto status = set_audio_param(instance, id, value)) return *status;
      return is_among(unsupported, id) || is_among(unsupported_to_set, id) ? TTS_ERR_NOT_SUPPORTED
                                                                           : TTS_ERR_UNKNOWN_PARAM;
  }
}

// Answers from stored copies and changes nothing. It is empty for ids that need more work, such as
// the voice count, and for unknown ones.
std::optional<uint64_t> stored_value(const tts_instance& instance, uint32_t id) {
  const public_values& values = instance.values;
  if (const plain_setting* setting = plain_setting_of(id)) return values.*setting->copy;
  switch (id) {
    case tts_param_notify_callback:
      return param_from_pointer(instance.notify);
    case tts_param_result_callback:
      return param_from_pointer(instance.results.callback);
    case tts_param_language:
      return values.language;
    case tts_param_code_page:
      return codecmgr_get_code_page(*instance.codecs);
    case tts_param_text_range:
      return values.text_range;
    case tts_param_input_mode:
    case always_zero:
      return 0;
    case tts_param_input_text:
      return param_from_pointer(instance.input.text);
    case tts_param_input_length:
      return instance.input.length;
    case tts_param_voice:
      return values.voice;
    case tts_param_chinese_voice:
      return values.chinese_voice;
    case tts_param_english_voice:
      return values.english_voice;
    case tts_param_volume:
      return static_cast<uint64_t>(values.volume);
    case tts_param_user_mode:
      return values.user_mode;
    case tts_param_reserved:
      return values.reserved_setting;
    case tts_param_progress:
      // Computed from the busy flag, as progress has no stored copy.
      return instance.busy ? tts_output_continues : tts_output_ended;
    case tts_param_text_type:
      return values.input_text_type;
    case tts_param_result_output:
      return instance.emit_enabled;
    default:
      return audio_param(*instance.audio, id);
  }
}

// What the notify callback is told: the public id and the value in public numbering.
struct report {
  uint32_t id;
  uint64_t value;
};

// The parameter carries the address of a language code, but the search compares the codes
// themselves, so a copy held elsewhere is recognised too.
uint8_t language_number(uint64_t value) {
  const auto* code =
      std::ranges::find(language_codes, *param_to_pointer<const language_code>(value));
  return static_cast<uint8_t>(code != std::end(language_codes) ? code - language_codes : value);
}

// The general voice sets all three copies. Choosing voice 3 for Chinese makes the general and the
// Chinese copy 3, leaves the English one and is reported under the Chinese id.
report keep_voice(public_values& values, const param_name* name, uint64_t value) {
  values.voice = voice_number_of(value);
  if (name != &param::english_voice) values.chinese_voice = values.voice;
  if (name != &param::chinese_voice) values.english_voice = values.voice;
  if (name == &param::voice) return {tts_param_voice, values.voice};
  return {name == &param::chinese_voice ? tts_param_chinese_voice : tts_param_english_voice,
          values.voice};
}

// Answers what there is to report.
std::optional<report> keep_copy(tts_instance& instance, const param_name* name, uint64_t value) {
  public_values& values = instance.values;
  for (const plain_setting& setting : plain_settings) {
    // Compares addresses, so a parameter must be named by the one object in `param`.
    if (name != &setting.name) continue;
    // A flag is kept as 0 or 1 whatever value switched it on, while the report passes on the value
    // that was broadcast.
    store(values.*setting.copy, setting.highest == any_value ? value != 0 : value);
    return report{setting.id, value};
  }
  if (name == &param::voice || name == &param::chinese_voice || name == &param::english_voice) {
    return keep_voice(values, name, value);
  }
  if (name == &param::language) {
    values.language = language_number(value);
    return report{tts_param_language, values.language};
  }
  if (name == &param::text_range) {
    const auto* range = std::ranges::find(text_ranges, value);
    // A range that is not in the table is kept and reported as it came.
    const uint64_t number = range != std::end(text_ranges) ? range - text_ranges : value;
    store(values.text_range, number);
    return report{tts_param_text_range, number};
  }
  if (name == &param::volume) {
    store(values.volume, value);
    return report{tts_param_volume, value};
  }
  // A mode that the packs do not provide leaves the copy as it was and is not reported.
  if (name == &param::user_mode && has_mode(instance, value)) {
    store(values.user_mode, value);
    return report{tts_param_user_mode, value};
  }
  // Passed on to the callback without being stored in the instance.
  if (name == &param::sound_effect) return report{sound_effect_id, value};
  return std::nullopt;
}

}  // namespace

void tts_on_param_changed(tts_context& ctx, void* owner, const param_name* name, uint64_t value) {
  auto& instance = *static_cast<tts_instance*>(owner);
  // The run state is internal, so it is stored and never reported.
  if (name == &param::run_state) {
    instance.run_state = static_cast<uint32_t>(value);
    return;
  }
  // The copy is made before the tests below, so tts_get_param is up to date even when nothing is
  // reported. Changes made through tts_set_param are not echoed to the caller, and once the run
  // has an answer other than TTS_OK the callback is left alone.
  const auto change = keep_copy(instance, name, value);
  if (!change || instance.in_set_param || instance.notify == nullptr ||
      instance.run_answer != TTS_OK)
    return;
  // The callback's answer is handed to tts_note_answer, and the value is cut to the 32 bits that
  // the callback takes.
  tts_note_answer(
      ctx, instance.notify(instance.user_data, change->id, static_cast<uint32_t>(change->value)));
}

tts_status tts_set_param(tts_instance* handle, uint32_t id, uint64_t value) {
  if (!is_instance(handle)) return TTS_ERR_INVALID_HANDLE;
  tts_instance& instance = *handle;
  // Tested before anything is touched, so a refused call has no effect on the run.
  if (instance.busy && is_among(fixed_during_run, id)) return TTS_ERR_BUSY;
  // Set around the whole call, because the broadcasts inside it reach tts_on_param_changed, which
  // reads this flag.
  instance.in_set_param = true;
  // Outside a run, enter clears an earlier failure; within one it leaves the context's status as
  // it is.
  const tts_status status = set_param(enter(instance), instance, id, value);
  instance.in_set_param = false;
  return status;
}

tts_status tts_get_param(tts_instance* handle, uint32_t id, uint64_t* value) {
  if (!is_instance(handle)) return TTS_ERR_INVALID_HANDLE;
  if (value == nullptr) return TTS_ERR_INVALID_ARG;
  tts_instance& instance = *handle;
  if (const auto stored = stored_value(instance, id)) return store(*value, *stored);

  if (id == tts_param_voice_count) {
    // Counted at the first request, with an empty span since no records are wanted, and then
    // remembered. A count of 0 is taken anew each time.
    if (instance.voice_count == 0)
      instance.voice_count = pack_list_voices(enter(instance), *instance.packs, {});
    return store(*value, instance.voice_count);
  }
  if (id == tts_param_voice_list) {
    // The count must have been asked for first, because it says how many records to write.
    if (instance.voice_count == 0) return TTS_ERR_BUSY;
    // For this id `value` is the start of an array, not a single number: the caller must provide
    // room for voice_count records of voice_info.
    auto* records = static_cast<voice_info*>(static_cast<void*>(value));
    pack_list_voices(enter(instance), *instance.packs, {records, instance.voice_count});
    return TTS_OK;
  }
  // Ids that can be set but not read are answered as unknown here, unless they are in the common
  // list.
  return is_among(unsupported, id) || id == unsupported_to_get ? TTS_ERR_NOT_SUPPORTED
                                                               : TTS_ERR_UNKNOWN_PARAM;
}

}  // namespace tts
