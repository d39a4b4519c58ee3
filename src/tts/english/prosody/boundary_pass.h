// Decides where the prosodic words of an English sentence begin. Boundary rules vote on the
// boundary after each syllable, and a word boundary that loses joins a small word to its neighbour.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tts/core/runtime/pack.h"
#include "tts/english/sentence/sentence.h"

namespace tts {

inline pack_stream* ena_open_boundary_rules(tts_context& ctx, const pack_table* packs) {
  return pack_find(ctx, packs, &english_boundary_rules_id);
}

inline void ena_close_boundary_rules(tts_context& ctx, pack_stream* rules) {
  pack_close_stream(ctx, rules);
}

// The sentence has its closing. With `skip`, without rules or without the memory to run them, the
// prosodic words follow the boundary levels as they are.
void ena_apply_boundary_rules(tts_context& ctx, pack_stream* rules, en_sentence& sentence,
                              bool skip);

// Joins a syllable to the one before, from which it may take over a consonant. Answers its first
// phone.
uint8_t ena_mark_syllable(en_sentence& sentence, size_t syllable);

}  // namespace tts
