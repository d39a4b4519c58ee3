// Walks a tree of yes-or-no questions about one unit of an analysed sentence.
//
//   node   u8 0x80 | question    u8 operand    u32 offset of the yes-branch    the no-branch
//   leaf   u8 below 0x80
//
// The offset of a yes-branch counts from the start of the tree.
#pragma once

#include <cstdint>

#include "tts/core/output/unit_access.h"
#include "tts/core/runtime/pack.h"

namespace tts {

// Answers the leaf, and leaves the stream just behind it. A cycle fails the context.
uint8_t question_tree_walk(tts_context& ctx, pack_stream& stream, uint32_t tree_offset,
                           const unit_access& access, uint16_t unit);

}  // namespace tts
