// What a voice's nested packs hold. A missing voice, like a failed read, answers no.
#pragma once

#include <cstdint>
#include <string_view>

#include "tts/core/runtime/pack.h"

namespace tts {

constexpr std::string_view paraflt_tag = "paraflt\xFF";
constexpr std::string_view front_end_tag = "cat\xFF";

constexpr uint8_t voice_kind_chinese = 1;
constexpr uint8_t voice_kind_english = 10;

bool pack_voice_has_kind(tts_context& ctx, const pack_table* packs, uint8_t kind,
                         const res_id* voice);

// Whether one of its two front-end sub-resources carries the "cat" tag.
bool pack_voice_check_tag(tts_context& ctx, const pack_table* packs, const res_id* voice);

bool pack_is_paraflt_voice(tts_context& ctx, const pack_table* packs, const res_id* voice);

// Of packs that are already open: whether their catalogue is the one that the caller holds, and
// whether they have the first front-end sub-resource.
struct voice_front_state {
  bool same_catalogue = false;
  bool has_front_end = false;
};
voice_front_state pack_voice_front_state(tts_context& ctx, const pack_table* voice,
                                         const pack_stream& catalogue);

}  // namespace tts
