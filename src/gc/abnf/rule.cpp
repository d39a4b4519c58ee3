// The head of a statement: its name and keywords, and the meanings and weights of the whole rule.
#include "gc/abnf/rule.h"

#include <algorithm>

#include "gc/abnf/rule_body.h"

namespace gc {
namespace {

// Compiles one statement by reading its head twice, with the body in between. The first pass finds
// the name and decides whether the statement is a dynamic variable, which ends there without a
// network. Otherwise the body is compiled into a network, and the second pass puts the name,
// meanings and weights of the head on it. Tagging and finalizing come last. Failures are recorded
// in error_ at the token concerned.
bool has_dynamic_keyword(Tokens head) {
  return std::ranges::any_of(head,
                             [](const AbnfToken& token) { return token.is_keyword("dynamic"); });
}

Tokens::iterator find_name(Tokens head) {
  return std::ranges::find(head, TokenKind::rule_name, &AbnfToken::kind);
}

bool wants_tag(Tokens head, BuildMode buildmode) {
  // Debug mode tags every rule and normal mode those with a '$' in the head. In any other mode the
  // '$' has no effect.
  if (buildmode != BuildMode::normal) return buildmode == BuildMode::debug;
  return std::ranges::any_of(head, [](const AbnfToken& token) { return token.is_delimiter('$'); });
}

}  // namespace

int Rule::compile(const AbnfRuleTokens& tokens, BuildMode buildmode, bool gdb) {
  const auto& [head, body] = tokens;
  if (const int status = parse_name(head)) return status;
  if (has_dynamic_keyword(head)) return parse_dynamic(head);
  if (body.size() < 2) return fail_at(error_, head.back(), error::empty_right_side);

  // This has to precede parse_head(), which works on the finished network.
  if (const int status = compile_body(body, gdb, net_, error_)) return status;
  if (const int status = parse_head(head)) return status;
  int status = wants_tag(head, buildmode) ? tag(gdb) : error::ok;
  if (status == error::ok) status = net_->finalize();
  // The name token is certain to exist here, because parse_name() has succeeded.
  return status == error::ok ? status : fail_at(error_, *find_name(head), status);
}

void Rule::reset() noexcept {
  name_.clear();
  net_.reset();
  // A pooled rule is used again. If tagged_ stayed set, tag() would skip the shell of the next
  // rule.
  public_ = tagged_ = watched_ = false;
  error_.reset();
}

int Rule::tag(bool gdb) {
  // Lets the root be tagged by the unit after compile() may already have done so, without a second
  // shell.
  if (tagged_) return error::ok;
  set_tagged();
  net_->set_gdb(gdb);
  return net_->tag_shell(name_);
}

int Rule::parse_name(Tokens head) {
  if (!head.front().begins_with_any(rule_marks) && head.front().kind != TokenKind::keyword) {
    return fail_at(error_, head.front(), error::bad_statement_start);
  }
  const auto name = find_name(head);
  if (name == head.end()) return fail_at(error_, head.back(), error::no_rule_name);
  // Takes the first name in the head. A second one is refused later, by parse_dynamic() or
  // apply_head_token().
  name_ = name->text;
  return is_reserved_name(name_) ? fail_at(error_, *name, error::reserved_rule_name) : error::ok;
}

int Rule::parse_dynamic(Tokens head) {
  const auto fail = [&](const AbnfToken& token, int code) {
    return fail_at(error_, token, code, token.text);
  };
  // A statement that starts with a rule mark passes parse_name(), but a dynamic variable has to
  // start with a keyword.
  if (head.front().kind != TokenKind::keyword) return fail(head.front(), error::dynamic_bad_start);
  bool named = false;
  for (const AbnfToken& token : head) {
    if (token.is_keyword("watch")) return fail(token, error::dynamic_illegal_keyword);
    // When both keywords occur, the later one decides.
    if (token.is_keyword("public")) set_public(true);
    if (token.is_keyword("private")) set_public(false);
    if (token.kind != TokenKind::rule_name) continue;
    if (named) return fail(token, error::dynamic_several_rules);
    named = true;
  }
  return error::ok;
}

int Rule::parse_head(Tokens head) {
  // A rule whose whole body is optional is refused.
  if (net_->kind() == CompileNet::Kind::optional) {
    return fail_at(error_, head.front(), error::rule_is_optional,
                   format_error(error::rule_is_optional, name_));
  }
  net_->set_name("");  // A body that begins with a reference has that rule's name.
  for (const AbnfToken& token : head) {
    if (const int status = apply_head_token(token)) return fail_at(error_, token, status);
  }
  return error::ok;
}

int Rule::apply_head_token(const AbnfToken& token) {
  // An empty network name means that the rule's name has not been met yet, so a meaning or weight
  // must follow the name. The flag is read before set_name() below, or the first name would
  // already count as a second.
  const bool named = !net_->name().empty();
  switch (token.kind) {
    case TokenKind::meaning:
      return named ? net_->set_mean(token.text) : error::annotation_without_target;
    case TokenKind::weight:
      return named ? net_->set_rule_weight(token.text) : error::annotation_without_target;
    case TokenKind::rule_name:
      net_->set_name(token.text);
      return named ? error::several_rules_on_left : error::ok;
    case TokenKind::keyword:
      if (token.text == "public") set_public(true);
      if (token.text == "watch") set_watch();
      return error::ok;
    case TokenKind::delimiter:
      return token.begins_with_any("$@{}`") ? error::ok : error::unknown_token;
    default:
      return error::unknown_token;
  }
}

}  // namespace gc
