/*
 * Steps through GBK bytes, trims and splits text into views, reads leading numbers, and loads a
 * file as trimmed lines. character_size sets the step for gbk_prefix and trim_text, so a trail
 * byte is not mistaken for a character of its own. Both number readers go through leading_number
 * and then saturate to their type. The views copy nothing, so the caller's buffer must outlive
 * them; read_trimmed_lines copies its lines because its buffer ends with the call.
 */
#include "fuzzy_match/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "fuzzy_match/messages.h"
#include "gbk_literal.h"

namespace fuzzy_match {
namespace {

size_t character_size(std::string_view text) { return is_gbk_pair(text) ? 2 : 1; }

// Reads the magnitude alone: from_chars takes no '+', and would take "inf" and "nan".
double leading_number(std::string_view text, std::string_view allowed) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  text = text.substr(0, text.find_first_not_of(allowed));

  double magnitude = 0;
  // A second minus, as in "--5", would be accepted by from_chars; here it gives 0. The magnitude
  // also stays 0 when there are no digits or the number is too large for a double.
  if (!text.starts_with('-')) std::from_chars(text.data(), text.data() + text.size(), magnitude);
  return negative ? -magnitude : magnitude;
}

template <typename T>
T saturate(double value) {
  using limits = std::numeric_limits<T>;
  // Clamps before the cast, since converting a double outside the range of int is undefined.
  // "3000000000" becomes 2147483647.
  return static_cast<T>(std::clamp<double>(value, limits::lowest(), limits::max()));
}

}  // namespace

bool is_gbk_pair(std::string_view text) {
  if (text.size() < 2) return false;
  const auto lead = static_cast<uint8_t>(text[0]);
  return lead >= 0x80 && lead <= 0xFE && text[1] != '\0';
}

std::string_view gbk_prefix(std::string_view text, size_t max_size) {
  size_t end = 0;
  while (end < text.size()) {
    const size_t next = end + character_size(text.substr(end));
    // Three two-byte characters with a limit of 5 give 4 bytes.
    if (next > max_size) break;
    end = next;
  }
  return text.substr(0, end);
}

std::string_view trim_text(std::string_view text, char removable, bool gbk) {
  // Scans forward only, because a byte seen from the back does not tell whether it is a trail
  // byte. If there is no content, begin and end both stay at the size and the result is empty.
  size_t begin = text.size();
  size_t end = text.size();
  for (size_t at = 0; at < text.size();) {
    const std::string_view unit = text.substr(at, gbk ? character_size(text.substr(at)) : 1);
    const bool content = unit.size() == 2
                             ? unit != "　"_gbk
                             : static_cast<uint8_t>(unit[0]) >= ' ' && unit[0] != removable;
    if (content) {
      begin = std::min(begin, at);
      end = at + unit.size();
    }
    at += unit.size();
  }
  return text.substr(begin, end - begin);
}

std::string_view trim_text_chars(std::string_view text, std::string_view removables, bool gbk) {
  // The order of the bytes matters: removing "ab" from "bax" gives "ax", because the leading b
  // still shields the a in the first pass.
  for (const char removable : removables) text = trim_text(text, removable, gbk);
  return text;
}

void split_by(std::string_view text, std::vector<std::string_view>& pieces,
              std::string_view separator) {
  while (!text.empty()) {
    // The separator must not be empty, or the loop would not advance.
    const size_t size = std::min(text.find(separator), text.size());
    if (size > 0) pieces.push_back(text.substr(0, size));
    text.remove_prefix(std::min(size + separator.size(), text.size()));
  }
}

int leading_integer(std::string_view text) {
  return saturate<int>(leading_number(text, "0123456789"));
}

float leading_float(std::string_view text) {
  return saturate<float>(leading_number(text, "0123456789.eE+-"));
}

std::optional<std::vector<std::string>> read_trimmed_lines(const char* path, size_t max_line_size) {
  const File file(std::fopen(path, "r"));
  if (!file) return std::nullopt;
  std::string text;
  std::array<char, 4096> block;
  for (size_t got = 0; (got = std::fread(block.data(), 1, block.size(), file.get())) > 0;) {
    text.append(block.data(), got);
  }
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
  if (std::ferror(file.get()) != 0) return std::nullopt;

  // Zero bytes at the end are a C string's terminator; one before it would cut its line short.
  text.erase(text.find_last_not_of('\0') + 1);
  if (const size_t zero = text.find('\0'); zero != text.npos) {
    const auto line =
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(zero), '\n');
    report(message_error, "Error: line %zu of %s holds a zero byte", static_cast<size_t>(line) + 1,
           path);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string_view rest = text; !rest.empty();) {
    // The limit must be above 0, or nothing would be taken off `rest`. The newline stays in the
    // piece until trimming, so a blank line still yields an empty string.
    std::string_view piece = rest.substr(0, max_line_size);
    if (const size_t end = piece.find('\n'); end != piece.npos) piece = piece.substr(0, end + 1);
    rest.remove_prefix(piece.size());
    lines.emplace_back(trim_text_chars(piece, "\r\n "));
  }
  return lines;
}

}  // namespace fuzzy_match
