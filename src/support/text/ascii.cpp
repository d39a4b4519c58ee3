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

struct magnitude {
  bool negative = false;
  bool too_large = false;  // Then the digits are UINT32_MAX.
  uint32_t digits = 0;
};

magnitude read_magnitude(std::string_view text, number_base base) {
  text.remove_prefix(std::min(text.find_first_not_of(white_space), text.size()));
  magnitude read{.negative = text.starts_with('-')};
  if (read.negative || text.starts_with('+')) text.remove_prefix(1);
  const int radix = take_radix(text, base);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), read.digits, radix);
  read.too_large = result.ec == std::errc::result_out_of_range;
  if (read.too_large) read.digits = UINT32_MAX;
  return read;
}

}  // namespace

int32_t parse_int(std::string_view text, number_base base) {
  const magnitude read = read_magnitude(text, base);
  const int64_t value = read.negative ? -int64_t{read.digits} : int64_t{read.digits};
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

uint32_t parse_unsigned(std::string_view text, number_base base) {
  const magnitude read = read_magnitude(text, base);
  return read.negative && !read.too_large ? 0U - read.digits : read.digits;
}

double parse_double(std::string_view text) {
  // The C library hands out its built-in object for this locale: there is nothing to fail or free.
  static const auto c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(std::string(text).c_str(), nullptr, c_locale);
}

}  // namespace support
