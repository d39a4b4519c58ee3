// Reading Chinese numerals of any size as digits. Texts are GBK. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

namespace pres {

// Replaces each run of numeral characters by its number: 第三章第十节 gives 第3章第10节. A run that
// spells no number, such as the 千 of 千里, stays, and so does a lone character where no number
// stands: 大陆, 红十字, 十字路口 (but 十个, 五元, 陆佰元, 第一).
std::string convert_cn_numerals(std::string_view text);

// One numeral: 三百五 gives "350", 三点一四 "3.14" and 三亿 "3亿". The result is empty when the
// numeral cannot be read or a part of it passes 31 bits, and the numeral itself when its parts can
// be read but do not fit together. `lower` says that it follows a unit, where at most one digit may
// stand alone, with or without a 零 before it.
std::string cn_numeral_to_digits(std::string_view numeral, bool lower);

// Digit by digit: 幺二三 gives "123". Empty if anything else is in the text.
std::string cn_digits_to_digits(std::string_view text);

// The place of the text's first character among the numeral characters, or -1. The digits have the
// places 0 to 29, the units and 点 those up to 38.
int cn_numeral_index(std::string_view text);

// The offset of a character in the text, or npos.
size_t gbk_strstr(std::string_view text, std::string_view needle);

// One of 零 to 十, or 两; else the result is empty.
std::string cn_digit_to_digit(std::string_view text);

// A number below 100, without any check that it is one.
std::string cn_tens_to_digits(std::string_view text);

}  // namespace pres
