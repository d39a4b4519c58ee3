// Runs a text through the engine, stops it, and hands out its audio.
#include <algorithm>
#include <array>
#include <span>

#include "tts/core/audio/audio_sink.h"
#include "tts/core/input/codec_manager.h"
#include "tts/core/interface/handle.h"
#include "tts/core/normalise/normaliser.h"
#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

// The answer is in bytes, so a count of 16-bit units is doubled: two UTF-16 units before the
// terminator give 4.
uint64_t terminated_length(const tts_instance& instance, const void* text) {
  const uint16_t page = codecmgr_get_code_page(*instance.codecs);
  const bool wide = page == code_page_utf16le || page == code_page_utf16be;
  return wide ? 2 * str_length16(text) : str_length(static_cast<const char*>(text));
}

// A run is cut at this size, so that its size fits the byte that comes before it.
constexpr size_t longest_read_run = 255;

// Each run goes out as a kind byte, a length byte and then its characters, so a run of 5 takes 7
// bytes of room. The written count is set on success only; after a failure the room may already
// hold earlier runs.
tts_status write_runs(tts_context& ctx, codec_manager& codecs, std::span<char> room,
                      uint64_t& written) {
  size_t used = 0;
  for (std::array<char, longest_read_run> bytes;;) {
    const char_run run = codecmgr_read_chars(ctx, codecs, bytes);
    if (!ctx.ok()) return TTS_ERR_FAILED;
    if (run.length == 0) break;
    // The 2 is for the kind and length bytes. As used never passes the size of the room, the
    // subtraction can't wrap: with 10 bytes of room and 4 used, a run of 4 just fits and a run of
    // 5 does not.
    if (room.size() - used < run.length + 2) return TTS_ERR_MEMORY_TOO_SMALL;
    room[used++] = static_cast<char>(run.kind);
    room[used++] = static_cast<char>(run.length);
    used = std::copy_n(bytes.data(), run.length, room.begin() + used) - room.begin();
  }
  written = used;
  return TTS_OK;
}

}  // namespace

tts_status tts_read_text(tts_instance* handle, const void* text, uint64_t length, char* read,
                         uint64_t* read_length) {
  if (!is_instance(handle)) return TTS_ERR_INVALID_HANDLE;
  if (text == nullptr || length == 0 || read == nullptr || read_length == nullptr) {
    return TTS_ERR_INVALID_ARG;
  }
  if (handle->busy) return TTS_ERR_BUSY;
  tts_instance& instance = *handle;
  tts_context& ctx = enter(instance);
  // The instance's own reader is set aside and put back whether or not the read succeeds, so the
  // text stored for a later tts_run survives this call.
  const input_reader kept = instance.input;
  instance.input = {
      .text = static_cast<const uint8_t*>(text),
      .length = length == tts_terminated ? terminated_length(instance, text) : length};
  // One variable carries the room's size in and the used size out. The span takes its size before
  // write_runs starts, so overwriting the variable can't change the room.
  const tts_status status =
      write_runs(ctx, *instance.codecs, {read, static_cast<size_t>(*read_length)}, *read_length);
  instance.input = kept;
  return status;
}

tts_status tts_process_text(tts_instance* handle, const void* text, uint64_t length) {
  if (!is_instance(handle)) return TTS_ERR_INVALID_HANDLE;
  if (text == nullptr || length == 0) return TTS_ERR_INVALID_ARG;
  if (handle->busy) return TTS_ERR_BUSY;
  // Only the pointer is stored, so the caller's text has to stay valid while a run reads it. The
  // busy test comes first, so that a refused call leaves the stored input as it was.
  handle->input.text = static_cast<const uint8_t*>(text);
  handle->input.length = length == tts_terminated ? terminated_length(*handle, text) : length;
  return tts_run(handle);
}

tts_status tts_run(tts_instance* handle) {
  if (!is_instance(handle)) return TTS_ERR_INVALID_HANDLE;
  tts_instance& instance = *handle;
  if (instance.busy || instance.run_state == run_destroying) return TTS_ERR_BUSY;
  tts_context& ctx = enter(instance);

  // These are reset before busy is raised. Until then tts_stop answers TTS_ERR_BUSY, so no request
  // can arrive early and be wiped out here.
  instance.run_answer = TTS_OK;
  instance.stop_requested = false;
  ring_begin_run(instance.audio->read_output);
  instance.busy = true;
  tn_process(ctx, *instance.normaliser);
  if (!ctx.ok()) {
    // The listeners can only all be told that the run is over in a sound context.
    instance.run_answer = TTS_ERR_FAILED;
    ctx.status = true;
  }
  tts_heed_stop(ctx);
  if (instance.run_state != run_stopped) broadcast(ctx, param::run_state, run_stopped);
  // The ring's run ends before busy falls, because tts_read_output takes a false busy and an
  // answer of "not ready" together as the end of the audio.
  ring_end_run(instance.audio->read_output);
  instance.busy = false;
  return instance.run_answer;
}

tts_status tts_run_from_input(tts_instance* handle) { return tts_run(handle); }

tts_status tts_stop(tts_instance* handle) {
  if (!is_instance(handle)) return TTS_ERR_INVALID_HANDLE;
  if (!handle->busy) return TTS_ERR_BUSY;
  if (handle->audio->read_output.owner == nullptr) {
    return broadcast(*handle->context, param::run_state, run_stopped);
  }
  // This may be the consumer's thread, which must leave the components alone.
  handle->stop_requested = true;
  handle->run_state = run_stopped;
  return TTS_OK;
}

tts_status tts_read_output(tts_instance* handle, int16_t* buffer, uint64_t* length) {
  if (!is_instance(handle)) return TTS_ERR_INVALID_HANDLE;
  if (buffer == nullptr || length == nullptr) return TTS_ERR_INVALID_ARG;
  read_output_state& state = handle->audio->read_output;
  if (state.owner == nullptr) {
    *length = 0;
    return TTS_ERR_BUSY;
  }
  // Asked first: a run that ends during the read may have left audio that the read did not see.
  const bool running = handle->busy;
  const tts_status status = ring_read_output(state, buffer, *length);
  // "Not ready" during a run means that the caller should try again, so it is passed on. Only when
  // the run was already over before the read does it become tts_output_ended.
  if (status != tts_output_not_ready || running) return status;
  *length = 0;
  return tts_output_ended;
}

}  // namespace tts
