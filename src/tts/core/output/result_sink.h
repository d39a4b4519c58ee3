// Passes items and marks on to the caller's result callback, if there is one. A non-zero answer
// ends the run, and nothing is sent after it.
#pragma once

#include <cstdint>
#include <string_view>

#include "tts/core/runtime/context.h"
#include "tts/tts.h"

namespace tts {

struct result_sink {
  result_callback callback = nullptr;
};

// An empty view without data reaches the callback as a null pointer.
void result_put_word(tts_context& ctx, result_sink& sink, int32_t type, std::string_view text,
                     std::string_view reading = {}, const char* tag = nullptr);

void result_segment_end(tts_context& ctx, result_sink& sink, bool strong_pause);
void result_word_end(tts_context& ctx, result_sink& sink);
void result_phrase_end(tts_context& ctx, result_sink& sink);

}  // namespace tts
