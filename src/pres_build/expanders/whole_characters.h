// Searches and cuts that keep GBK characters whole. A search for bytes does not: the second byte of
// 我 and the first of 家 together read as 壹, a character that is not there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/text/ascii.h"
#include "support/text/gbk.h"

namespace pres {

// The bytes of an ideograph, and of every other character that is not ASCII.
constexpr size_t wide = 2;

// `at` is at most the text's size.
constexpr bool is_character_boundary(std::string_view text, size_t at) {
  size_t boundary = 0;
  while (boundary < at) boundary += support::gbk_char_size(text, boundary);
  return boundary == at;
}

// The offset of the first occurrence of a word that is not empty, or npos.
constexpr size_t find_characters(std::string_view text, std::string_view word) {
  for (size_t at = 0; at < text.size(); at += support::gbk_char_size(text, at)) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(word) && is_character_boundary(rest, word.size())) return at;
  }
  return std::string_view::npos;
}

// The first or last `count` bytes, which the text has; nothing if the cut would split a character.
constexpr std::optional<std::string_view> first_bytes(std::string_view text, size_t count) {
  if (!is_character_boundary(text, count)) return std::nullopt;
  return text.substr(0, count);
}
constexpr std::optional<std::string_view> last_bytes(std::string_view text, size_t count) {
  if (!is_character_boundary(text, text.size() - count)) return std::nullopt;
  return text.substr(text.size() - count);
}

// A new text of what `rewrite` returns for each character: that one, another, or an empty view.
template <typename Rewrite>
std::string rewrite_characters(std::string_view text, Rewrite rewrite) {
  std::string result;
  for (const std::string_view character : support::gbk_chars(text)) result += rewrite(character);
  return result;
}

// Full-width ASCII as ASCII, but without the ';' that '；' would become: that separates variants.
inline std::string folded_to_ascii(std::string text) {
  std::erase(support::fold_fullwidth_ascii(text), ';');
  return text;
}

// Asked of every character of a contact. Outside the rows of symbols, A1 to A9, a character of two
// valid bytes is an ideograph, and is answered without making a text of it.
inline bool is_ideograph(std::string_view character) {
  if (character.size() == wide) {
    const auto lead = static_cast<uint8_t>(character[0]);
    const auto trail = static_cast<uint8_t>(character[1]);
    const bool symbol_row = lead >= 0xA1 && lead <= 0xA9;
    if (lead >= 0x81 && lead <= 0xFE && !symbol_row && trail >= 0x40 && trail <= 0xFE &&
        trail != 0x7F) {
      return true;
    }
  }
  return !support::keep_ideographs(character).empty();
}

// The ideographs of a text, as support::keep_ideographs gives them. Most names and words are
// ideographs alone, and are given back as they are; else the ideographs are put in `kept`.
inline std::string_view ideographs_of(std::string_view text, std::string& kept) {
  bool whole = text.size() % wide == 0;
  for (size_t at = 0; whole && at < text.size(); at += wide) {
    whole = is_ideograph(text.substr(at, wide));
  }
  if (whole) return text;
  kept = support::keep_ideographs(text);
  return kept;
}

constexpr bool is_ascii(std::string_view character) {
  return static_cast<uint8_t>(character[0]) < 0x80;
}

constexpr bool is_ascii_letter_or_digit(std::string_view character) {
  return support::is_letter(character[0]) || support::is_digit(character[0]);
}

}  // namespace pres
