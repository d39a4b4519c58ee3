// GBK text, character by character. The second byte of a pair may look like a letter or like '\',
// so whatever searches GBK text for ASCII steps with gbk_char_size. Nothing here has state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace support {

constexpr bool is_gbk_lead(char byte) {
  return static_cast<uint8_t>(byte) >= 0x80 && static_cast<uint8_t>(byte) <= 0xFE;
}

// The bytes of the character at `at`, which must lie in the text: 2 for a lead byte that is
// followed by a byte other than zero, else 1.
constexpr size_t gbk_char_size(std::string_view text, size_t at) {
  return is_gbk_lead(text[at]) && at + 1 < text.size() && text[at + 1] != '\0' ? 2 : 1;
}

// The one or two bytes of the character at `at`.
constexpr std::string_view gbk_char_at(std::string_view text, size_t at) {
  return {text.data() + at, gbk_char_size(text, at)};
}

// Never the second byte of a pair.
inline constexpr uint8_t delete_byte = 0x7F;

// The areas that the code page leaves to the user: rows AA to AF and F8 to FE above A0, and rows
// A1 to A7 up to A0, each without the trail byte 7F. Windows and GB 18030 give them the private
// code points from U+E000 on, area by area, row by row.
struct gbk_area {
  uint8_t first_lead, last_lead, first_trail, last_trail;
};
inline constexpr gbk_area user_areas[] = {
    {0xAA, 0xAF, 0xA1, 0xFE}, {0xF8, 0xFE, 0xA1, 0xFE}, {0xA1, 0xA7, 0x40, 0xA0}};
inline constexpr char16_t first_user_unit = 0xE000;

constexpr bool is_left_to_user(uint16_t code) {
  const auto lead = static_cast<uint8_t>(code >> 8);
  const auto trail = static_cast<uint8_t>(code);
  for (const gbk_area& area : user_areas) {
    if (lead >= area.first_lead && lead <= area.last_lead && trail >= area.first_trail &&
        trail <= area.last_trail && trail != delete_byte) {
      return true;
    }
  }
  return false;
}

// Whether the code is left to the user or was never assigned. Either may stand for a character that
// the code page lacks, such as one of a name.
bool names_no_character(uint16_t code);

// A character as a number, lead byte first, to compare with u'一'_gbk.
constexpr uint16_t gbk_code(std::string_view character) {
  const auto first = static_cast<uint8_t>(character[0]);
  return character.size() == 1 ? first : first << 8 | static_cast<uint8_t>(character[1]);
}

// The characters of a text, each as a view: for (std::string_view c : gbk_chars(text)).
class gbk_chars {
 public:
  struct sentinel {};
  struct iterator {
    std::string_view rest;

    constexpr std::string_view operator*() const { return gbk_char_at(rest, 0); }
    constexpr void operator++() { rest.remove_prefix(gbk_char_size(rest, 0)); }
    constexpr bool operator!=(sentinel) const { return !rest.empty(); }
  };

  constexpr explicit gbk_chars(std::string_view text) : text_(text) {}
  constexpr iterator begin() const { return {text_}; }
  static constexpr sentinel end() { return {}; }

 private:
  std::string_view text_;
};

// False for a text with 0x80, with 0xFF, or with a lead byte that begins no pair: one at the end,
// or one before a byte below 0x40, 0x7F or 0xFF. The first bytes of the four-byte forms of GB 18030
// are among these, and so are pairs that a cut or a wrong code page leaves.
bool is_valid_gbk(std::string_view text);

// Only the characters of the text that may stand in a name, in order: the ideographs, 〇, and the
// codes that name no character, such as those left to the user. Symbols and ASCII go.
std::string keep_ideographs(std::string_view text);

// The rest change the text in place and return it.

// 'A' to 'Z' become 'a' to 'z'.
std::string& to_lower_ascii(std::string& text);

// The full-width forms A3A1 to A3FE become their ASCII bytes.
std::string& fold_fullwidth_ascii(std::string& text);

// Removes the pairs listed in `pairs` and the single bytes listed in `singles`; unless `singles` is
// empty, the control bytes go with them.
std::string& remove_listed_chars(std::string& text, std::string_view singles,
                                 std::string_view pairs);

}  // namespace support
