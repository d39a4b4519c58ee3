/*
 * Judges and rewrites GBK text one character at a time. Folding and removing share one in-place
 * rewrite, which hands each character to a callback and closes the gaps. is_valid_gbk is the
 * strict check; the functions that change text accept broken pairs and step by gbk_char_size.
 */
#include "support/text/gbk.h"

#include "gbk_literal.h"
#include "support/text/ascii.h"
#include "support/text/code_page.h"

namespace support {
namespace {

constexpr uint8_t first_trail = 0x40;

constexpr uint16_t ideographic_zero = u'〇'_gbk;

// Ideographs, and what may stand in a name as one: 〇 and the codes of no character. Only the
// symbols of rows A1 to A9 are left out.
bool is_ideograph(uint8_t lead, uint8_t trail) {
  if (lead < 0x80 || lead == 0xFF || trail < first_trail || trail == delete_byte || trail == 0xFF) {
    return false;
  }
  const auto code = static_cast<uint16_t>(lead << 8 | trail);
  // A1A2, the mark 、, lies in a symbol row and names a character, so it fails. A140 lies in the
  // same row but is left to the user, so it passes.
  return lead < 0xA1 || lead > 0xA9 || code == ideographic_zero || names_no_character(code);
}

bool lists_pair(std::string_view pairs, std::string_view pair) {
  // Compares at even offsets only, so the trail byte of one listed pair and the lead byte of the
  // next never count as a pair.
  for (size_t at = 0; at < pairs.size(); at += 2) {
    if (pairs.substr(at, 2) == pair) return true;
  }
  return false;
}

// Puts in place of each character what `replace` returns for it, which is never longer.
template <typename Replace>
std::string& rewrite(std::string& text, Replace replace) {
  // Writing never overtakes reading, since no replacement is longer than its character. The bytes
  // still to be read stay intact, even though a returned view may point into this same text.
  char* end = text.data();
  for (size_t at = 0; at < text.size();) {
    const std::string_view character = gbk_char_at(text, at);
    at += character.size();
    for (const char byte : replace(character)) *end++ = byte;
  }
  return text.erase(end - text.data());
}

}  // namespace

bool names_no_character(uint16_t code) {
  return is_left_to_user(code) || code_page::is_unassigned(code);
}

bool is_valid_gbk(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<uint8_t>(text[at]);
    if (byte < 0x80) continue;
    if (byte == 0x80 || byte == 0xFF || at + 1 == text.size()) return false;
    const auto next = static_cast<uint8_t>(text[at + 1]);
    if (next < first_trail || next == delete_byte || next == 0xFF) return false;
    ++at;
  }
  return true;
}

std::string keep_ideographs(std::string_view text) {
  std::string ideographs;
  for (size_t at = 0; at + 1 < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at]);
    if (is_ideograph(lead, static_cast<uint8_t>(text[at + 1]))) {
      ideographs.push_back(text[at]);
      ideographs.push_back(text[at + 1]);
    }
    at += lead < delete_byte ? 1 : 2;
  }
  return ideographs;
}

std::string& to_lower_ascii(std::string& text) {
  for (size_t at = 0; at < text.size(); at += gbk_char_size(text, at)) {
    // Only the first byte of a character is lowered: a trail byte 0x41 equals 'A' but belongs to
    // its pair.
    text[at] = to_lower(text[at]);
  }
  return text;
}

std::string& fold_fullwidth_ascii(std::string& text) {
  // Declared outside the lambda because the returned view points at it until rewrite has copied
  // the byte.
  char ascii = 0;
  return rewrite(text, [&](std::string_view character) {
    const uint16_t code = gbk_code(character);
    if (code < u'！'_gbk || code > u'￣'_gbk) return character;
    // For Ａ, A3C1 less A3A1 is 0x20, and adding '!' (0x21) gives 0x41, 'A'.
    ascii = static_cast<char>(code - u'！'_gbk + '!');
    return std::string_view(&ascii, 1);
  });
}

std::string& remove_listed_chars(std::string& text, std::string_view singles,
                                 std::string_view pairs) {
  const auto is_listed = [&](std::string_view character) {
    if (character.size() == 2) return lists_pair(pairs, character);
    if (singles.empty()) return false;
    return static_cast<uint8_t>(character[0]) < ' ' || singles.find(character[0]) != singles.npos;
  };
  return rewrite(text, [&](std::string_view character) {
    return is_listed(character) ? std::string_view() : character;
  });
}

}  // namespace support
