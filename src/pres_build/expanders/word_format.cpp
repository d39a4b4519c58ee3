// The steps of normalising a personal word.
#include "pres_build/expanders/word_format.h"

#include "gbk_literal.h"
#include "pres_build/expanders/whole_characters.h"
#include "support/text/conversion.h"

namespace pres {
namespace {

// The place before '！' in the row of full-width ASCII, to which GBK assigns no character.
constexpr std::string_view full_width_blank = "\xA3\xA0";
constexpr std::string_view ideographic_space = "\u3000"_gbk;

std::string to_half_width(std::string_view text) {
  return folded_to_ascii(rewrite_characters(text, [](std::string_view character) {
    // without_blanks tests only for a plain and an ideographic space, so this blank has to become
    // one of them to be dropped.
    return character == full_width_blank ? " " : character;
  }));
}

// An ideographic space stays between two ASCII words, which would otherwise run together.
std::string without_blanks(std::string_view text) {
  std::string result;
  bool after_ascii_word = false;
  for (size_t at = 0; at < text.size();) {
    // Steps by whole characters, since the two equal bytes of an ideographic space can also be the
    // end of one character and the start of the next.
    const std::string_view character = support::gbk_char_at(text, at);
    at += character.size();
    const bool parts_words =
        after_ascii_word && at < text.size() && is_ascii_letter_or_digit(text.substr(at));
    // Skipping leaves after_ascii_word as it was, so of two ideographic spaces between "A" and "B"
    // the first goes and the second stays. A plain space always goes: "a b" becomes "ab".
    if (character == " " || (character == ideographic_space && !parts_words)) continue;
    result += character;
    after_ascii_word = is_ascii_letter_or_digit(character);
  }
  return result;
}

}  // namespace

word_format word_format::from(const support::ini_config& config) {
  const auto text = [&](const char* key, const char* fallback) {
    std::string value;
    config.get_string("format", key, value, fallback);
    return value;
  };
  // A missing key counts as on; a value other than exactly "true" is off.
  const auto option = [&](const char* key) { return text(key, "true") == "true"; };
  return {.halfchar = option("halfchar"),
          .lowchar = option("lowchar"),
          .simplified = option("simplified"),
          .trim_ch = text("trim_ch", ""),
          .trim_gb = text("trim_gb", ""),
          .trim_space = option("trim_space")};
}

std::string word_format::normalise(std::string_view word) const {
  std::string text = halfchar ? to_half_width(word) : std::string(word);
  // Follows the folding, so that a full-width capital is lowered too.
  if (lowchar) support::to_lower_ascii(text);
  if (simplified) text = support::trad_to_simp(text);
  // The lists meet text already converted: with lowchar on, a capital in trim_ch matches nothing.
  support::remove_listed_chars(text, trim_ch, trim_gb);
  return trim_space ? without_blanks(text) : text;
}

}  // namespace pres
