// What the letter trees and the stress tree ask about, and what a letter tree can answer. The
// engine and the learner that grows the trees both build their questions here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tts/english/phones.h"

namespace tts {

// One way to read a letter: a phone or silence, and perhaps a second phone.
struct lts_sound {
  uint8_t phone;
  uint8_t second = en_phone::none;
};

// The sounds of letter 0 (a) to 25 (z). A leaf of the letter's tree is an index into them.
std::span<const lts_sound> lts_letter_sounds(size_t letter);
inline constexpr size_t lts_most_sounds = 15;

// Four letters on either side, the last three phones or silences, and the last phone.
using lts_letter_features = std::array<uint8_t, 12>;
inline constexpr size_t lts_context_letters = 8;
inline constexpr uint8_t lts_no_letter = 26;

// The sounds chosen for the letters of a word so far.
struct lts_history {
  std::array<uint8_t, 3> recent{};
  uint8_t last_phone = en_phone::none;

  void add(lts_sound sound);
};

lts_letter_features lts_describe_letter(std::string_view letters, size_t at,
                                        const lts_history& history);

// The leaves of the stress tree, and what stands for a syllable before the first.
enum : uint8_t { lts_unstressed, lts_primary, lts_secondary, lts_no_syllable };

// The vowel, both ends of the word, five phones on either side of the vowel, the stress of the two
// syllables before, and the word's length in syllables and in phones.
using lts_stress_features = std::array<uint8_t, 23>;

lts_stress_features lts_describe_vowel(std::span<const uint8_t> phones, size_t at, size_t syllables,
                                       uint8_t last_stress, uint8_t stress_before_last);

}  // namespace tts
