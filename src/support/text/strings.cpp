/*
 * Trims, splits, edits and formats byte strings. Both split_tokens overloads share one loop, which
 * asks first_token where a token ends, then cuts, unquotes and trims it in that order. Trimming
 * returns a view into its input, and trim_chars erases in place by that view's position. With the
 * gbk option, text is walked from the front by character, because a trail byte can equal a
 * delimiter such as '|'.
 */
#include "support/text/strings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "gbk_literal.h"
#include "support/text/ascii.h"
#include "support/text/gbk.h"

namespace support {
namespace {

constexpr std::string_view ideographic_space = "　"_gbk;
constexpr int default_text_number = 10;

// Where a pair ends can only be told from the front, so this walks the whole text.
std::string_view trimmed_gbk(std::string_view text, char extra) {
  // The first character that stays sets `begin`, and each one that stays moves `end` past itself.
  // Blanks between two such characters are thus kept, and those after the last are left out.
  const char* begin = nullptr;
  const char* end = nullptr;
  for (const std::string_view c : gbk_chars(text)) {
    if (c.size() == 2 ? c == ideographic_space : is_control(c[0]) || c[0] == extra) continue;
    if (begin == nullptr) begin = c.data();
    end = c.data() + c.size();
  }
  // An all-blank text gives an empty view that still points into `text`, because trim_chars
  // subtracts the two data pointers.
  return begin == nullptr ? text.substr(0, 0) : std::string_view(begin, end - begin);
}

struct token_extent {
  size_t size;
  bool closed_a_quote;
};

// The bytes that end a token. Looking a byte up costs one step, where trying each delimiter costs
// as many as there are, and the bytes of every token are tried.
class delimiter_set {
 public:
  explicit delimiter_set(std::string_view delimiters) : text_(delimiters) {
    // The cast matters where char is signed: a byte from 0x80 up would otherwise be a negative
    // index.
    for (const char byte : delimiters) holds_[static_cast<uint8_t>(byte)] = true;
  }
  std::string_view text() const { return text_; }
  bool contains(char byte) const { return holds_[static_cast<uint8_t>(byte)]; }

 private:
  std::string_view text_;
  std::array<bool, 256> holds_{};
};

token_extent first_token(std::string_view text, const delimiter_set& delimiters,
                         const split_options& options) {
  // Without quotes or pairs no byte depends on those before it, so a plain search will do. If no
  // delimiter is found, the token is the whole rest.
  if (!options.quotes && !options.gbk) {
    if (delimiters.text().size() == 1) {
      return {std::min(text.find(delimiters.text()[0]), text.size()), false};
    }
    const auto end =
        std::ranges::find_if(text, [&](char byte) { return delimiters.contains(byte); });
    return {static_cast<size_t>(end - text.begin()), false};
  }
  char open_quote = 0;
  bool closed_a_quote = false;
  for (size_t at = 0; at < text.size(); ++at) {
    if (options.gbk && gbk_char_size(text, at) == 2) {
      ++at;
      continue;
    }
    if (open_quote != 0) {
      // Inside quotes only the same kind of quote counts, so with ';' as delimiter "a;b" in quotes
      // is one token. A quote that is never closed makes the rest of the text one token.
      if (text[at] != open_quote) continue;
      open_quote = 0;
      closed_a_quote = true;
    } else if (options.quotes && is_quote(text[at])) {
      open_quote = text[at];
      continue;
    }
    if (delimiters.contains(text[at])) return {at, closed_a_quote};
  }
  return {text.size(), closed_a_quote};
}

std::string_view unquoted(std::string_view token, bool closed_a_quote) {
  if (token.empty() || !is_quote(token.front())) return token;
  const char quote = token.front();
  token.remove_prefix(1);
  // A token that was a single quote is empty by now and has no last byte to look at.
  if (!token.empty() && (closed_a_quote || token.back() == quote)) token.remove_suffix(1);
  return token;
}

// Whether trimmed may take something off the token. Most tokens begin and end with what they hold,
// and are so kept without a call.
bool may_trim(std::string_view token, bool gbk) {
  const auto goes = [](char byte) { return is_control(byte) || byte == ' '; };
  // With `gbk` the full walk is always needed: an ideographic space at an end cannot be told from
  // one byte.
  return gbk || (!token.empty() && (goes(token.front()) || goes(token.back())));
}

template <typename Token>
void split_into(std::string_view text, std::vector<Token>& tokens, std::string_view delimiters,
                const split_options& options) {
  if (text.empty()) return;
  const delimiter_set ends(delimiters);
  // `start` may equal the size, which yields the empty token after a final delimiter: "a;" gives
  // "a", then `start` is 2 and the token is empty. For "a" it is also 2, but past the size of 1,
  // so the loop ends.
  for (size_t start = 0; start <= text.size();) {
    const token_extent extent = first_token(text.substr(start), ends, options);
    // Only the stored token is cut to `max_token`. The step below uses the full extent, so the
    // cut-off bytes do not come back as another token.
    std::string_view token = text.substr(start, std::min(extent.size, options.max_token));
    // Quotes go before blanks. Blanks just inside the quotes can therefore still be trimmed, while
    // a token with a blank ahead of its quote keeps its quotes.
    if (options.quotes && options.strip_quotes) token = unquoted(token, extent.closed_a_quote);
    if ((options.trim || options.skip_empty) && may_trim(token, options.gbk)) {
      token = trimmed(token, ' ', options.gbk);
    }
    if (!token.empty() || !options.skip_empty) tokens.emplace_back(token);
    start += extent.size + 1;
  }
}

}  // namespace

std::string_view trimmed(std::string_view text, char extra, bool gbk) {
  if (gbk) return trimmed_gbk(text, extra);
  const auto goes = [extra](char c) { return is_control(c) || c == extra; };
  while (!text.empty() && goes(text.front())) text.remove_prefix(1);
  while (!text.empty() && goes(text.back())) text.remove_suffix(1);
  return text;
}

size_t trim_chars(std::string& text, char extra, bool gbk) {
  const std::string_view kept = trimmed(text, extra, gbk);
  // The front goes first, so that the kept part starts at 0 and its size is where the tail begins.
  // For "  ab " the steps give "ab " and then "ab".
  if (kept.size() != text.size()) text.erase(0, kept.data() - text.data()).erase(kept.size());
  return text.size();
}

void split_tokens(std::string_view text, std::vector<std::string_view>& tokens,
                  std::string_view delimiters, const split_options& options) {
  split_into(text, tokens, delimiters, options);
}

void split_tokens(std::string_view text, std::vector<std::string>& tokens,
                  std::string_view delimiters, const split_options& options) {
  split_into(text, tokens, delimiters, options);
}

size_t count_byte(std::string_view text, char byte) {
  size_t count = 0;
  while (!text.empty()) {
    const void* const found = std::memchr(text.data(), byte, text.size());
    if (found == nullptr) break;
    ++count;
    // Goes one past the byte found, so that the next search cannot find it again.
    text.remove_prefix(static_cast<const char*>(found) - text.data() + 1);
  }
  return count;
}

std::string replace_all(std::string_view text, std::string_view pattern,
                        std::string_view replacement, bool trim) {
  std::string result;
  // An empty pattern would be found at 0 for ever without taking anything off the text, so it
  // skips the loop.
  while (!pattern.empty()) {
    const size_t found = text.find(pattern);
    if (found == text.npos) break;
    result.append(text.substr(0, found)).append(replacement);
    text.remove_prefix(found + pattern.size());
  }
  result.append(text);
  if (trim) trim_chars(result);
  return result;
}

void remove_ascii_chars(std::string& text, std::string_view set, bool controls) {
  if (set.empty()) return;
  // A bit for each byte value, so that a byte of the text costs one test however long the set is.
  uint64_t listed[4] = {};
  // The upper two bits choose the word and the lower six the bit: 'a' is 97, which is bit 33 of
  // word 1.
  for (const char c : set) listed[static_cast<uint8_t>(c) >> 6] |= uint64_t{1} << (c & 63);
  std::erase_if(text, [&](char c) {
    const auto byte = static_cast<uint8_t>(c);
    return (controls && is_control(c)) || (listed[byte >> 6] >> (byte & 63) & 1) != 0;
  });
}

// The items are taken as split_tokens would give them, without a list of them.
std::string strip_seg_middle(std::string_view text) {
  constexpr size_t longest_item = split_options{}.max_token;
  // Each item kept is no longer than it was with its ';', and only the last may lack one.
  std::string result;
  result.reserve(text.size() + 1);
  for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find(';', start), text.size());
    const std::string_view item = trimmed(text.substr(start, std::min(end - start, longest_item)));
    const size_t tag = item.find('/');
    // In "a/n/a1" the slashes are at 1 and 3, so "a" and "/a1" are joined. With fewer than two
    // slashes this stays npos and the item is dropped.
    const size_t reading = tag == item.npos ? tag : item.find('/', tag + 1);
    if (reading != item.npos)
      result.append(item.substr(0, tag)).append(item.substr(reading)) += ';';
  }
  return result;
}

std::string split_text_number(std::string_view text, int& number) {
  // The gbk option is needed because 0x7E, '~', is also a valid trail byte. A size equal to that
  // of the text means that no '~' was found.
  const size_t size = first_token(text, delimiter_set("~"), {.gbk = true}).size;
  number = size < text.size() ? parse_int(text.substr(size + 1)) : default_text_number;
  return std::string(text.substr(0, size));
}

std::string vformat_text(const char* format, std::va_list arguments) {
  // Formatting runs twice, first to measure and then to write. The first run uses up its argument
  // list, so it gets a copy.
  std::va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);
  // A negative length reports a formatting failure, and then the text is empty.
  std::string text(std::max(length, 0), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

std::string format_text(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::string text = vformat_text(format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace support
