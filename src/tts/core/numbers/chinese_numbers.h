// Reads ASCII digits aloud as GBK characters, and tells which characters belong to a numeral.
//
// Each reader fills the start of `out` and answers the bytes written. It writes nothing, and
// answers 0, when `out` is smaller than the longest reading that so many digits can have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tts {

// One character a byte, 点 for a full stop: two bytes of room a digit. With `one_as_yao` a 1 is
// read 幺, as in telephone numbers, unless it stands alone.
size_t num_read_digits_zh(std::string_view digits, std::span<char> out, bool one_as_yao);

// The same in the forms of call signs: 洞 幺 两 拐 勾 for 0 1 2 7 9.
size_t num_read_digits_zh_spoken(std::string_view digits, std::span<char> out);

// 12000 is 一万两千: four bytes of room a digit.
size_t num_read_cardinal_zh(std::string_view digits, std::span<char> out);

// A cardinal, then 点 and single digits if there is a fraction: four bytes of room a byte.
size_t num_read_decimal_zh(std::string_view number, std::span<char> out);

// A character is its GBK code, lead byte first.
bool num_is_zh_digit(uint16_t character);     // 零 to 九, and 两
bool num_is_zh_unit(uint16_t character);      // 十 百 千 万 亿 点
bool num_is_zh_big_unit(uint16_t character);  // 万 亿

// The value of 零 to 九, 幺 and 两, or -1.
int num_zh_digit_value(uint16_t character);

}  // namespace tts
