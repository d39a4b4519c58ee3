// Which voices the packs hold, and choosing among them. A voice's number is its place in voice_ids,
// from 1; a user-defined voice goes by its selector, or by any_user_voice.
#pragma once

#include <span>

#include "tts/core/runtime/instance.h"

namespace tts {

// Fills the voice mask and makes the first voice found the current one.
tts_status find_voices(tts_context& ctx, tts_instance& instance);

// Broadcasts the voice under one of the three voice parameters.
tts_status select_voice(tts_context& ctx, const param_name& name, uint64_t number);

// The number that a voice parameter's value stands for.
uint8_t voice_number_of(uint64_t value);

// Counts the voice entries of the packs, and describes as many as there are records.
uint32_t pack_list_voices(tts_context& ctx, const pack_table& packs, std::span<voice_info> records);

}  // namespace tts
