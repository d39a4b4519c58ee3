// Finds the rule that fits the current token best.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tts/core/normalise/normaliser_state.h"

namespace tts {

struct tn_match {
  uint8_t score = 0;  // 0 when no rule fits
  size_t tokens = 1;
  uint16_t program_offset = 0;
};

// Leaves the month or unit that the winner matched as the normaliser's chosen word, and clears the
// state that the previous rule set. Fails the context when the tree is no tree.
tn_match tn_match_rule(tts_context& ctx, text_normaliser& normaliser, pack_stream& rules);

// Reads a pattern or a program: a length byte, and that many bytes. Empty when a read fails.
using tn_counted_bytes = char[UINT8_MAX];
std::string_view tn_read_counted(tts_context& ctx, pack_stream& rules, uint32_t offset,
                                 tn_counted_bytes& room);

}  // namespace tts
