// Converts a stream of 16-bit samples from one rate to another with a polyphase filter.
//
// With the rates reduced to L / M, every M input samples give L output samples. The state is a
// plain record that owns nothing; a zeroed one passes samples through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tts {

enum resampler_flag : uint32_t {
  resampler_exact_rates = 0x02,       // The rates are not rounded to whole kHz.
  resampler_filter_by_source = 0x04,  // Below twice the source rate, M alone picks the filter.
};

struct audio_resampler {
  // Room for the worst pair of public formats: 11025 to 48000 Hz has the most phases and
  // coefficients, 48000 to 6000 Hz the longest history.
  static constexpr size_t max_phases = 48;
  static constexpr size_t max_coefficients = 288;
  static constexpr size_t max_history = 107;

  uint32_t interpolation = 0;  // L
  uint32_t decimation = 0;     // M
  uint32_t taps_per_phase = 0;
  int16_t coefficients[max_coefficients] = {};  // L groups, in the order of their use
  uint8_t steps[max_phases] = {};               // input samples to advance after each group

  // The taps_per_phase - 1 samples before the next output, then those that wait for their M-th.
  int16_t history[max_history] = {};
  uint32_t waiting = 0;
};

// Starts a new stream. Answers false, and leaves a resampler that converts nothing, for a rate of 0
// or a pair whose tables do not fit.
bool audio_resampler_init(audio_resampler& resampler, uint32_t source_rate, uint32_t target_rate,
                          uint32_t flags = 0);

inline bool audio_resampler_converts(const audio_resampler& resampler) {
  return resampler.interpolation != resampler.decimation;
}

// Answers the number of samples written. The output needs room for L samples for every M of the
// input, rounded up; with less, or with none, the input is not taken and the answer is 0.
size_t audio_resample(audio_resampler& resampler, std::span<const int16_t> input,
                      std::span<int16_t> output);

// About how many samples the next `input_count` will give.
size_t audio_resample_estimate(const audio_resampler& resampler, size_t input_count);

}  // namespace tts
