#include "tts/core/runtime/strings.h"

#include <algorithm>

namespace tts {
namespace {

constexpr int order(size_t a, size_t b) { return (a > b) - (a < b); }
constexpr int byte_order(char a, char b) {
  return order(static_cast<uint8_t>(a), static_cast<uint8_t>(b));
}

const char* find(std::string_view text, std::string_view pattern, bool by_character) {
  for (size_t at = 0; at + pattern.size() <= text.size();) {
    if (str_compare_n(text.data() + at, pattern.data(), pattern.size()) == 0) {
      return text.data() + at;
    }
    at += by_character && is_gbk_lead(text[at]) ? 2 : 1;
  }
  return nullptr;
}

void skip_blanks(std::string_view& text) {
  while (!text.empty() && static_cast<uint8_t>(text[0]) <= ' ') text.remove_prefix(1);
}

}  // namespace

int mem_compare(const void* a, const void* b, size_t count) {
  return str_compare_n(static_cast<const char*>(a), static_cast<const char*>(b), count);
}

size_t str_length(const char* text) { return std::strlen(text); }

size_t str_length16(const void* units) {
  const auto* bytes = static_cast<const uint8_t*>(units);
  size_t count = 0;
  while ((bytes[2 * count] | bytes[2 * count + 1]) != 0) ++count;
  return count;
}

int str_compare(std::string_view a, std::string_view b) {
  const int common = str_compare_n(a.data(), b.data(), std::min(a.size(), b.size()));
  return common != 0 ? common : order(a.size(), b.size());
}

int str_compare_n(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (a[i] != b[i]) return byte_order(a[i], b[i]);
  }
  return 0;
}

int str_compare_nocase(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const bool letters = is_ascii_letter(a[i]) && is_ascii_letter(b[i]);
    const int result =
        letters ? byte_order(to_ascii_upper(a[i]), to_ascii_upper(b[i])) : byte_order(a[i], b[i]);
    if (result != 0) return result;
  }
  return 0;
}

const char* str_find_char(std::string_view text, char wanted) {
  return str_find(text, {&wanted, 1});
}

const char* str_find(std::string_view text, std::string_view pattern) {
  return find(text, pattern, false);
}

const char* str_find_gbk(std::string_view text, std::string_view pattern) {
  return find(text, pattern, true);
}

int32_t str_to_int(std::string_view text) {
  skip_blanks(text);
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  skip_blanks(text);

  uint32_t value = 0;
  for (; !text.empty() && is_ascii_digit(text[0]); text.remove_prefix(1)) {
    value = value * 10 + (text[0] - '0');
  }
  return static_cast<int32_t>(negative ? 0 - value : value);
}

size_t str_from_int(uint32_t value, char* digits) {
  size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  std::reverse(digits, digits + count);
  return count;
}

}  // namespace tts
