// The tokens of a grammar's body, and the statements that they form.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "gc/errors.h"

namespace gc {

enum class TokenKind : uint8_t {
  rule_name,  // What follows a '$' or an '@'.
  meaning,    // What follows a '{'.
  weight,     // What stands between backquotes; the closing one is no token.
  word,
  delimiter,
  repeat,  // What follows a '<', without its blanks.
  keyword,
};

struct AbnfToken {
  std::string_view text;  // Escapes are resolved. The scanner owns the bytes.
  int line;
  int column;  // In characters: those before a delimiter, or up to the end of any other token.
  TokenKind kind;

  // An escaped character is part of a word, and so never is a delimiter.
  bool is_delimiter(char c) const { return kind == TokenKind::delimiter && text.front() == c; }
  bool is_keyword(std::string_view word) const {
    return kind == TokenKind::keyword && text == word;
  }
  bool begins_with_any(std::string_view characters) const {
    return !text.empty() && characters.find(text.front()) != std::string_view::npos;
  }
};

using Tokens = std::span<const AbnfToken>;

// A statement, divided at its first '='. Without one it is all head. The last token is the ';'.
struct AbnfRuleTokens {
  Tokens head;
  Tokens body;
};

// The characters that introduce the name of a rule.
inline constexpr std::string_view rule_marks = "$@";

// Records the code at the token's position, and returns it.
inline int fail_at(ErrorRecord& error, const AbnfToken& token, int code,
                   std::string_view details = {}) {
  error.set("", token.line, token.column, code, details);
  return code;
}

}  // namespace gc
