// A decoded character, and what each single byte of input becomes.
#pragma once

#include <cstdint>

#include "gbk_literal.h"
#include "tts/core/input/codec_manager.h"
#include "tts/core/runtime/strings.h"

namespace tts {

constexpr uint16_t wide_blank = u'　'_gbk;
constexpr uint16_t euro_sign = 0xA2E3;
constexpr uint16_t line_break_symbol = 0xDC87;

// One byte for a digit, a letter or a transcription symbol; otherwise two, the first one high.
struct gbk_char {
  char_class kind = char_class::none;
  uint16_t code = 0;
};

// Everything but digits and letters takes its full-width form.
constexpr gbk_char codec_ascii_to_gbk(uint8_t byte) {
  switch (byte) {
    case '\t':
    case '\v':
    case ' ':
      return {char_class::symbol, wide_blank};
    case '\n':
      return {char_class::symbol, line_break_symbol};
    case '$':
      return {char_class::symbol, u'＄'_gbk};
    case '~':
      return {char_class::symbol, u'～'_gbk};
    case 0x80:
      return {char_class::symbol, euro_sign};
    default:
      break;
  }
  if (byte < ' ') return {};
  if (is_ascii_digit(static_cast<char>(byte))) return {char_class::digit, byte};
  if (is_ascii_letter(static_cast<char>(byte)) || byte > 0x80) return {char_class::letter, byte};
  return {char_class::symbol, static_cast<uint16_t>(u'！'_gbk + (byte - '!'))};
}

// The digit or letter behind a full-width one; any other code is a symbol.
constexpr gbk_char narrowed(uint16_t code) {
  const auto ascii = static_cast<char>(code - u'！'_gbk + '!');
  const bool full_width = code >= u'０'_gbk && code <= u'ｚ'_gbk;
  if (full_width && (is_ascii_digit(ascii) || is_ascii_letter(ascii))) {
    return codec_ascii_to_gbk(ascii);
  }
  return {char_class::symbol, code};
}

}  // namespace tts
