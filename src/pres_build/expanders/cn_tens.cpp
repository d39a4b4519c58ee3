// A short way for numbers below 100, for callers that know they have one. No build takes it.
#include "pres_build/expanders/cn_numerals.h"
#include "pres_build/expanders/numconverter.h"
#include "pres_build/expanders/whole_characters.h"

namespace pres {

std::string cn_digit_to_digit(std::string_view text) {
  if (text == "两"_gbk) return "2";
  if (text == "十"_gbk) return "10";
  for (size_t digit = 0; digit < std::size(digit_numerals); ++digit) {
    if (text == digit_numerals[digit]) return std::to_string(digit);
  }
  return {};
}

std::string cn_tens_to_digits(std::string_view text) {
  if (std::string digit = cn_digit_to_digit(text); !digit.empty()) return digit;

  const size_t ten_at = gbk_strstr(text, "十"_gbk);
  if (ten_at == 0) return '1' + cn_digit_to_digit(text.substr(wide));
  std::string digits = cn_digit_to_digit(text.substr(0, wide));
  if (ten_at == wide) {
    const std::string_view units = text.substr(2 * wide);
    digits += units.empty() ? "0" : cn_digit_to_digit(units);
  }
  return digits;
}

}  // namespace pres
