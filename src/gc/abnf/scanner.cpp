// Each check runs over the whole body before the next begins, which decides the error that a
// grammar with several faults reports.
#include "gc/abnf/scanner.h"

#include <algorithm>
#include <string_view>

#include "gc/abnf/repeat.h"
#include "gc/abnf/tokeniser.h"
#include "gc/net/weight.h"

namespace gc {
namespace {

// Turns the body's lines into tokens, cuts these into statements at each ';', and divides each
// statement at its first '=' into the head and body that rules() hands out. Bracket balance and
// the characters of weights and repeats are checked last, over all statements. The first failure
// ends the scan, with its code and any position left in error_. Statements and rules are views
// into tokens_, whose texts are views into texts_, so neither container may change once it is
// filled.
constexpr size_t npos = std::string_view::npos;
constexpr std::string_view opening_brackets = "([{<";
constexpr std::string_view closing_brackets = ")]}>";
constexpr std::string_view head_punctuation = "{}`;";

std::string join_tokens(Tokens tokens) {
  std::string text;
  for (const AbnfToken& token : tokens) text.append(token.text).append(" ");
  return text;
}

// Returns the place of the first token that upsets the balance, or npos. Every token but a word
// counts by its first character, and an empty one opens a bracket that nothing closes.
size_t find_unbalanced(Tokens statement) {
  // No closing bracket equals this, so an empty token spoils its statement. In "{}" the '{' awaits
  // '}', the empty meaning puts this mark on top, and the '}' is reported.
  constexpr char never_closed = '\0';
  std::string awaited;
  for (size_t i = 0; i < statement.size(); ++i) {
    const AbnfToken& token = statement[i];
    // Words hold the escaped characters, so a bracket in one is plain text.
    if (token.kind == TokenKind::word) continue;
    if (token.text.empty()) {
      awaited += never_closed;
    } else if (const size_t bracket = opening_brackets.find(token.text.front()); bracket != npos) {
      // The two bracket strings run in parallel: '[' is at index 1 in one, and ']' at index 1 in
      // the other.
      awaited += closing_brackets[bracket];
    } else if (token.begins_with_any(closing_brackets)) {
      // Also true when nothing is awaited, so a closer without an opener is caught here.
      if (!awaited.ends_with(token.text.front())) return i;
      awaited.pop_back();
    }
  }
  // Brackets still open at the end are blamed on the last token, the ';'.
  return awaited.empty() ? npos : statement.size() - 1;
}

bool begins_declaration(const AbnfToken& token) {
  return token.is_keyword("dynamic") || token.is_keyword("public") || token.is_keyword("private");
}

}  // namespace

int TAbnfToken::scan(std::span<const AbnfLine> lines) {
  if (const int status = tokenize_lines(lines, tokens_, texts_, error_)) return status;
  if (const int status = split_statements()) return status;
  if (const int status = build_rules()) return status;
  // rules_ is already filled here, so it can hold rules even when this check or the next one
  // fails.
  if (const int status = check_brackets()) return status;
  return check_token_chars();
}

int TAbnfToken::split_statements() {
  size_t first = 0;
  for (size_t i = 0; i < tokens_.size(); ++i) {
    if (!tokens_[i].is_delimiter(';')) continue;
    // The ';' stays in its statement. For the five tokens a ; b c ; the spans start at 0 and 2,
    // with lengths 2 and 3.
    statements_.emplace_back(&tokens_[first], i + 1 - first);
    first = i + 1;
  }
  // Without a single ';' the error carries no position, even if there are tokens.
  if (statements_.empty()) {
    error_.set_code(error::empty_token);
    return error::empty_token;
  }
  if (first < tokens_.size()) return fail_at(error_, tokens_.back(), error::missing_semicolon);
  return error::ok;
}

int TAbnfToken::build_rules() {
  for (const Tokens statement : statements_) {
    // A lone ';' is an empty statement and gives no rule.
    if (statement.size() == 1) continue;
    if (const int status = build_rule(statement)) return status;
  }
  return error::ok;
}

int TAbnfToken::build_rule(Tokens statement) {
  const AbnfToken& first = statement.front();
  // Past this point a statement with '=' has at least one token in its head, which check_head
  // needs for front().
  if (first.is_delimiter('=')) return fail_at(error_, first, error::nothing_left_of_assignment);

  // Stands for a declaration without '=': the head keeps the ';', which is why head_punctuation
  // contains it, and the body has no tokens.
  AbnfRuleTokens rule = {statement, {}};
  const auto equals = std::ranges::find_if(
      statement, [](const AbnfToken& token) { return token.is_delimiter('='); });
  if (equals != statement.end()) {
    rule = {{statement.begin(), equals}, {equals + 1, statement.end()}};
  } else if (!begins_declaration(first)) {
    return fail_at(error_, first, error::no_assignment);
  }
  if (const int status = check_head(rule.head)) return status;
  if (const int status = check_body(rule.body)) return status;
  rules_.push_back(rule);
  return error::ok;
}

int TAbnfToken::check_head(Tokens head) {
  if (head.front().kind != TokenKind::delimiter && head.front().kind != TokenKind::keyword) {
    return fail_at(error_, head.front(), error::bad_statement_start);
  }
  int rule_count = 0;
  for (const AbnfToken& token : head) {
    // Meanings and weights are free text. Judged by its first character, a meaning that starts
    // with '$' would count as another rule.
    if (token.kind == TokenKind::meaning || token.kind == TokenKind::weight) continue;
    if (token.begins_with_any(rule_marks)) {
      ++rule_count;
    } else if (token.kind != TokenKind::rule_name && token.kind != TokenKind::keyword &&
               !token.begins_with_any(head_punctuation)) {
      return fail_at(error_, token, error::unexpected_token_on_left);
    }
  }
  return rule_count > 1 ? fail_at(error_, head.back(), error::several_rules_on_left) : error::ok;
}

int TAbnfToken::check_body(Tokens body) {
  // One token means that only the ';' follows the '='. A declaration's body has size 0 and passes.
  return body.size() == 1 ? fail_at(error_, body.front(), error::empty_right_side) : error::ok;
}

int TAbnfToken::check_brackets() {
  for (const Tokens statement : statements_) {
    if (const size_t at = find_unbalanced(statement); at != npos) {
      // The details repeat the statement from its start through the token at fault.
      return fail_at(error_, statement[at], error::unmatched_bracket,
                     join_tokens(statement.first(at + 1)));
    }
  }
  return error::ok;
}

int TAbnfToken::check_token_chars() {
  // Only the characters are checked here, not their order or the value they form.
  for (const AbnfToken& token : tokens_) {
    if (token.kind == TokenKind::weight &&
        token.text.find_first_not_of(weight_characters) != npos) {
      return fail_at(error_, token, error::illegal_weight);
    }
    if (token.kind == TokenKind::repeat &&
        token.text.find_first_not_of(repeat_characters) != npos) {
      return fail_at(error_, token, error::illegal_repeat);
    }
  }
  return error::ok;
}

}  // namespace gc
