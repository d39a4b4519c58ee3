// The engine's own memory and string primitives. Bytes compare as unsigned, and comparisons answer
// -1, 0 or 1.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tts {

inline void mem_zero(void* buffer, size_t count) { std::memset(buffer, 0, count); }
inline void mem_copy(void* to, const void* from, size_t count) {
  if (count != 0) std::memcpy(to, from, count);
}
inline void mem_move(void* to, const void* from, size_t count) {
  if (count != 0) std::memmove(to, from, count);
}
int mem_compare(const void* a, const void* b, size_t count);

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_ascii_letter(char c) { return is_ascii_upper(c) || is_ascii_lower(c); }
constexpr char to_ascii_upper(char c) { return is_ascii_lower(c) ? static_cast<char>(c - 32) : c; }
constexpr char to_ascii_lower(char c) { return is_ascii_upper(c) ? static_cast<char>(c + 32) : c; }

constexpr bool is_gbk_lead(char c) { return static_cast<uint8_t>(c) > 0x80; }

// The first two bytes as one number, as u'一'_gbk gives it; 0 for a shorter text.
constexpr uint16_t gbk_code(std::string_view text) {
  if (text.size() < 2) return 0;
  return static_cast<uint8_t>(text[0]) << 8 | static_cast<uint8_t>(text[1]);
}

// Whether a character is one of a text that has only two-byte characters.
constexpr bool gbk_is_among(std::string_view characters, uint16_t character) {
  for (; characters.size() >= 2; characters.remove_prefix(2)) {
    if (gbk_code(characters) == character) return true;
  }
  return false;
}

// substr for an engine without exceptions: a start beyond the text gives an empty text.
constexpr std::string_view str_slice(std::string_view text, size_t start, size_t count = SIZE_MAX) {
  text.remove_prefix(std::min(start, text.size()));
  return {text.data(), std::min(count, text.size())};
}

size_t str_length(const char* text);
size_t str_length16(const void* units);

int str_compare(std::string_view a, std::string_view b);
int str_compare_n(const char* a, const char* b, size_t count);
int str_compare_nocase(const char* a, const char* b, size_t count);

// The first occurrence, or null. The GBK form matches only at the start of a character.
const char* str_find_char(std::string_view text, char wanted);
const char* str_find(std::string_view text, std::string_view pattern);
const char* str_find_gbk(std::string_view text, std::string_view pattern);

// Blanks, an optional '-', blanks and digits; wraps at 32 bits.
int32_t str_to_int(std::string_view text);

// Writes up to ten digits and no terminator; answers their number.
size_t str_from_int(uint32_t value, char* digits);

}  // namespace tts
