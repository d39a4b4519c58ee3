// In principle L - 1 zeros go between two samples, the result is filtered and every M-th sample
// kept. Only the taps that meet a real sample are ever multiplied: those of one phase.
#include "tts/core/audio/resampler.h"

#include <algorithm>
#include <numeric>

#include "tts/core/audio/filter_bank.h"

namespace tts {
namespace {

// 11025 becomes 11 and 22050 becomes 22, so their ratio stays 1 to 2. A rate below 500 Hz becomes
// 0, which the initialisation refuses.
uint32_t nearest_khz(uint32_t rate) { return rate / 1000 + (rate % 1000 >= 500 ? 1 : 0); }

std::span<const int16_t> choose_filter(uint32_t up, uint32_t down, uint32_t flags) {
  // For L = 3 and M = 2, 3 / 2 = 1 is below 2, so the flag makes the selector 2 instead of 3.
  const bool by_source = (flags & resampler_filter_by_source) && up / 2 < down;
  const uint32_t selector = by_source ? down : std::max(up, down);
  const bool exact = flags & resampler_exact_rates;

  const auto bank = audio_filter_bank();
  const low_pass_filter* chosen = exact ? &bank.front() : &bank.back();
  for (const low_pass_filter& filter : bank) {
    // The loop runs on to the last match, which relies on the bank's rising order: selector 7 gets
    // the filter of threshold 6. With exact rates it must match exactly, or the first filter is
    // used.
    if (exact ? filter.threshold == selector : filter.threshold <= selector) chosen = &filter;
  }
  return chosen->taps;
}

// Stores the phases in the order in which the output meets them. For L = 3 and M = 2 that is 0, 2,
// 1, with steps 0, 1, 1, which add up to M. L and M have no common factor, so each phase comes up
// once. Shorter phases keep the zeros of the cleared record at their end.
void deal_taps_to_phases(audio_resampler& resampler, std::span<const int16_t> taps) {
  const uint32_t up = resampler.interpolation;
  uint32_t phase = 0;
  for (uint32_t group = 0; group < up; ++group) {
    int16_t* coefficient = &resampler.coefficients[group * resampler.taps_per_phase];
    for (size_t tap = phase; tap < taps.size(); tap += up) *coefficient++ = taps[tap];
    resampler.steps[group] = (phase + resampler.decimation) / up;
    phase = (phase + resampler.decimation) % up;
  }
}

// Turns the M waiting samples into L, and drops the M oldest from the history.
void produce_cycle(audio_resampler& resampler, int16_t* output) {
  const uint32_t taps = resampler.taps_per_phase;
  const int16_t* coefficient = resampler.coefficients;
  // The first waiting sample. The steps before the last group add up to less than M, so the index
  // stays within the waiting samples.
  size_t newest = taps - 1;
  for (uint32_t group = 0; group < resampler.interpolation; ++group) {
    int64_t sum = 0;
    for (uint32_t age = 0; age < taps; ++age) {
      sum += *coefficient++ * resampler.history[newest - age];
    }
    // The taps of one phase add up to only about 1 / L, which the factor makes up for. The clamp
    // catches overshoot at steep edges.
    output[group] =
        std::clamp<int64_t>((sum >> 15) * resampler.interpolation, INT16_MIN, INT16_MAX);
    newest += resampler.steps[group];
  }
  const int16_t* kept = resampler.history + resampler.decimation;
  std::copy(kept, kept + taps - 1, resampler.history);
  resampler.waiting = 0;
}

}  // namespace

bool audio_resampler_init(audio_resampler& resampler, uint32_t source_rate, uint32_t target_rate,
                          uint32_t flags) {
  // Clearing first gives a failed start equal factors of 0, which pass samples through, and a new
  // stream a silent history.
  resampler = {};
  if (!(flags & resampler_exact_rates)) {
    source_rate = nearest_khz(source_rate);
    target_rate = nearest_khz(target_rate);
  }
  if (source_rate == 0 || target_rate == 0) return false;
  if (source_rate == target_rate) return true;

  const uint32_t divisor = std::gcd(source_rate, target_rate);
  const uint32_t up = target_rate / divisor;
  const uint32_t down = source_rate / divisor;
  if (up > audio_resampler::max_phases || down > audio_resampler::max_history) return false;

  const auto taps = choose_filter(up, down, flags);
  const uint32_t taps_per_phase = (taps.size() + up - 1) / up;
  // 11 to 48 kHz gives L = 48 and 241 taps, so 6 per phase and 288 in all, which just fits.
  if (up * taps_per_phase > audio_resampler::max_coefficients) return false;
  if (taps_per_phase - 1 + down > audio_resampler::max_history) return false;

  resampler.interpolation = up;
  resampler.decimation = down;
  resampler.taps_per_phase = taps_per_phase;
  deal_taps_to_phases(resampler, taps);
  return true;
}

size_t audio_resample(audio_resampler& resampler, std::span<const int16_t> input,
                      std::span<int16_t> output) {
  if (!audio_resampler_converts(resampler)) {
    if (output.size() < input.size()) return 0;
    std::ranges::copy(input, output.begin());
    return input.size();
  }
  // Samples left from the last call count too: with M = 2, one waiting and four new ones make two
  // cycles and leave one. The room is checked before any sample is stored, so a refused call can
  // be repeated.
  const size_t cycles = (resampler.waiting + input.size()) / resampler.decimation;
  if (output.empty() || output.size() / resampler.interpolation < cycles) return 0;

  size_t written = 0;
  for (const int16_t sample : input) {
    resampler.history[resampler.taps_per_phase - 1 + resampler.waiting] = sample;
    if (++resampler.waiting < resampler.decimation) continue;
    produce_cycle(resampler, &output[written]);
    written += resampler.interpolation;
  }
  return written;
}

size_t audio_resample_estimate(const audio_resampler& resampler, size_t input_count) {
  if (!audio_resampler_converts(resampler)) return input_count;
  // For L = 3 and M = 2, five samples give 7, or 10 if one was waiting; the true counts are 6 and
  // 9.
  const uint64_t converted = uint64_t{input_count} * resampler.interpolation / resampler.decimation;
  return converted + (resampler.waiting > 0 ? resampler.interpolation : 0);
}

}  // namespace tts
