#include "support/text/ascii.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>

namespace support {
namespace {

constexpr std::string_view white_space = " \t\n\v\f\r";

// Takes a "0x" off the digits.
int take_radix(std::string_view& digits, number_base base) {
  if (base == number_base::decimal || !digits.starts_with('0')) return 10;
  if (!equal_ignoring_case(digits.substr(0, 2), "0x")) return 8;
  digits.remove_prefix(2);
  return 16;
}

}  // namespace

int32_t parse_int(std::string_view text, number_base base) {
  text.remove_prefix(std::min(text.find_first_not_of(white_space), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const int radix = take_radix(text, base);

  uint32_t magnitude = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude, radix);
  if (result.ec == std::errc::result_out_of_range) magnitude = UINT32_MAX;
  const int64_t value = negative ? -int64_t{magnitude} : int64_t{magnitude};
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

double parse_double(std::string_view text) {
  // The C library hands out its built-in object for this locale: there is nothing to fail or free.
  static const auto c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(std::string(text).c_str(), nullptr, c_locale);
}

}  // namespace support
