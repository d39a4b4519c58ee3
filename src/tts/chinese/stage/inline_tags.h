// Tags inside the text: two opening bytes, then a letter and its value, or ＝ or ＋, a reading for
// what came before, and two closing bytes.
#pragma once

#include <string_view>

#include "tts/chinese/stage/processor.h"

namespace tts {

// Answers whether the tag was understood.
bool cnm_take_tag(tts_context& ctx, cn_processor& processor, std::string_view tag);

}  // namespace tts
