// How the English side looks at text: ASCII letters without regard to case, and the few classes of
// character that end a word or a sentence.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tts {

inline constexpr size_t alphabet_size = 26;

// The byte at a position, or 0 beyond the end.
constexpr uint8_t en_byte_at(std::string_view text, size_t at) {
  return at < text.size() ? static_cast<uint8_t>(text[at]) : 0;
}

// The text from a position on, empty beyond the end.
constexpr std::string_view en_text_from(std::string_view text, size_t at) {
  text.remove_prefix(std::min(at, text.size()));
  return text;
}

constexpr std::string_view en_text_before(std::string_view text, size_t end) {
  return {text.data(), std::min(end, text.size())};
}

// Lowers a letter. Other bytes may change too, but never into a letter.
constexpr uint8_t en_fold(uint8_t byte) { return byte | 0x20; }

// 0 for a to 25 for z; anything else is larger.
constexpr uint8_t en_letter_index(uint8_t byte) { return en_fold(byte) - 'a'; }

constexpr bool en_is_letter(uint8_t byte) { return en_letter_index(byte) < alphabet_size; }

constexpr bool en_letter_at(std::string_view text, size_t at) {
  return en_is_letter(en_byte_at(text, at));
}

constexpr size_t en_leading_letters(std::string_view text, size_t limit = SIZE_MAX) {
  size_t count = 0;
  while (count < limit && en_letter_at(text, count)) ++count;
  return count;
}

// How many bytes the two texts begin with in common, whatever their case.
constexpr size_t en_common_prefix(std::string_view a, std::string_view b) {
  const size_t limit = std::min(a.size(), b.size());
  size_t count = 0;
  while (count < limit && en_fold(a[count]) == en_fold(b[count])) ++count;
  return count;
}

constexpr bool en_starts_with(std::string_view text, std::string_view start) {
  return en_common_prefix(text, start) == start.size();
}

// 1 when a sorts after b, -1 when before, 0 when they differ in case at most.
constexpr int ena_compare_nocase(std::string_view a, std::string_view b) {
  const size_t at = en_common_prefix(a, b);
  if (at < a.size() && at < b.size()) return en_fold(a[at]) > en_fold(b[at]) ? 1 : -1;
  return static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size());
}

enum class en_char_class : uint8_t {
  end = 0,
  letter = 1,
  blank = 2,  // Two bytes wide: a single ASCII blank counts as `other`.
  punctuation = 4,
  other = 5,
  line_end = 8,
};

// The class and the width of the character that the text begins with.
en_char_class entn_char_class(std::string_view text, size_t& length);

bool entn_is_punctuation(std::string_view text, size_t& length);
bool entn_is_comma(std::string_view text);

// -1 for an ASCII blank, 1 for the full-width one, else 0.
int ena_is_space(std::string_view text);

}  // namespace tts
