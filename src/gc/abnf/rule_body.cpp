// The open brackets wait on a stack. Each item joins its sequence, and each sequence its
// alternatives, as soon as it is complete, so a list of any length needs only a few networks.
#include "gc/abnf/rule_body.h"

#include <string>
#include <utility>
#include <vector>

#include "gc/abnf/repeat.h"
#include "gc/net/budget.h"

namespace gc {
namespace {

constexpr size_t longest_reference = 126;
constexpr int32_t any_symbol_weight = -200;

// Closing a bracket hands all that it holds to the level around it, which costs the depth once
// more.
constexpr size_t deepest_nesting = 1000;

// What stands between a pair of brackets, or in the body as a whole.
class Group {
 public:
  explicit Group(char closer) : closer_(closer) {}

  char closer() const { return closer_; }

  // The item that a meaning, a weight or a repeat would apply to; null when there is none.
  CompileNet* last_item() const { return last_item_.get(); }

  void add_item(NetHandle item) {
    NetHandle previous = std::exchange(last_item_, std::move(item));
    if (sequence_ == nullptr) {
      sequence_ = std::move(previous);
    } else {
      sequence_->concat(*previous);
    }
  }

  int end_alternative() {
    if (last_item_ == nullptr) return error::nothing_to_reduce;
    add_item(nullptr);
    if (alternatives_ == nullptr) {
      alternatives_ = std::move(sequence_);
    } else {
      alternatives_->unite(*sequence_);
      sequence_.reset();
    }
    return error::ok;
  }

  NetHandle take_alternatives() { return std::move(alternatives_); }

 private:
  char closer_;
  NetHandle alternatives_;
  NetHandle sequence_;  // Without the last item.
  NetHandle last_item_;
};

class BodyCompiler {
 public:
  BodyCompiler(Tokens body, bool gdb) : rest_(body), gdb_(gdb) { groups_.emplace_back(';'); }

  int compile(NetHandle& net, ErrorRecord& error) {
    const AbnfToken* at_fault = &rest_.front();
    while (!rest_.empty()) {
      if (groups_.size() == 1) at_fault = &rest_.front();
      int status = read(take_token());
      if (status == error::ok && !within_budget()) status = error::block_too_large;
      if (status == error::block_too_large) details_ = format_error(status);
      if (status != error::ok) return fail_at(error, *at_fault, status, details_);
      if (groups_.empty()) {
        net = std::move(result_);
        return error::ok;
      }
    }
    return fail_at(error, *at_fault, error::missing_semicolon);
  }

 private:
  const AbnfToken& take_token() {
    const AbnfToken& token = rest_.front();
    rest_ = rest_.subspan(1);
    return token;
  }

  bool next_is(char delimiter) const {
    return !rest_.empty() && rest_.front().is_delimiter(delimiter);
  }

  int read(const AbnfToken& token) {
    CompileNet* item = groups_.back().last_item();
    switch (token.kind) {
      case TokenKind::word:
      case TokenKind::keyword:  // Keywords are special only in a head.
        return add_word(token.text);
      case TokenKind::rule_name:
        return make_reference(token.text);
      case TokenKind::meaning:
        return item != nullptr ? item->set_mean(token.text) : error::annotation_without_target;
      case TokenKind::weight:
        return item != nullptr ? item->set_weight(token.text) : error::annotation_without_target;
      case TokenKind::delimiter:
        return read_delimiter(token.text.front());
      default:
        return error::ok;
    }
  }

  int read_delimiter(char delimiter) {
    switch (delimiter) {
      case '(':
        return open_group(')');
      case '[':
        return open_group(']');
      case ')':
      case ']':
      case ';':
        return close_group(delimiter);
      case '|':
        return groups_.back().end_alternative();
      case '<':
        return read_repeat();
      case '=':
        return error::too_many_assignments;
      case '@':
        return error::expected_rule_reference;
      default:  // The others only frame a token of their own.
        return error::ok;
    }
  }

  int add_word(std::string_view word) {
    NetHandle net = CreateCNetHandle();
    net->set_gdb(gdb_);
    if (const int status = net->make_word(word)) {
      details_ = net->error().details();
      return status;
    }
    groups_.back().add_item(std::move(net));
    return error::ok;
  }

  int make_reference(std::string_view name) {
    if (name.size() > longest_reference) return error::name_too_long;
    NetHandle net = CreateCNetHandle();
    if (!is_reserved_name(name)) {
      net->make_ref(name);
    } else if (const int status = net->make_special(name)) {
      return status;
    }
    if (name == any_symbol_rule) apply_ti_ch_weight(*net);
    groups_.back().add_item(std::move(net));
    return error::ok;
  }

  // A weight that the grammar gives takes the place of the usual one.
  void apply_ti_ch_weight(CompileNet& net) const {
    if (!next_is('`')) net.add_weight(any_symbol_weight);
  }

  int open_group(char closer) {
    if (groups_.size() > deepest_nesting) return error::abnf_generic;
    groups_.emplace_back(closer);
    return error::ok;
  }

  int close_group(char closer) {
    if (closer != groups_.back().closer()) return error::unmatched_bracket;
    if (const int status = groups_.back().end_alternative()) return status;
    NetHandle net = groups_.back().take_alternatives();
    groups_.pop_back();
    if (groups_.empty()) {
      result_ = std::move(net);
      return error::ok;
    }
    if (closer == ']') {
      net->make_optional();
      net->wrap_text(" [", "] ");
    } else {
      net->wrap_text(" (", ") ");
    }
    groups_.back().add_item(std::move(net));
    return error::ok;
  }

  int read_repeat() {
    if (rest_.empty()) return error::missing_semicolon;
    const std::string_view text = take_token().text;
    int minimum = 0;
    int maximum = 0;
    if (const int status = parse_repeat(text, minimum, maximum)) return status;
    if (!next_is('>')) return error::illegal_repeat;

    CompileNet* item = groups_.back().last_item();
    if (item == nullptr) return error::annotation_without_target;
    // A loop around something optional would be a cycle of empty arcs.
    if (item->kind() == CompileNet::Kind::optional) return error::illegal_repeat;
    if (const int status = item->repeat(minimum, maximum)) return status;
    item->wrap_text("", std::string(" <").append(text).append("> "));
    return error::ok;
  }

  Tokens rest_;
  bool gdb_;
  std::vector<Group> groups_;  // Outermost first.
  NetHandle result_;
  std::string details_;
};

}  // namespace

bool is_reserved_name(std::string_view name) {
  constexpr std::string_view prefix = "_ti_";
  return name.size() > prefix.size() + 1 && name.starts_with(prefix) && name.ends_with('_');
}

int compile_body(Tokens body, bool gdb, NetHandle& net, ErrorRecord& error) {
  return BodyCompiler(body, gdb).compile(net, error);
}

}  // namespace gc
