// Small arithmetic of the audio side that the engine offers and does not use itself.
#pragma once

#include <cstdint>

namespace tts {

struct pointer_and_value {
  void* pointer;
  uint32_t value;
};

constexpr pointer_and_value pair_make(void* pointer, uint32_t value) { return {pointer, value}; }

// Parabolas over a 16-bit setting that both map 0 to 128: one rises with it, the other falls.
constexpr int32_t audio_curve_up(int16_t setting) {
  const int32_t distance = (setting >> 2) + 12288;
  return (distance * distance >> 21) + 56;
}

constexpr int32_t audio_curve_down(int16_t setting) {
  const int32_t distance = (setting >> 2) - 12288;
  return (distance * distance >> 21) + 56;
}

}  // namespace tts
