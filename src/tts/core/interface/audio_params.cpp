// Audio goes either to the caller's callback or into a ring. The ring is in use for as long as it
// has both a buffer and a size; setting a callback takes both away.
#include "tts/core/interface/audio_params.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "tts/core/interface/handle.h"

namespace tts {
namespace {

constexpr uint32_t highest_gain_step = 10;
constexpr uint8_t output_rate_codes[] = {6, 8, 11, 12, 16, 22, 24, 32, 44, 48};

// The ring is detached while its buffer is still known, and then forgotten together with its event
// callback. The sink gets the user data that was given at creation.
tts_status set_callback(tts_instance& instance, uint64_t value) {
  audio_sink& sink = *instance.audio;
  ring_detach(sink);
  sink.read_output.buffer = nullptr;
  sink.read_output.buffer_size = 0;
  sink.read_output.on_event = nullptr;
  sink.callback = param_to_pointer<std::remove_pointer_t<audio_callback>>(value);
  sink.user_data = instance.user_data;
  return TTS_OK;
}

// Buffer and size arrive in separate calls, each passed here with the stored value of the other.
// The first call merely stores its half; the second finds both and attaches the ring. Any later
// change detaches the old ring before the new values are written.
tts_status set_ring(tts_instance& instance, uint8_t* buffer, uint64_t size) {
  if (!std::in_range<ptrdiff_t>(size)) return TTS_ERR_INVALID_VALUE;
  audio_sink& sink = *instance.audio;
  ring_detach(sink);
  sink.read_output.buffer = buffer;
  sink.read_output.buffer_size = size;
  if (buffer != nullptr && size != 0) ring_attach(instance, sink);
  return TTS_OK;
}

// The limit is the size of the attached ring's buffer, so an empty one accepts no threshold at
// all. The ring must therefore be set up first.
tts_status set_threshold(read_output_state& state, uint64_t milliseconds) {
  if (milliseconds == 0 || milliseconds > state.ring.buffer.size()) return TTS_ERR_INVALID_VALUE;
  state.threshold = static_cast<int32_t>(milliseconds);
  state.watermark_due = true;
  return TTS_OK;
}

// 0 asks for the default format. Any other value must equal what audio_format builds from 2 and
// one of the listed rate codes. The source is forgotten when the format really changes, so setting
// the same format again disturbs nothing.
tts_status set_output_format(audio_sink& sink, uint64_t value) {
  const uint64_t format = value == 0 ? default_audio_format : value;
  const auto is_wanted = [&](uint8_t code) { return format == audio_format(2, code); };
  if (std::ranges::none_of(output_rate_codes, is_wanted)) return TTS_ERR_UNKNOWN_PARAM;
  if (format != sink.output_format) audio_forget_source(sink);
  sink.output_format = format;
  return TTS_OK;
}

}  // namespace

// An empty answer differs from a refusal: it lets set_param go on to look the id up among the
// unsupported ones.
std::optional<tts_status> set_audio_param(tts_instance& instance, uint32_t id, uint64_t value) {
  audio_sink& sink = *instance.audio;
  read_output_state& ring = sink.read_output;
  switch (id) {
    case tts_param_audio_callback:
      return set_callback(instance, value);
    case tts_param_gain:
      if (static_cast<uint32_t>(value) > highest_gain_step) return TTS_ERR_INVALID_VALUE;
      sink.gain_step = value;
      return TTS_OK;
    case tts_param_event_callback:
      ring.on_event = param_to_pointer<std::remove_pointer_t<event_callback>>(value);
      return TTS_OK;
    case tts_param_ring_buffer:
      return set_ring(instance, param_to_pointer<uint8_t>(value), ring.buffer_size);
    case tts_param_ring_size:
      return set_ring(instance, ring.buffer, value);
    case tts_param_ring_threshold:
      return set_threshold(ring, value);
    case tts_param_audio_format:
      return set_output_format(sink, value);
    default:
      return std::nullopt;
  }
}

// Reads back what set_audio_param stored, without touching the ring.
std::optional<uint64_t> audio_param(const audio_sink& sink, uint32_t id) {
  switch (id) {
    case tts_param_audio_callback:
      return param_from_pointer(sink.callback);
    case tts_param_gain:
      return sink.gain_step;
    case tts_param_event_callback:
      return param_from_pointer(sink.read_output.on_event);
    case tts_param_ring_buffer:
      return param_from_pointer(sink.read_output.buffer);
    case tts_param_ring_size:
      return sink.read_output.buffer_size;
    case tts_param_ring_threshold:
      // The threshold is signed; the cast to 32 bits keeps a negative one from being extended over
      // all 64.
      return static_cast<uint32_t>(sink.read_output.threshold);
    case tts_param_audio_format:
      return sink.output_format;
    default:
      return std::nullopt;
  }
}

}  // namespace tts
