/*
 * Handles zero-terminated UCS-2 strings: copying, joining, comparing, searching and formatting.
 * The copies that end with a zero come down to ucs2_copy_n, and those without a capacity need a
 * destination with room for the text and its zero. Formatting turns each number into bytes with
 * format_text, widens them and appends them to the output.
 */
#include "support/text/ucs2.h"

#include <algorithm>
#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

#include "support/text/strings.h"

namespace support {
namespace {

// Bounds both the buffer in widened and the count in ascii_to_ucs2, so the two must agree. The
// longest "%f" of an IEEE double takes 317 characters and fits.
constexpr int max_widened = 511;

std::u16string widened(const std::string& bytes) {
  char16_t units[max_widened + 1];
  ascii_to_ucs2(bytes.data(), static_cast<int>(bytes.size()), units);
  return units;
}

// The list comes by reference because each va_arg must move the caller's list on to the next
// argument. A "%s" takes a zero-terminated char16_t text, which must not be null; an unknown
// letter yields nothing and takes no argument.
std::u16string converted(char conversion, std::va_list& arguments) {
  switch (conversion) {
    case '%':
      return u"%";
    case 'd':
      return widened(format_text("%d", va_arg(arguments, int)));
    case 'x':
      return widened(format_text("%x", va_arg(arguments, unsigned)));
    case 'f':
      return widened(format_text("%f", va_arg(arguments, double)));
    case 's':
      return va_arg(arguments, const char16_t*);
    default:
      return {};
  }
}

int format_into(char16_t* destination, int capacity, const char* format, std::va_list& arguments) {
  int length = 0;
  for (; *format != '\0' && length < capacity - 1; ++format) {
    if (*format != '%') {
      destination[length++] = static_cast<uint8_t>(*format);
      destination[length] = 0;
      continue;
    }
    // A '%' at the very end stops here, before the loop's own step would pass the terminating
    // zero.
    if (*++format == '\0') break;
    const std::u16string text = converted(*format, arguments);
    // A piece goes in whole or not at all. With capacity 8, "ab%d" and 123456, the six digits do
    // not fit in the six units left with their zero, so the output stays "ab" and the result is 7.
    if (text.size() >= static_cast<size_t>(capacity - length)) return capacity - 1;
    length += ucs2_copy(destination + length, text.c_str());
  }
  return length;
}

// For each length of a match, the longest shorter match that it ends with.
std::vector<int> failure_table(const char16_t* pattern, int length) {
  std::vector<int> table(length + 1);
  // For "abab" the entries for lengths 1 to 4 are 0, 0, 1, 2.
  for (int at = 1, matched = 0; at < length; ++at) {
    while (matched > 0 && pattern[at] != pattern[matched]) matched = table[matched];
    if (pattern[at] == pattern[matched]) ++matched;
    table[at + 1] = matched;
  }
  return table;
}

}  // namespace

int ucs2_len(const char16_t* text) { return static_cast<int>(std::u16string_view(text).size()); }

int ucs2_copy_raw(char16_t* destination, const char16_t* source, int count) {
  std::copy_n(source, count, destination);
  return count;
}

int ucs2_copy_n(const char16_t* source, int count, char16_t* destination) {
  *std::copy_n(source, count, destination) = 0;
  return count;
}

int ucs2_copy(char16_t* destination, const char16_t* source) {
  return ucs2_copy_n(source, ucs2_len(source), destination);
}

int ucs2_cpy(const char16_t* source, char16_t* destination) {
  // The source comes first here but second in ucs2_copy. Two writable buffers passed in the wrong
  // order would still compile.
  return ucs2_copy(destination, source);
}

int ucs2_cat(const char16_t* source, char16_t* destination) {
  return ucs2_copy(destination + ucs2_len(destination), source);
}

int ucs2_ncpy(const char16_t* source, char16_t* destination, int capacity) {
  if (*source == 0) return ucs2_copy(destination, source);
  if (capacity <= 0) return 0;
  const int length = ucs2_len(source);
  ucs2_copy_n(source, std::min(length, capacity - 1), destination);
  // A text of exactly `capacity` units has been cut to make room for the zero: "abcd" with
  // capacity 4 leaves "abc" and returns -1.
  return length < capacity ? length : -1;
}

int ucs2_ncat(const char16_t* source, char16_t* destination, int room) {
  if (*source == 0) return 0;
  if (room <= 0) return -1;
  // `room` is counted from the end of the present text and includes the zero; it is not the size
  // of the whole buffer. The result counts only the units added.
  return ucs2_ncpy(source, destination + ucs2_len(destination), room);
}

int ucs2_differs(const char16_t* a, const char16_t* b) { return ucs2_cmp(a, b) != 0 ? 1 : 0; }

int ucs2_cmp(const char16_t* a, const char16_t* b) {
  return std::clamp(std::u16string_view(a).compare(b), -1, 1);
}

const char16_t* ucs2_find(const char16_t* text, int text_length, const char16_t* pattern,
                          int pattern_length) {
  if (text_length < pattern_length) return nullptr;
  if (pattern_length <= 0) return text;
  const std::vector<int> fall_back = failure_table(pattern, pattern_length);
  for (int at = 0, matched = 0; at < text_length; ++at) {
    while (matched > 0 && text[at] != pattern[matched]) matched = fall_back[matched];
    if (text[at] == pattern[matched]) ++matched;
    // Returning at once keeps `matched` below the pattern's length, so pattern[matched] is always
    // in range. For "abab" in "xabab" the match completes at 4, and 4 + 1 - 4 gives its start, 1.
    if (matched == pattern_length) return text + at + 1 - matched;
  }
  return nullptr;
}

int ascii_to_ucs2(const char* bytes, int length, char16_t* out) {
  // A negative length counts as 0, and bytes past the limit are dropped. `out` needs one unit more
  // than the count, for the zero.
  const int count = std::clamp(length, 0, max_widened);
  *std::transform(bytes, bytes + count, out, [](char c) { return static_cast<uint8_t>(c); }) = 0;
  return count;
}

int ucs2_format(char16_t* destination, int capacity, const char* format, ...) {
  if (destination == nullptr || format == nullptr || capacity < 1) return 0;
  *destination = 0;
  std::va_list arguments;
  va_start(arguments, format);
  const int length = format_into(destination, capacity, format, arguments);
  va_end(arguments);
  return length;
}

int write_utf16le_bom(std::FILE* stream) {
  // Written as single bytes, low byte of U+FEFF first, so the order does not depend on the
  // machine's.
  std::fwrite("\xFF", 1, 1, stream);
  return static_cast<int>(std::fwrite("\xFE", 1, 1, stream));
}

}  // namespace support
