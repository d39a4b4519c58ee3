/*
 * Checks a fixed-point resampler by the tones it gives, by exact comparison with a slow direct
 * filter, and by the shape of its filter bank. A resampler is initialised with two rates and then
 * keeps state between calls, so consecutive conversions continue one stream. The tests convert
 * through a helper that trims the output to the returned count.
 */
#include "tts/core/audio/resampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

#include "tts/core/audio/filter_bank.h"

namespace tts {
namespace {

using samples = std::vector<int16_t>;

constexpr uint32_t public_rates[] = {6000,  8000,  11025, 12000, 16000,
                                     22050, 24000, 32000, 44100, 48000};

samples convert(audio_resampler& resampler, std::span<const int16_t> input) {
  samples output(8 * input.size() + audio_resampler::max_phases);
  output.resize(audio_resample(resampler, input, output));
  return output;
}

TEST(Resampler, KeepsThePitchLengthAndLoudnessOfAToneBetweenAllPublicRates) {
  for (const uint32_t source : public_rates) {
    samples tone(source / 10);  // 50 periods of 500 Hz
    for (size_t i = 0; i < tone.size(); ++i) {
      tone[i] = 10000 * std::sin(2 * std::numbers::pi * 500 * i / source);
    }
    for (const uint32_t target : public_rates) {
      SCOPED_TRACE(testing::Message() << source << " to " << target);
      audio_resampler resampler;
      ASSERT_TRUE(audio_resampler_init(resampler, source, target));
      const samples output = convert(resampler, tone);

      int periods = 0;
      bool high = false;
      for (const int16_t sample : output) {
        if (!high && sample > 5000) ++periods;
        // The threshold depends on the state: a period starts above 5000 and ends only at -5000 or
        // below, so ripple around one level is not counted twice.
        high = sample > (high ? -5000 : 5000);
      }
      EXPECT_NEAR(periods, 50, 1);
      EXPECT_NEAR(output.size(), target / 10.0, target / 1000.0 + 5);
      // With 48 phases the longest filter has five taps to each, which leaves a ripple of a tenth.
      EXPECT_NEAR(std::ranges::max(output), 10000, source == 11025 && target == 48000 ? 1200 : 600);
    }
  }
}

// The textbook form: stuff zeros, filter, keep every M-th.
TEST(Resampler, AgreesWithDirectFilteringHoweverTheInputIsCut) {
  constexpr size_t up = 8, down = 11;
  const auto taps = audio_filter_bank()[7].taps;
  ASSERT_EQ(taps.size(), 111u);

  std::mt19937 random(7);
  samples input(down * 40);
  for (int16_t& sample : input) sample = static_cast<int16_t>(random());
  samples expected;
  for (size_t at = 0; at < input.size() * up; at += down) {
    int64_t sum = 0;
    for (size_t tap = 0; tap < taps.size() && tap <= at; ++tap) {
      // Only positions divisible by `up` hold an input sample. At position 11, taps 3 and 11 meet
      // input[1] and input[0].
      if ((at - tap) % up == 0) sum += taps[tap] * input[(at - tap) / up];
    }
    // The shift comes before the multiplication by 8, and the bits it drops matter because the
    // comparison is exact.
    expected.push_back(std::clamp<int64_t>((sum >> 15) * int{up}, INT16_MIN, INT16_MAX));
  }

  audio_resampler resampler;
  // These rates are 441 to 320, or 1.378, which 11 to 8, or 1.375, only approximates; init accepts
  // that unless exact rates are asked for.
  ASSERT_TRUE(audio_resampler_init(resampler, 22050, 16000));
  EXPECT_EQ(audio_resample_estimate(resampler, input.size()), expected.size());
  samples output;
  for (std::span<const int16_t> rest = input; !rest.empty();) {
    // The count can be 0, so an empty piece must neither add nor lose samples.
    const size_t count = std::min<size_t>(random() % 30, rest.size());
    const samples part = convert(resampler, rest.first(count));
    output.insert(output.end(), part.begin(), part.end());
    rest = rest.subspan(count);
  }
  EXPECT_EQ(output, expected);
}

TEST(Resampler, FiltersAreSymmetricWithUnityGain) {
  for (const auto& [threshold, taps] : audio_filter_bank()) {
    EXPECT_TRUE(std::equal(taps.begin(), taps.end(), taps.rbegin())) << threshold;
    EXPECT_NEAR(std::accumulate(taps.begin(), taps.end(), 0), 32768, 16) << threshold;
    EXPECT_NEAR(taps[taps.size() / 2] * threshold, 32768, 1600) << threshold;
  }
}

TEST(Resampler, RefusesWhatDoesNotFitAndThenConvertsNothing) {
  audio_resampler resampler;
  EXPECT_FALSE(audio_resampler_init(resampler, 0, 8000));
  EXPECT_FALSE(audio_resampler_init(resampler, 64000, 1000));
  EXPECT_FALSE(audio_resampler_init(resampler, 22050, 48000, resampler_exact_rates));
  EXPECT_EQ(convert(resampler, samples{1, 2, 3}), (samples{1, 2, 3}));

  ASSERT_TRUE(audio_resampler_init(resampler, 8000, 16000));
  int16_t too_small[5];
  // Three samples at twice the rate make six, one more than fits, and then nothing is written out
  // in part: the count is 0.
  EXPECT_EQ(audio_resample(resampler, samples{1, 2, 3}, too_small), 0u);
}

}  // namespace
}  // namespace tts
