/*
 * Cuts a word's phones into syllables, either at its vowels or at given starts. The records count
 * phones from the word's own first one, and ens_take_syllables later makes them positions in the
 * sentence. The last syllable carries the word boundary.
 */
#include "tts/english/sentence/syllable_groups.h"

#include <algorithm>

#include "tts/english/phones.h"

namespace tts {
namespace {

en_syllable syllable_from(size_t first_phone) {
  en_syllable syllable{};
  syllable.level = en_level::syllable;
  syllable.first_phone = first_phone;
  return syllable;
}

// The only syllable of a word is judged by the stress of the word's first phone.
uint8_t lone_stress(std::span<const uint8_t> stresses) {
  const bool primary = !stresses.empty() && stresses[0] == en_stress::primary;
  return primary ? en_stress::primary : en_stress::monosyllable;
}

}  // namespace

size_t ena_count_syllables(std::span<const uint8_t> phones) {
  // Agrees with what ena_group_syllables returns: a word without vowels is still one syllable.
  return phones.empty() ? 0 : std::max<size_t>(std::ranges::count_if(phones, en_is_vowel), 1);
}

size_t ena_group_syllables(en_syllable* syllables, std::span<const uint8_t> phones,
                           std::span<const uint8_t> stresses) {
  if (phones.empty()) return 0;
  syllables[0] = syllable_from(0);
  size_t vowels = 0;
  for (size_t i = 0; i < phones.size(); ++i) {
    if (!en_is_vowel(phones[i])) continue;
    // Each later vowel opens a syllable itself, so consonants stay with the vowel before them:
    // consonant, vowel, consonant, vowel gives starts 0 and 3.
    if (vowels > 0) syllables[vowels] = syllable_from(i);
    if (!stresses.empty()) syllables[vowels].stress = stresses[i];
    ++vowels;
  }
  if (phones.size() == 1 || (vowels == 1 && !stresses.empty())) {
    // Replaces the stress taken from the vowel.
    syllables[0].stress = lone_stress(stresses);
  }
  const size_t count = std::max<size_t>(vowels, 1);
  syllables[count - 1].level = en_level::word;
  return count;
}

size_t ena_group_syllables_at(en_syllable* syllables, size_t phone_count,
                              std::span<const uint8_t> stresses, std::span<const uint8_t> starts) {
  size_t count = 0;
  for (size_t i = 0; i < phone_count; ++i) {
    // The first phone needs no entry in the starts, and repeated entries do no harm.
    if (i == 0 || std::ranges::count(starts, i) != 0) syllables[count++] = syllable_from(i);
    uint8_t& stress = syllables[count - 1].stress;
    // The syllable gets the highest stress code among its phones, vowels or not.
    if (!stresses.empty()) stress = std::max(stress, stresses[i]);
  }
  if (count == 0) return 0;
  if (phone_count == 1 || (count == 1 && !stresses.empty())) {
    syllables[0].stress = lone_stress(stresses);
  }
  syllables[count - 1].level = en_level::word;
  return count;
}

}  // namespace tts
