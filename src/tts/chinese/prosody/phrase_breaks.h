// What the phrase predictors of both languages share. A predictor lists its words as items, has
// them scored and the scores normalised, overrides what it knows better, and has the breaks chosen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tts/core/runtime/pack.h"

namespace tts {

// Word codes. Those of the words that a model knows begin at `pbrk_first_code`.
enum : uint16_t { pbrk_unknown_code = 0, pbrk_sentinel_code = 1, pbrk_first_code = 2 };

// Normalised scores add up to `pbrk_certain`. A break of `pbrk_forced` beats every other.
enum : int32_t { pbrk_certain = 256, pbrk_forced = 32767 };

struct pbrk_item {
  uint16_t code = pbrk_sentinel_code;
  uint8_t length = 0;  // in syllables
  uint8_t pos = 0;
  uint8_t last = 0;  // the word's last syllable
  int32_t brk = 0;   // the score of a break after the word
  int32_t nobrk = 0;

  bool breaks() const { return nobrk < brk; }
};

// The words of a sentence between sentinels.
struct pbrk_items {
  static constexpr size_t leading = 2;
  static constexpr size_t trailing = 3;
  static constexpr size_t capacity = 283;

  pbrk_item all[leading + capacity + trailing];
  size_t count = 0;

  // A word for which there is no room is dropped.
  void add(const pbrk_item& word) {
    if (count < capacity) all[leading + count++] = word;
  }
  std::span<pbrk_item> words() { return {all + leading, count}; }

  // The last word always ends a phrase, so only these are scored.
  std::span<pbrk_item> inner_words() { return words().first(count > 0 ? count - 1 : 0); }
};

// Adds the model's deltas to the scores. `directory` is the offset of its template directory.
void pbrk_score_features(tts_context& ctx, pack_stream& model, size_t total_syllables,
                         uint32_t directory, pbrk_items& items);

// Turns the summed scores into probabilities out of `pbrk_certain`.
void pbrk_normalise_scores(pbrk_items& items);

// Whose phrase lengths are preferred.
enum class pbrk_mode : uint8_t { chinese = 1, english = 2 };

// Cuts the words into phrases from the left, and makes their scores certain. One or two words that
// are left over keep theirs, but for the last, which always breaks.
void pbrk_choose_breaks(std::span<pbrk_item> words, pbrk_mode mode);

// The syllables of the words from `from` up to `to`.
uint16_t pbrk_span_length(std::span<const pbrk_item> words, size_t from, size_t to);

}  // namespace tts
