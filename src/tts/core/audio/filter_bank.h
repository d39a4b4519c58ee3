// The resampler's twelve low-pass filters: Hamming-windowed sincs in Q15, designed by the compiler.
#pragma once

#include <cstdint>
#include <span>

namespace tts {

struct low_pass_filter {
  uint32_t threshold;  // Serves conversions whose larger factor is at least this.
  std::span<const int16_t> taps;
};

// In rising order of threshold. Every filter is symmetric and passes 0 Hz unchanged.
std::span<const low_pass_filter> audio_filter_bank();

}  // namespace tts
