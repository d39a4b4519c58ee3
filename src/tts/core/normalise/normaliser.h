// The first stage of every run: cuts the input into tokens and sentences, decides their language,
// and has a rule set turn them into typed pieces for the router.
//
// A normaliser lives at the persistent end of the arena and listens to the parameters from its
// creation on. What it is made over must outlive it.
#pragma once

#include <cstdint>

#include "tts/core/runtime/context.h"

namespace tts {

struct codec_manager;
struct pack_table;
struct param_list;
struct piece_router;
struct speech_gate;
struct text_normaliser;

// Takes the user mode from the instance. Null with a sound context when a rule set is missing or
// of another version; null with a failed one when memory or a read failed.
text_normaliser* tn_create(tts_context& ctx, const pack_table* packs, codec_manager& codecs,
                           piece_router& router, param_list& params, speech_gate& gate);
void tn_free(tts_context& ctx, text_normaliser& normaliser);

// Runs until the input ends, the run state is set to 0, or the context fails.
void tn_process(tts_context& ctx, text_normaliser& normaliser);

void tn_set_voice_mask(text_normaliser& normaliser, uint32_t mask);

// Switches to the Chinese rule set of a user mode, if the mask has the mode and the packs the set.
void tn_select_language(tts_context& ctx, text_normaliser& normaliser, uint8_t mode_mask,
                        uint64_t user_mode);

// Whether ～ and ′, as the token being processed, stand where they mean "to" and "minutes".
bool tn_range_sign_is_read(const text_normaliser& normaliser);
bool tn_minute_sign_is_read(const text_normaliser& normaliser);

// About the token being processed.
bool tn_in_yes_no_question(const text_normaliser& normaliser);
bool tn_at_sentence_end(const text_normaliser& normaliser);

}  // namespace tts
