/*
 * Sends items and marks alike through result_put_word, so that one test there can stop them all; a
 * mark is a type with no text.
 */
#include "tts/core/output/result_sink.h"

#include "tts/core/runtime/instance.h"

namespace tts {

void result_put_word(tts_context& ctx, result_sink& sink, int32_t type, std::string_view text,
                     std::string_view reading, const char* tag) {
  const tts_instance& instance = *ctx.instance;
  // The answer of an earlier callback is looked up anew for each item, so callers need not check
  // it between calls.
  if (sink.callback == nullptr || instance.run_answer != 0) return;
  tts_note_answer(ctx, sink.callback(instance.user_data, type, text.data(), text.size(),
                                     reading.data(), reading.size(), tag));
}

void result_segment_end(tts_context& ctx, result_sink& sink, bool strong_pause) {
  // A weak pause sends nothing.
  if (strong_pause) result_put_word(ctx, sink, result_pause_mark, {});
}

void result_word_end(tts_context& ctx, result_sink& sink) {
  result_put_word(ctx, sink, result_word_mark, {});
}

void result_phrase_end(tts_context& ctx, result_sink& sink) {
  result_put_word(ctx, sink, result_phrase_mark, {});
}

}  // namespace tts
