// Trimming, splitting, replacing and formatting byte strings. A "blank" is any byte from 0x01 to
// 0x20. Nothing here has state.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace support {

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

constexpr std::string_view without_bom(std::string_view text) {
  return text.starts_with(utf8_bom) ? text.substr(utf8_bom.size()) : text;
}

// The text as C would see it.
constexpr std::string_view up_to_zero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// The text without the zero bytes at its end, which a writer of C strings may have counted in.
constexpr std::string_view without_trailing_zeros(std::string_view text) {
  return text.substr(0, text.find_last_not_of('\0') + 1);
}

// Takes the first line off the text, with the whole run of CR and LF that ends it.
constexpr std::string_view take_line(std::string_view& text) {
  const auto ends_line = [&](size_t at) { return text[at] == '\n' || text[at] == '\r'; };
  size_t at = 0;
  while (at < text.size() && !ends_line(at)) ++at;
  const std::string_view line = text.substr(0, at);
  while (at < text.size() && ends_line(at)) ++at;
  text.remove_prefix(at);
  return line;
}

// Takes off the text what fgets would read: up to and including a line feed, but at most `limit`
// bytes. The result ends at its first zero byte.
constexpr std::string_view take_piece(std::string_view& text, size_t limit) {
  std::string_view piece = text.substr(0, limit);
  if (const size_t end = piece.find('\n'); end != piece.npos) piece = piece.substr(0, end + 1);
  text.remove_prefix(piece.size());
  return up_to_zero(piece);
}

// The text without control bytes and `extra` at either end; by default, without blanks. With `gbk`
// the ideographic space goes too, and other pairs are never cut.
std::string_view trimmed(std::string_view text, char extra = ' ', bool gbk = false);

// The same in place. Returns the new length.
size_t trim_chars(std::string& text, char extra = ' ', bool gbk = false);

struct split_options {
  bool trim = true;           // Tokens lose the blanks at their ends.
  bool skip_empty = false;    // Tokens are trimmed, and dropped if nothing is left.
  bool quotes = false;        // No delimiter counts between a pair of ' or of ".
  bool strip_quotes = false;  // With `quotes`: a token that begins with one loses its quotes.
  bool gbk = false;           // Pairs are stepped over, and the ideographic space is a blank.
  size_t max_token = 2047;    // A longer token is cut to this before it is trimmed.
};

// Appends the tokens between the bytes of `delimiters`. An empty text has none; a text that ends
// with a delimiter has a last, empty one. The views point into `text`.
void split_tokens(std::string_view text, std::vector<std::string_view>& tokens,
                  std::string_view delimiters, const split_options& options = {});
void split_tokens(std::string_view text, std::vector<std::string>& tokens,
                  std::string_view delimiters, const split_options& options = {});

// How often `byte` occurs. It goes at memchr's pace, several times that of a loop over the bytes.
size_t count_byte(std::string_view text, char byte);

// Hands `take` the tokens that split_tokens gives with `skip_empty`, for one delimiter and no
// further options, without gathering them. Stops at a token that `take` refuses, and returns false.
template <typename Take>
bool for_each_token(std::string_view text, char delimiter, size_t max_token, Take take) {
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(delimiter, start), text.size());
    const std::string_view token = trimmed(text.substr(start, std::min(end - start, max_token)));
    if (!token.empty() && !take(token)) return false;
    start = end + 1;
  }
  return true;
}

// Byte-wise, left to right; what a replacement brings in is not searched. An empty pattern changes
// nothing. With `trim` the result loses the blanks at its ends.
std::string replace_all(std::string_view text, std::string_view pattern,
                        std::string_view replacement, bool trim = false);

// Removes the bytes of `set`, and with `controls` the control bytes, without regard to GBK pairs.
// An empty set changes nothing.
void remove_ascii_chars(std::string& text, std::string_view set, bool controls);

// Drops the tag from segmented text: "a/n/a1;b/v/b4;" gives "a/a1;b/b4;". An item that lacks one of
// its three fields is left out.
std::string strip_seg_middle(std::string_view text);

// Splits "text~number" at its first '~'. Without one, the number is 10.
std::string split_text_number(std::string_view text, int& number);

// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string vformat_text(const char* format, std::va_list arguments);

}  // namespace support
