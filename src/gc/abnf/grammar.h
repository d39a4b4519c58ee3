// A grammar unit: one ABNF file on its way from text to resource. The compile manager takes every
// unit of a group through load, compile and link, included units first, and then expands,
// determinises and builds those that the source list names.
//
// A unit comes from the calling thread's pool and stays on that thread. Once linked it refers to
// the networks of the units it includes, so the units of a group are given back together. A step
// that fails returns its code and describes the failure in error().
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gc/abnf/head.h"
#include "gc/abnf/rule.h"
#include "gc/abnf/scope.h"
#include "gc/abnf/source.h"
#include "gc/dict/dict.h"
#include "gc/errors.h"
#include "gc/params.h"
#include "gc/pool.h"

namespace gc {

class Abnf;
class GrammarResHeader;

// The units of a group, by path.
using AbnfMap = std::map<std::string, Pooled<Abnf>>;

// A watched rule's network as Graphviz text, valid until the unit is watched again or changes.
struct WatchEntry {
  std::string_view rule_name;
  std::string_view graph;
};

class Abnf {
 public:
  void reset() noexcept;

  // Before compile().
  void set_params(const CompileParams& params) { params_ = params; }

  // Before link(), for a unit that the source list names.
  void set_listed() { listed_ = true; }
  bool listed() const { return listed_; }

  // Reads the head. The text is not needed afterwards.
  int load(const std::string& path, std::string_view text);
  int compile();
  int link(const AbnfMap& units, const DictMap& dicts);

  // One root may refer to another, and determinising frees the network it replaces, so every root
  // of a group is expanded before any is determinised.
  int expand_root();
  int determinize_root();

  std::vector<WatchEntry> watch();

  // The resource is valid until the unit is built again or reset.
  int build(const DictMap& dicts, std::string_view& resource);

  const ErrorRecord& error() const { return error_; }
  const std::string& name() const { return name_; }
  const std::string& root() const { return head_.root; }
  const std::set<std::string>& grammar_includes() const { return head_.grammar_includes; }
  const std::set<std::string>& dict_includes() const { return head_.dict_includes; }

 private:
  bool optimization_on() const { return params_.optimization; }
  bool is_basicphrase() const { return head_.type == AbnfHead::basicphrase_type; }
  CompileNet& net_of(const Rule& rule) const;
  // Of the unit's own rules, as they stand.
  uint64_t networks_size() const;

  int validate_encoding(std::string_view text);
  int compile_rule(const AbnfRuleTokens& tokens);
  int prepare_root(Rule& rule);
  void log_counts() const;

  void import_units(const AbnfMap& units);
  void import_dicts(const DictMap& dicts);
  int link_process_net(const Rule& rule);
  int link_process_var(const Rule& rule);

  int build_mount_list(GrammarResHeader& header);
  int build_dicts(const DictMap& dicts, GrammarResHeader& header);
  int build_grammar(GrammarResHeader& header);

  template <typename... Arguments>
  int fail(int code, const Arguments&... arguments) {
    return error_.fail(name_, 0, 0, code, arguments...);
  }

  // Takes over the failure of one of the unit's parts, which do not know the file.
  int fail_with(const ErrorRecord& error);

  ErrorRecord error_;
  std::string name_;
  CompileParams params_;
  bool listed_ = false;

  std::optional<AbnfFormat> format_;  // From load() until the body is scanned.
  AbnfHead head_;
  std::vector<Pooled<Rule>> rules_;
  const Rule* root_rule_ = nullptr;
  NetHandle determinized_root_;

  Scope own_;       // What the unit itself has defined so far.
  Scope visible_;   // What its references can name.
  Scope exported_;  // What it hands to the units that include it.

  std::string resource_;
};

}  // namespace gc
