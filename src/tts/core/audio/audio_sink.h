// Takes the audio that the stages make, amplifies it, converts it to the rate that the caller asked
// for, and passes it to the caller's audio callback. Without a callback all audio is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tts/core/audio/read_output.h"
#include "tts/core/audio/resampler.h"
#include "tts/core/runtime/context.h"
#include "tts/tts.h"

namespace tts {

// A format word holds the bytes of a sample in its high byte and the rate's code in its low one.
constexpr uint16_t audio_format(uint8_t sample_bytes, uint8_t rate_code) {
  return sample_bytes << 8 | rate_code;
}
constexpr uint16_t default_audio_format = audio_format(2, 22);

constexpr uint32_t audio_rate(uint16_t format) {
  const uint32_t code = format & 0xFF;
  return code % 11 == 0 ? code / 11 * 11025 : code * 1000;
}

struct audio_sink {
  audio_callback callback = nullptr;
  void* user_data = nullptr;
  uint16_t gain_step = 0;
  uint16_t source_format = 0;  // 0 until a stage sets one.
  uint16_t output_format = default_audio_format;
  audio_resampler resampler;
  read_output_state read_output;
};

// A format that cannot be converted to the output format fails the context.
void audio_set_format(tts_context& ctx, audio_sink& sink, uint16_t format);

// Audio passes unconverted until a stage sets its format again.
void audio_forget_source(audio_sink& sink);

// Gives the callback, and so the caller, a chance to stop the run.
void audio_probe(tts_context& ctx, audio_sink& sink);

// The samples are amplified in place.
void audio_write(tts_context& ctx, audio_sink& sink, std::span<int16_t> samples);
void audio_write_silence(tts_context& ctx, audio_sink& sink, uint32_t milliseconds);

void audio_apply_gain(std::span<int16_t> samples, int gain_step);

}  // namespace tts
