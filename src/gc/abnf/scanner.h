// The second stage of reading a grammar: the body becomes statements, each divided into head and
// body, and all that can be checked without compiling them is checked.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "gc/abnf/source.h"
#include "gc/abnf/token.h"
#include "gc/errors.h"

namespace gc {

class TAbnfToken {
 public:
  TAbnfToken() = default;
  TAbnfToken(const TAbnfToken&) = delete;
  TAbnfToken& operator=(const TAbnfToken&) = delete;

  // Called once. The lines are not needed afterwards.
  int scan(std::span<const AbnfLine> lines);

  // The tokens are the scanner's, and live as long as it does.
  const std::vector<AbnfRuleTokens>& rules() const { return rules_; }

  // Without the name of the file.
  const ErrorRecord& error() const { return error_; }

 private:
  int split_statements();
  int build_rules();
  int build_rule(Tokens statement);
  int check_head(Tokens head);
  int check_body(Tokens body);
  int check_brackets();
  int check_token_chars();

  ErrorRecord error_;
  std::string texts_;
  std::vector<AbnfToken> tokens_;
  std::vector<Tokens> statements_;
  std::vector<AbnfRuleTokens> rules_;
};

}  // namespace gc
