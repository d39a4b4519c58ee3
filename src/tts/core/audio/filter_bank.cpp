// Floating point is used during compilation only; the engine holds the rounded taps.
#include "tts/core/audio/filter_bank.h"

#include <array>
#include <cstddef>
#include <numbers>

namespace tts {
namespace {

using std::numbers::pi;

// The cut-off lies a little below half the slower rate, so that less of the slope folds back.
constexpr double passed_share = 0.96;
constexpr double q15_one = 32768;

// A Taylor series of twelve terms. Wrapping the angle into -pi to pi first keeps it accurate:
// there the last term added is about 1e-11 at most, while a larger angle would need more terms.
constexpr double sine(double angle) {
  while (angle > pi) angle -= 2 * pi;
  while (angle < -pi) angle += 2 * pi;
  double sum = 0;
  double term = angle;
  for (int power = 1; power < 25; power += 2) {
    sum += term;
    term *= -angle * angle / ((power + 1) * (power + 2));
  }
  return sum;
}

template <size_t Taps>
consteval std::array<int16_t, Taps> design(uint32_t threshold) {
  // Each tap count in the bank is odd, so the centre falls on a tap: 17 taps give 8.
  constexpr double centre = (Taps - 1) / 2.0;
  std::array<double, Taps> shape{};
  double sum = 0;
  for (size_t i = 0; i < Taps; ++i) {
    const double distance = i < centre ? centre - i : i - centre;
    const double angle = pi * distance * passed_share / threshold;
    // The cosine is taken as a shifted sine; the window is 1 at the centre and 0.08 at both ends.
    const double window = 0.54 + 0.46 * sine(pi / 2 - pi * distance / centre);
    // At distance 0 the quotient would be 0 / 0; its limit is 1.
    shape[i] = window * (distance == 0 ? 1 : sine(angle) / angle);
    sum += shape[i];
  }
  std::array<int16_t, Taps> taps{};
  for (size_t i = 0; i < Taps; ++i) {
    // Dividing by the sum makes the taps add up to about 32768, which is a gain of 1. The cast
    // truncates, hence the half added away from zero.
    const double scaled = shape[i] / sum * q15_one;
    taps[i] = static_cast<int16_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
  }
  return taps;
}

// A variable of its own, since the filter's span needs an array that outlives compilation.
template <uint32_t Threshold, size_t Taps>
constexpr std::array<int16_t, Taps> taps_of = design<Taps>(Threshold);

template <uint32_t Threshold, size_t Taps>
constexpr low_pass_filter filter{Threshold, taps_of<Threshold, Taps>};

constexpr low_pass_filter bank[] = {
    filter<2, 17>,   filter<3, 25>,   filter<4, 33>,   filter<5, 41>,
    filter<6, 49>,   filter<8, 97>,   filter<9, 73>,   filter<11, 111>,
    filter<12, 133>, filter<16, 129>, filter<24, 193>, filter<30, 241>,
};

}  // namespace

std::span<const low_pass_filter> audio_filter_bank() { return bank; }

}  // namespace tts
