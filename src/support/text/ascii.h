// ASCII classes, case and numbers, the same in every locale and for either sign of char.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace support {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_letter(char c) { return is_upper(c) || is_lower(c); }
constexpr bool is_quote(char c) { return c == '"' || c == '\''; }

// The bytes 0x01 to 0x1F.
constexpr bool is_control(char c) { return c != '\0' && static_cast<uint8_t>(c) < 0x20; }

constexpr char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Byte by byte, without regard to GBK pairs.
constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return to_lower(x) == to_lower(y); });
}

// With `automatic`, "0x" begins a hexadecimal number and "0" an octal one.
enum class number_base { decimal, automatic };

// Reads what it can after leading white space, as strtol does, and saturates at 32 bits on every
// target. A text without a number gives 0.
int32_t parse_int(std::string_view text, number_base base = number_base::decimal);

// The same for a 32-bit unsigned value, as strtoul does where long has 32 bits: the digits saturate
// at 0xFFFFFFFF, and a minus sign negates modulo 2^32.
uint32_t parse_unsigned(std::string_view text, number_base base = number_base::decimal);

// As strtod does in the "C" locale.
double parse_double(std::string_view text);

}  // namespace support
