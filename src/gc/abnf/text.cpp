// Trimming and validation, each in one pass from the front.
#include "gc/abnf/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "gbk_literal.h"
#include "support/text/gbk.h"

namespace gc {
namespace {

// Trims padding, drops a final semicolon, checks UTF-8 sequences and joins paths. Trimming walks
// whole characters from the front and asks here about each one, because the second byte of a GBK
// pair can look like an ASCII character when read from the end.
bool is_padding(std::string_view character, std::string_view set) {
  if (character.size() > 1) return character == "　"_gbk;
  // The cast keeps bytes from 0x80 up from being negative, and so below ' ', where char is signed.
  return static_cast<uint8_t>(character[0]) < ' ' ||
         set.find(character[0]) != std::string_view::npos;
}

int leading_ones(char byte) { return std::countl_one(static_cast<uint8_t>(byte)); }

}  // namespace

std::string_view trim_text(std::string_view text, std::string_view set, bool gbk) {
  // Text that is all padding leaves both at the end, which gives an empty result.
  size_t first = text.size();
  size_t end = text.size();
  for (size_t at = 0, size = 0; at < text.size(); at += size) {
    size = gbk ? support::gbk_char_size(text, at) : 1;
    if (is_padding(text.substr(at, size), set)) continue;
    first = std::min(first, at);
    end = at + size;
  }
  return text.substr(first, end - first);
}

std::string_view strip_trailing_semicolon(std::string_view text) {
  if (text.ends_with(';')) text.remove_suffix(1);
  return text;
}

bool validate_utf8(std::string_view text) {
  constexpr int longest_sequence = 6;
  int awaited = 0;  // Bytes that the sequence in hand still lacks.
  for (const char byte : text) {
    const int ones = leading_ones(byte);
    // A continuation byte has one leading 1 bit, and must come exactly when one is awaited. E4 BD
    // A0 has 3, 1 and 1, so awaited goes 2, 1, 0.
    if (byte == '\0' || ones > longest_sequence || (ones == 1) != (awaited > 0)) return false;
    awaited = ones > 1 ? ones - 1 : awaited - ones;
  }
  return awaited == 0;
}

std::string join_path(std::string_view directory, std::string_view name) {
  return std::string(directory).append("/").append(name);
}

}  // namespace gc
