/*
 * Finds which voices the packs hold, switches between them and describes them for a listing. A
 * choice is broadcast as the address of an entry in voice_ids, and voice_number_of turns such an
 * address back into a number by comparing pointers. find_voices has to come before select_voice,
 * because it fills the mask that built-in numbers are checked against. User-defined voices share
 * one id, so the selector kept in the instance tells them apart. The listing works from the packs
 * alone and needs neither mask nor selector.
 */
#include "tts/core/interface/voices.h"

#include <algorithm>
#include <iterator>

#include "tts/core/interface/handle.h"
#include "tts/core/normalise/normaliser.h"
#include "tts/core/runtime/pack_directory.h"
#include "tts/core/runtime/strings.h"
#include "tts/core/runtime/voice_packs.h"

namespace tts {
namespace {

// The last entry of voice_ids is for user-defined voices and is left out. The table of
// descriptions takes its size from this, and its rows must keep the order of voice_ids.
constexpr uint32_t built_in_voices = std::size(voice_ids) - 1;
constexpr uint32_t last_masked_voice = 31;
constexpr uint32_t user_voice_bit = 1;
constexpr uint32_t first_selector = 50001;
constexpr uint32_t last_selector = 99999;
constexpr uint32_t taiwan_voices[] = {10, 22};

// Voice 1 has the top bit and voice 31 has the value 2, which leaves the value 1 free for
// user_voice_bit. The number must be from 1 to 32, or the shift is out of range.
constexpr uint32_t voice_bit(uint64_t number) { return 0x80000000U >> (number - 1); }

enum class speaks { chinese, english, both };

struct voice_description {
  std::string_view name;
  speaks languages;
  voice_sex sex;
  uint32_t digit;
};

constexpr voice_description descriptions[built_in_voices] = {
    {"Steady", speaks::chinese, voice_male, 1},   {"Gentle", speaks::chinese, voice_female, 1},
    {"Clear", speaks::both, voice_female, 2},     {"Calm", speaks::both, voice_male, 2},
    {"Bright", speaks::english, voice_female, 3}, {"Deep", speaks::english, voice_male, 3},
    {"Warm", speaks::both, voice_female, 4},      {"Lively", speaks::chinese, voice_female, 5},
    {"Even", speaks::both, voice_male, 4},        {"Soft", speaks::chinese, voice_female, 6},
    {"Frank", speaks::chinese, voice_female, 7},  {"Brisk", speaks::chinese, voice_female, 8},
    {"Hearty", speaks::chinese, voice_male, 5},   {"Mellow", speaks::chinese, voice_female, 9},
    {"Young", speaks::chinese, voice_female, 1},  {"Firm", speaks::chinese, voice_male, 6},
    {"Formal", speaks::english, voice_male, 7},   {"Crisp", speaks::english, voice_female, 2},
    {"Light", speaks::both, voice_female, 3},     {"Friendly", speaks::english, voice_female, 4},
    {"Quiet", speaks::both, voice_female, 5},     {"Sweet", speaks::both, voice_female, 6},
    {"Playful", speaks::chinese, voice_male, 8},  {"Plain", speaks::chinese, voice_male, 9},
    {"Grave", speaks::chinese, voice_male, 1}};

void set_name(voice_info& info, std::string_view name) {
  mem_copy(info.name, name.data(), name.size());
  info.name[name.size()] = '\0';
}

void describe_built_in(uint32_t number, voice_info& info) {
  const voice_description& voice = descriptions[number - 1];
  info.number = number;
  info.sex = voice.sex;
  info.digit = voice.digit;
  set_name(info, voice.name);
  info.language_count = voice.languages == speaks::both ? 2 : 1;
  // A voice that speaks both languages lists Chinese first and English second.
  info.languages[0] = voice.languages == speaks::english ? locale_english : locale_chinese;
  if (voice.languages == speaks::both) {
    info.languages[1] = locale_english;
    info.languages[5] = 0;
  }
}

void describe_user_defined(tts_context& ctx, const pack_stream& voice, voice_info& info) {
  voice_selector_head head;
  pack_read_selector(ctx, voice, head);
  info.number = head.selector;
  info.sex = head.sex;
  info.digit = head.digit;
  set_name(info, head.name.data());
  // The count comes from the pack, so it is held to the size of the array that the loop below
  // fills.
  info.language_count = std::min<uint32_t>(head.language_count, std::size(info.languages));

  std::string_view codes = head.languages.data();
  // Takes one code off the comma-separated list per pass. Whatever isn't 0x804 counts as English,
  // and so does the empty code that is left when the list is shorter than the count.
  for (uint32_t& language : std::span(info.languages, info.language_count)) {
    const char* comma = str_find_char(codes, ',');
    const std::string_view code(codes.data(), comma != nullptr ? comma : codes.end());
    language = str_compare(code, "0x804") == 0 ? locale_chinese : locale_english;
    // The last code has no comma after it, so code.size() + 1 would go one past the end of the
    // list; the minimum prevents that.
    codes.remove_prefix(std::min(code.size() + 1, codes.size()));
  }
}

void describe_abilities(voice_info& info) {
  info.record_size = sizeof info;
  info.engine_class = 4200;
  info.rate_count = 2;
  info.rates[0] = 8000;
  info.rates[1] = 16000;
  info.flags[0] = info.flags[1] = 0;
}

tts_status set_taiwan_rules(tts_context& ctx, uint64_t value) {
  broadcast(ctx, param::taiwan_rules, value);
  return broadcast(ctx, param::taiwan_text_rules, value);
}

tts_status select_user_voice(tts_context& ctx, const param_name& name, uint32_t selector) {
  tts_instance& instance = *ctx.instance;
  // The selector is stored before the packs are asked, and goes back to any_user_voice if nothing
  // is found, so a failed choice doesn't stay behind in the instance.
  instance.voice_selector = selector;
  if (nested_packs(ctx, instance.packs, &user_voice_id).get() == nullptr) {
    instance.voice_selector = any_user_voice;
    // A null result in a sound context means that no such voice exists; in a failed context the
    // look-up itself went wrong.
    return ctx.ok() ? TTS_ERR_INVALID_VALUE : TTS_ERR_FAILED;
  }
  return broadcast(ctx, name, param_from_pointer(&user_voice_id));
}

// Numbers 51 to 59 name variants of built-in voices, which this engine refuses like the rest; it
// only gets one step further with them when it has the voice.
bool may_be_selected(uint32_t mask, uint64_t number) {
  constexpr uint32_t first_variant = 51;
  constexpr uint32_t varied_voices[] = {3, 3, 3, 3, 3, 15, 20, 9, 9};
  // These numbers aren't judged by the mask; select_voice sorts them out and gives its own
  // answers.
  if (number == 0 || number >= any_user_voice) return true;
  // A number below 51 wraps round to a huge value and fails this test, so it stays as it is.
  // Number 56 has index 5 and is checked as voice 15, but select_voice later refuses it for being
  // above the built-in voices.
  if (number - first_variant < std::size(varied_voices))
    number = varied_voices[number - first_variant];
  // The range is tested first because voice_bit can't shift for larger numbers.
  return number <= last_masked_voice && (mask & voice_bit(number)) != 0;
}

}  // namespace

tts_status find_voices(tts_context& ctx, tts_instance& instance) {
  for (uint32_t number = 1; number <= std::size(voice_ids) && ctx.ok(); ++number) {
    const res_id* voice = &voice_ids[number - 1];
    if (nested_packs(ctx, instance.packs, voice).get() == nullptr) continue;
    // An empty mask means that no voice was found before this one, so the test must come before
    // the mask is updated.
    if (instance.voice_mask == 0) broadcast(ctx, param::voice, param_from_pointer(voice));
    instance.voice_mask |= number <= built_in_voices ? voice_bit(number) : user_voice_bit;
    if (pack_is_paraflt_voice(ctx, instance.packs, voice)) return TTS_ERR_NOT_SUPPORTED;
  }
  tn_set_voice_mask(*instance.normaliser, instance.voice_mask);
  return TTS_OK;
}

tts_status select_voice(tts_context& ctx, const param_name& name, uint64_t number) {
  if (!may_be_selected(ctx.instance->voice_mask, number)) return TTS_ERR_NOT_SUPPORTED;
  // The rules are cleared before the new voice is set and come back on only for voices 10 and 22.
  // Without this, going from voice 10 to voice 3 would leave them on.
  if (const tts_status status = set_taiwan_rules(ctx, 0)) return status;

  // Selectors are picked out before the range tests below, which would refuse them as too large.
  if (number == any_user_voice || (number >= first_selector && number <= last_selector)) {
    return select_user_voice(ctx, name, number);
  }
  if (number == 0 || number > any_user_voice) return TTS_ERR_INVALID_VALUE;
  if (number > built_in_voices) return TTS_ERR_NOT_SUPPORTED;
  if (const tts_status status = broadcast(ctx, name, param_from_pointer(&voice_ids[number - 1]))) {
    return status;
  }
  return std::ranges::count(taiwan_voices, number) != 0 ? set_taiwan_rules(ctx, param_on) : TTS_OK;
}

uint8_t voice_number_of(uint64_t value) {
  for (uint32_t number = 1; number <= built_in_voices; ++number) {
    if (value == param_from_pointer(&voice_ids[number - 1])) return number;
  }
  // A value that is no known address is taken as a number and cut to its low 8 bits, so 259 gives
  // 3.
  return value == param_from_pointer(&user_voice_id) ? any_user_voice : static_cast<uint8_t>(value);
}

uint32_t pack_list_voices(tts_context& ctx, const pack_table& packs,
                          std::span<voice_info> records) {
  uint32_t count = 0;
  const auto visit = [&](const res_id& id, const pack_stream& content) {
    const res_id* voice = std::ranges::find(voice_ids, id);
    // Unknown ids drop out before the count rises. The count goes on past the end of the records,
    // so a call with no records just learns how many are needed. A voice that is in two packs
    // counts twice.
    if (voice == std::end(voice_ids) || ++count > records.size()) return false;
    voice_info& info = records[count - 1];
    if (voice == &user_voice_id) {
      describe_user_defined(ctx, content, info);
    } else {
      describe_built_in(voice - voice_ids + 1, info);
    }
    describe_abilities(info);
    return false;
  };
  for (const pack_stream& pack : packs.packs) pack_search_directory(ctx, pack, visit);
  return count;
}

}  // namespace tts
