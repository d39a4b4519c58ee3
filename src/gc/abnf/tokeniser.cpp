// One pass over each line. The texts of all tokens lie one behind the other in a single buffer,
// which is never larger than the lines themselves and so is reserved once.
#include "gc/abnf/tokeniser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace gc {
namespace {

class CharSet {
 public:
  consteval explicit CharSet(std::string_view characters) {
    for (const char c : characters) members_[static_cast<uint8_t>(c)] = true;
  }

  bool has(char c) const { return members_[static_cast<uint8_t>(c)]; }

 private:
  std::array<bool, 256> members_{};
};

constexpr CharSet blanks("\r\n \t");
constexpr CharSet delimiters("=@$()<>[]{}|`; \t");
constexpr CharSet ends_rule_name("=@$()[]<>|{}`+; \t");
constexpr CharSet ends_repeat("=@$()[]<>|{}`,;");
constexpr CharSet ends_meaning("{};");
constexpr CharSet ends_weight("`");
constexpr CharSet escapable("=@$()<>[]{}|;+-`/ \\\t");

constexpr std::string_view keywords[] = {"public", "private", "watch", "dynamic"};

bool is_keyword(std::string_view text) {
  return std::ranges::find(keywords, text) != std::end(keywords);
}

// Counts the UTF-8 characters in ever longer beginnings of a line, going on from the last count.
class ColumnCounter {
 public:
  explicit ColumnCounter(std::string_view line) : line_(line) {}

  // -1 from the first byte on that cannot begin a character.
  int characters_in(size_t bytes) {
    while (at_ < bytes && count_ >= 0) {
      const auto lead = static_cast<uint8_t>(line_[at_]);
      count_ = lead >= 0x80 && lead < 0xC0 ? -1 : count_ + 1;
      at_ += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    }
    return count_;
  }

 private:
  std::string_view line_;
  size_t at_ = 0;
  int count_ = 0;
};

class LineTokeniser {
 public:
  LineTokeniser(const AbnfLine& line, std::vector<AbnfToken>& tokens, std::string& texts,
                ErrorRecord& error)
      : line_(line.text),
        number_(line.line),
        columns_(line_),
        tokens_(tokens),
        texts_(texts),
        error_(error) {}

  int tokenize_line() {
    while (!at_end()) {
      if (blanks.has(line_[at_])) {
        ++at_;
      } else if (const int status = delimiters.has(line_[at_]) ? read_delimiter() : read_word()) {
        return status;
      }
    }
    return error::ok;
  }

 private:
  bool at_end() const { return at_ == line_.size(); }

  // The token's text is what the buffer has gained since `first`.
  void add_token(TokenKind kind, size_t first, size_t column_bytes) {
    tokens_.push_back({std::string_view(texts_).substr(first), number_,
                       columns_.characters_in(column_bytes), kind});
  }

  int read_word() {
    if (const int status = read_escaped_text(TokenKind::word, delimiters)) return status;
    if (is_keyword(tokens_.back().text)) tokens_.back().kind = TokenKind::keyword;
    return error::ok;
  }

  // Reads the delimiter, and the text that it introduces.
  int read_delimiter() {
    const char delimiter = line_[at_];
    texts_ += delimiter;
    add_token(TokenKind::delimiter, texts_.size() - 1, at_++);
    switch (delimiter) {
      case '{':
        return read_escaped_text(TokenKind::meaning, ends_meaning);
      case '`':
        return read_weight();
      case '$':
      case '@':
        return read_rule_name();
      case '<':
        read_repeat();
        return error::ok;
      default:
        return error::ok;
    }
  }

  int read_weight() {
    if (const int status = read_escaped_text(TokenKind::weight, ends_weight)) return status;
    if (!at_end()) ++at_;
    return error::ok;
  }

  int read_rule_name() {
    if (at_end() || ends_rule_name.has(line_[at_])) return fail(error::malformed_rule);
    return read_escaped_text(TokenKind::rule_name, ends_rule_name);
  }

  void read_repeat() {
    const size_t first = texts_.size();
    size_t end = at_;
    for (; !at_end() && !ends_repeat.has(line_[at_]); ++at_) {
      if (blanks.has(line_[at_])) continue;
      texts_ += line_[at_];
      end = at_ + 1;
    }
    if (texts_.size() > first) add_token(TokenKind::repeat, first, end);
  }

  // Reads up to the first of the stop characters that has no backslash before it.
  int read_escaped_text(TokenKind kind, const CharSet& stops) {
    const size_t first = texts_.size();
    for (; !at_end() && !stops.has(line_[at_]); ++at_) {
      if (line_[at_] == '\\') {
        ++at_;
        if (at_end() || !escapable.has(line_[at_])) {
          return fail(error::needless_escape, line_.substr(at_, 1));
        }
      }
      texts_ += line_[at_];
    }
    add_token(kind, first, at_);
    return error::ok;
  }

  // The column of these errors is the place of the byte at fault, from 1.
  template <typename... Arguments>
  int fail(int code, const Arguments&... arguments) {
    return error_.fail("", number_, static_cast<int>(at_) + 1, code, arguments...);
  }

  std::string_view line_;
  int number_;
  size_t at_ = 0;
  ColumnCounter columns_;
  std::vector<AbnfToken>& tokens_;
  std::string& texts_;
  ErrorRecord& error_;
};

}  // namespace

int tokenize_lines(std::span<const AbnfLine> lines, std::vector<AbnfToken>& tokens,
                   std::string& texts, ErrorRecord& error) {
  size_t bytes = texts.size();
  for (const AbnfLine& line : lines) bytes += line.text.size();
  texts.reserve(bytes);
  for (const AbnfLine& line : lines) {
    if (const int status = LineTokeniser(line, tokens, texts, error).tokenize_line()) return status;
  }
  return error::ok;
}

}  // namespace gc
