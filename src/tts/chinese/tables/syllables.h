// Readings, and the codes under which packs store them.
//
//   syllable code   bits 4-14 row + 1, bits 0-3 the tone digit; 0 names no syllable
//   compact code    bits 0-8 a Mandarin row (rows 81 and 189 left out), bits 9-11 the tone digit
//
// Every lookup takes constant time: the tables are indexed when they are compiled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tts {

// Which character table, and with it which syllable table, an analysis uses.
enum class cn_table_kind : uint8_t { mandarin = 1, cantonese = 4 };

// A tone code is the tone digit plus its language's base, or 0 for no tone.
inline constexpr uint8_t mandarin_tone_base = 4;
inline constexpr uint8_t cantonese_tone_base = 13;

enum : uint8_t { tone_first = 5, tone_second, tone_third, tone_fourth, tone_neutral };

// The Mandarin digits 6 to 9 are the four tones once more, this much higher.
inline constexpr uint8_t second_tone_series = 5;

struct cn_reading {
  uint8_t initial = 0;  // 0 when the syllable has none
  uint8_t final = 0;
  uint8_t tone = 0;

  constexpr bool operator==(const cn_reading&) const = default;
};

inline constexpr uint16_t mandarin_row_count = 1136;
inline constexpr uint16_t cantonese_row_count = 694;
inline constexpr uint16_t no_syllable_row = 0xFFFF;
inline constexpr size_t longest_syllable_name = 6;

constexpr uint16_t py_code(unsigned row, unsigned tone_digit) {
  return static_cast<uint16_t>((row + 1) << 4 | tone_digit);
}

constexpr uint16_t py_expand_compact(uint16_t compact) {
  const unsigned row = compact & 0x1FF;
  return py_code(row + (row > 80 ? 1 : 0) + (row > 187 ? 1 : 0), compact >> 9 & 7);
}

// The spelling of a row; empty for a row that does not exist.
std::string_view py_name(unsigned row);
// The row of a spelling without its tone digit, or `no_syllable_row`.
uint16_t py_find(std::string_view text);
// A code of no row gives no reading, and a digit above 9 no tone.
cn_reading py_decode(uint16_t code);
// The first row with these phones, or `no_syllable_row`.
uint16_t py_syllable_of(uint8_t initial, uint8_t final);

// The same for Cantonese, except that a row past the table's end decodes to a toneless "aa".
std::string_view py_yue_name(unsigned row);
uint16_t py_yue_find(std::string_view text);
cn_reading py_yue_decode(uint16_t code);
uint16_t py_yue_syllable_of(uint8_t initial, uint8_t final);

inline cn_reading py_decode_as(cn_table_kind kind, uint16_t code) {
  return kind == cn_table_kind::cantonese ? py_yue_decode(code) : py_decode(code);
}

// The syllable code of a spelling with its tone digit, such as "zhong1", or 0. Mandarin may leave
// the digit out, and then has the neutral tone.
uint16_t py_parse(cn_table_kind kind, std::string_view text);

}  // namespace tts
