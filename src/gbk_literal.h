// Chinese text, written as characters in UTF-8 sources and turned into GBK by the compiler.
//
//   "分公司"_gbk    a std::string_view of the GBK bytes: static, and followed by a zero byte
//   u'一'_gbk       one character as a number, lead byte first: 0xD2BB
//
// A character that GBK lacks does not compile. A literal leaves nothing of the table at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gbk_literal {

// The GBK code of each UCS-2 character, in pages of 256; 0 or a null page where there is none.
// The pages are string literals because those cost the compiler next to nothing.
constexpr const char16_t* pages[256] = {
#include "gbk_literal_table.inc"
};

// Never defined: reaching it ends constant evaluation, with its name in the message.
void character_is_not_in_gbk();

constexpr uint16_t code_of(char32_t character) {
  if (character < 0x80) return static_cast<uint16_t>(character);
  const char16_t* page = character <= 0xFFFF ? pages[character >> 8] : nullptr;
  if (page == nullptr || page[character & 0xFF] == 0) character_is_not_in_gbk();
  return page[character & 0xFF];
}

// A character never takes more bytes in GBK than in UTF-8, so N bytes hold the result.
template <size_t N>
struct text {
  char bytes[N]{};
  size_t size = 0;

  consteval text(const char (&utf8)[N]) {
    for (size_t at = 0; at + 1 < N;) {
      const auto lead = static_cast<uint8_t>(utf8[at++]);
      const int trail_bytes = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
      char32_t character = trail_bytes == 0 ? lead : lead & (0x3F >> trail_bytes);
      for (int i = 0; i < trail_bytes; ++i) character = character << 6 | (utf8[at++] & 0x3F);

      const uint16_t code = code_of(character);
      if (code > 0xFF) bytes[size++] = static_cast<char>(code >> 8);
      bytes[size++] = static_cast<char>(code);
    }
  }
};

}  // namespace gbk_literal

template <gbk_literal::text Text>
consteval std::string_view operator""_gbk() {
  return {Text.bytes, Text.size};
}

consteval uint16_t operator""_gbk(char16_t character) { return gbk_literal::code_of(character); }
