// A unit's first two steps: from text to head, and from body to rules.
#include "gc/abnf/grammar.h"

#include "gc/abnf/scanner.h"
#include "gc/abnf/text.h"
#include "gc/log.h"
#include "gc/net/budget.h"
#include "gc/settings.h"

namespace gc {

// A unit that waits in its pool holds no memory.
void Abnf::reset() noexcept {
  error_.reset();
  name_.clear();
  params_ = {};
  listed_ = false;
  format_.reset();
  head_ = {};
  // Assigning a fresh vector frees the rules and the vector's storage, where clear() would keep
  // the capacity. The root pointer goes into this storage's rules, so it is cleared with them.
  rules_ = decltype(rules_)();
  root_rule_ = nullptr;
  determinized_root_.reset();
  own_ = {};
  visible_ = {};
  exported_ = {};
  // The swap hands the buffer to a temporary that frees it at once. Views that build() gave out
  // end here.
  std::string().swap(resource_);
}

// The name is stored before the first check that reports through fail(), so that the record can
// name the file. On success format_ keeps the body for compile(), while head_ is already filled.
int Abnf::load(const std::string& path, std::string_view text) {
  if (text.data() == nullptr) return error::invalid_argument;
  name_ = path;
  if (text.empty()) return fail(error::no_contents);
  if (path.empty()) return error::invalid_argument;
  if (const int status = validate_encoding(text)) return status;

  AbnfFormat& format = format_.emplace();
  if (format.load(text) != error::ok) {
    // The caller gets the general code, and error() keeps the specific one from the format.
    fail_with(format.error());
    return error::compiling_failed;
  }
  return parse_head(name_, format.head(), head_, error_);
}

int Abnf::validate_encoding(std::string_view text) {
  if (!settings().validate_abnf) return error::ok;
  support::log_timer timer(log_holder(), "encoding_validation");
  timer.set_detail("%s", name_.c_str());
  return validate_utf8(text) ? error::ok : fail(error::invalid_encoding, name_, "utf-8");
}

int Abnf::compile() {
  const TraceScope trace("Abnf::compile");
  const BudgetScope budget;  // The units of the group compiled before are no part of this one.
  if (!format_) return fail(error::internal);
  TAbnfToken scanner;
  if (scanner.scan(format_->body()) != error::ok) {
    log_error("Tokenizing failed!");
    return fail_with(scanner.error());
  }
  // From here on only the scanner's tokens are read. A second compile() without a new load()
  // therefore ends in error::internal.
  format_.reset();
  for (const AbnfRuleTokens& tokens : scanner.rules()) {
    if (const int status = compile_rule(tokens)) return status;
  }
  log_counts();
  return error::ok;
}

int Abnf::compile_rule(const AbnfRuleTokens& tokens) {
  // The rule joins the unit before it is compiled, so a failed one also stays in rules_ until
  // reset().
  Rule& rule = *rules_.emplace_back(make_pooled<Rule>());
  const BuildMode buildmode = is_basicphrase() ? BuildMode::normal : params_.buildmode;
  if (rule.compile(tokens, buildmode, params_.gdb) != error::ok) return fail_with(rule.error());
  if (settings().watch_all) rule.set_watch();
  return rule.name() == head_.root ? prepare_root(rule) : error::ok;
}

// The root is tagged in every build mode.
int Abnf::prepare_root(Rule& rule) {
  // A dynamic variable has no network, so there is nothing that could be tagged or built as a
  // root.
  if (rule.is_dynamic()) return fail(error::invalid_root, head_.root);
  if (settings().always_watch_root) rule.set_watch();
  if (const int status = rule.tag(params_.gdb)) return fail(status, head_.root);
  // This points to the pooled rule and not to the vector's element, so it holds while later rules
  // make the vector grow.
  root_rule_ = &rule;
  return error::ok;
}

void Abnf::log_counts() const {
  const auto log_pool = [&](const char* type, int total, int active) {
    log_verbose(
        "Abnf::Compile | After compiling %s, total number of mm_pool<%s>: %d, active number of "
        "mm_pool<%s>: %d",
        name_.c_str(), type, total, type, active);
  };
  log_verbose("Abnf::Compile | Rule count of %s is %zu.", name_.c_str(), rules_.size());
  log_pool("CompileNode", Node_pool_total(), Node_pool_active());
  log_pool("CompileArc", Arc_pool_total(), Arc_pool_active());
}

uint64_t Abnf::networks_size() const {
  uint64_t size = 0;
  for (const Pooled<Rule>& rule : rules_) {
    // A dynamic variable's net() would dereference a null handle, hence the test first.
    if (!rule->is_dynamic()) size += rule->net().size();
  }
  return size;
}

// Once the root is determinized, the body of its own network is gone. Code that reads finished
// networks, such as watch() and build_grammar(), has to come through here.
CompileNet& Abnf::net_of(const Rule& rule) const {
  return &rule == root_rule_ && determinized_root_ ? *determinized_root_ : rule.net();
}

std::vector<WatchEntry> Abnf::watch() {
  std::vector<WatchEntry> entries;
  for (const Pooled<Rule>& rule : rules_) {
    if (rule->is_watched() && !rule->is_dynamic())
      entries.push_back({rule->name(), net_of(*rule).watch()});
  }
  return entries;
}

int Abnf::fail_with(const ErrorRecord& error) {
  error_.assign(error).set_file(name_);
  return error_.code();
}

}  // namespace gc
