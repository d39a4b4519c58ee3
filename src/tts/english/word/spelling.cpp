/*
 * Decides whether a run of letters is said as a word or spelled out, and supplies the phones of
 * the letter names. The mode can force the answer. Otherwise en_is_spelled goes from the length
 * through patterns that are hard to say to vowels and capitals, and the first test that applies
 * decides.
 */
#include "tts/english/word/spelling.h"

#include <algorithm>

#include "tts/english/letters.h"

namespace tts {
namespace {

using namespace en_phone;

constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";
constexpr size_t longest_pronounced_word = 26;
constexpr size_t longest_abbreviation = 5;

// clang-format off
constexpr en_letter_name letter_names[alphabet_size] = {
    {ey},    {b, iy}, {s, iy},    {d, iy}, {iy},    {eh, f}, {jh, iy}, {ey, ch}, {ay},
    {jh, ey}, {k, ey}, {eh, l},   {eh, m}, {eh, n}, {ow},    {p, iy},  {k, y, uw}, {aa, r},
    {eh, s}, {t, iy}, {y, uw},    {v, iy}, {d, ah, b, l, y, uw}, {eh, k, s}, {w, ay}, {z, iy}};
// clang-format on

bool is_vowel_letter(uint8_t letter) {
  return is_one_of(en_fold(letter), {'a', 'e', 'i', 'o', 'u', 'y'});
}

// A byte that folding leaves alone counts as lower case, even if it is no letter.
bool is_lower_case(uint8_t letter) { return en_fold(letter) == letter; }

// The most consonants that a word of that length can have in a row and still be said.
size_t longest_consonant_run(size_t word_length, bool only_capitals) {
  if (only_capitals || word_length < 6) return 3;
  return word_length < 8 ? 5 : 6;
}

bool cannot_be_said(std::string_view letters) {
  size_t consonants = 0;
  size_t equal_letters = 0;
  bool only_capitals = true;
  for (size_t i = 0; i < letters.size(); ++i) {
    const bool repeats = i > 0 && en_fold(letters[i]) == en_fold(letters[i - 1]);
    equal_letters = repeats ? equal_letters + 1 : 1;
    consonants = is_vowel_letter(letters[i]) ? 0 : consonants + 1;
    only_capitals = only_capitals && !is_lower_case(letters[i]);
    if (equal_letters == 3) return true;
    // Capitals are judged up to this letter only. HTMLdoc is spelled, as its four capital
    // consonants exceed 3, while the five consonants that end "lengths" stay within its limit of
    // 5.
    if (consonants > longest_consonant_run(letters.size(), only_capitals)) return true;
  }
  return false;
}

// Compares with the alphabet from the first letter on, so "def" is held against "defghi" and so
// forth. There must be a first letter.
bool is_run_of_alphabet(std::string_view letters) {
  return en_starts_with(en_text_from(alphabet, en_letter_index(letters[0])), letters);
}

bool has_vowel(std::string_view letters) { return std::ranges::any_of(letters, is_vowel_letter); }

}  // namespace

bool en_is_spelled(uint8_t word_mode, std::string_view letters) {
  if (word_mode == en_word_mode::spell_without_vowel) return !has_vowel(letters);
  if (word_mode == en_word_mode::spell_all) return true;
  // Has to precede the tests below, which read the first letter.
  if (letters.empty() || letters.size() > longest_pronounced_word) return true;
  if (letters.size() == 1) return en_fold(letters[0]) != 'a';
  if (cannot_be_said(letters) || is_run_of_alphabet(letters)) return true;
  if (letters.size() > longest_abbreviation) return false;
  // Up to five letters, capitals alone are reason enough: ABOUT is spelled, but About and LETTER
  // are said.
  return !has_vowel(letters) || std::ranges::none_of(letters, is_lower_case);
}

en_letter_name en_sentence_letter_name(uint8_t letter) {
  return en_fold(letter) == 'r' ? en_letter_name{aa} : en_latin_letter_name(letter);
}

en_letter_name en_latin_letter_name(uint8_t letter) {
  return en_is_letter(letter) ? letter_names[en_letter_index(letter)] : en_letter_name{};
}

}  // namespace tts
