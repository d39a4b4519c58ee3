// The word network of one rule: a graph with one start and one end, in which every path spells a
// sentence. It is built bottom-up. A word or a reference is a network of two nodes, and each
// operator absorbs its operand by merging their ends, at a cost that follows the operand alone.
//
// A network owns its nodes, whose ids are their places in nodes(); an absorbed network is left
// empty. Taking in another network costs nothing for each of its nodes: they are numbered again
// only when their ids are next asked for. Networks come from the calling thread's pool and stay on
// that thread. An operation that fails returns its code, and the network is then fit only to be
// given back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gc/errors.h"
#include "gc/net/graph.h"
#include "gc/net/node_list.h"

namespace gc {

class CompileNet;
class Serial;

void DestroCNetHandle(CompileNet* net) noexcept;

struct NetDestroyer {
  void operator()(CompileNet* net) const noexcept { DestroCNetHandle(net); }
};
using NetHandle = std::unique_ptr<CompileNet, NetDestroyer>;

NetHandle CreateCNetHandle();

// Looks up a name from any kind of text.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// What references can resolve to. A name with several networks is ambiguous. Hashed, because a
// grammar may have a hundred thousand rules, and their order matters nowhere.
using NetsByName =
    std::unordered_map<std::string, std::set<CompileNet*>, NameHash, std::equal_to<>>;
using VariableNames = std::unordered_set<std::string, NameHash, std::equal_to<>>;

// As the maximum of a repeat.
inline constexpr int unbounded_repeat = 4095;

// The special rules: any one symbol, and any number of symbols.
inline constexpr std::string_view any_symbol_rule = "_ti_ch_";
inline constexpr std::string_view filler_rule = "_ti_filler_";

class CompileNet {
 public:
  // Whether the network can match the empty sentence.
  enum class Kind { required, optional };

  // A shell is a first arc with the output "{{" and a last one with "}}" or a rule name.
  enum class Shell { none, unnamed, named };

  CompileNet();
  ~CompileNet();
  void reset() noexcept;
  void DestroyCNet_Body() noexcept;

  // The smallest networks, made on an empty one.
  int make_word(std::string_view word);
  void make_ref(std::string_view rule_name);
  void make_filler(std::string_view text);
  int make_special(std::string_view rule_name);

  // Operators. `concat` returns the node at which the two networks meet.
  void unite(CompileNet& other);
  tagCompileNode& concat(CompileNet& other);
  void make_optional();
  void make_loop();
  int repeat(int minimum, int maximum);

  // Annotations. A weight counts at the first arcs, a rule's weight at an arc behind all others.
  int add_weight(int32_t weight);
  int set_weight(std::string_view text);
  int set_rule_weight(std::string_view text);
  int set_mean(std::string_view text);
  int tag_shell(std::string_view name);

  // Finds out what each reference names. The networks found must outlive the expansion.
  // Expansion and repeats fail with block_too_large, before they begin, when what they would make
  // passes the budget of gc/net/budget.h.
  int link(const NetsByName& nets, const VariableNames& variables);
  bool has_refs() const { return next_reference_ < references_.size(); }

  // Replaces every reference by the network it names, which is itself expanded in place first. A
  // network loses its body with the last reference to it, unless it was told to keep it.
  int expand_refs();
  void keep_body() { keep_body_ = true; }

  // The same language, but networks deeper than the atom layer are copied in unexpanded.
  int expand_refs_layered();

  // A new network without plain empty arcs, in which equal arcs from one node are merged. Null when
  // it would pass the budget.
  NetHandle determinize() const;

  // Checks that the start reaches every node and arc, and works out the nodes' epsilon runs.
  int finalize();

  // The network as Graphviz text, valid until the next call.
  std::string_view watch();

  // Appends the compiled network to `out`. The input table is that of the last call.
  int serialize(std::string& out);
  void show_input_table() const;

  // Debug labels go on the words and shells made from now on.
  void set_gdb(bool on) { gdb_ = on; }
  bool gdb() const { return gdb_; }

  void set_name(std::string_view name) { name_ = name; }
  const std::string& name() const { return name_; }

  // The network in the notation of a grammar.
  const std::string& text() const { return text_; }
  void wrap_text(std::string_view before, std::string_view after);

  // By id. Numbers the nodes when they have changed places.
  std::span<tagCompileNode* const> nodes() const;
  size_t node_count() const { return nodes_.size(); }
  tagCompileNode& start() const { return *start_; }
  tagCompileNode& end() const { return *end_; }
  size_t arc_count() const { return arc_count_; }
  uint64_t size() const { return uint64_t{node_count()} + arc_count_; }
  Kind kind() const { return kind_; }
  Shell shell() const { return shell_; }
  int depth() const { return depth_; }
  const ErrorRecord& error() const { return error_; }

 private:
  friend class Determinizer;

  struct Reference {
    tagCompileArc* arc;
    CompileNet* net;
  };

  int fail(int code);
  int over_budget();

  tagCompileNode& adopt(NodeHandle handle);
  tagCompileNode& new_node();
  tagCompileArc& new_arc(ArcKind kind, tagCompileNode& source, tagCompileNode& target);
  tagCompileArc& New_empty_arc(tagCompileNode& source, tagCompileNode& target);
  tagCompileArc& make_single_arc(ArcKind kind, std::string_view text);
  tagCompileArc& new_start();
  tagCompileArc& new_end();
  void seal();
  void take_nodes(CompileNet& other);
  void copy_body(const CompileNet& source);

  void add_shell();
  bool shell_intact() const;
  tagCompileArc& shell_open_arc() const { return start_->out(ArcKind::empty).front(); }
  tagCompileArc& shell_close_arc() const { return end_->in.back(); }

  int link_arc(tagCompileArc& arc, const NetsByName& nets, const VariableNames& variables);
  void add_reference(tagCompileArc& arc, CompileNet& net);
  Reference take_reference() { return references_[next_reference_++]; }
  void release_reference();
  int substitute(CompileNet& body, tagCompileArc& arc);
  int substitute_expanded(Reference reference);
  int expand_all();
  uint64_t expansion_growth() const;

  int expand_ref(Reference reference);
  int expand_ref_shallow(Reference reference);
  int expand_ref_full(Reference reference);
  int copy_expanded(CompileNet& source);
  std::vector<Reference> copy_with_refs(const CompileNet& source);

  int check_reach();
  void dump();

  std::string name_;
  std::string text_;
  NodeList nodes_;
  mutable std::vector<tagCompileNode*> numbered_;  // By id, while the ids are up to date.
  mutable bool renumber_ = false;
  tagCompileNode* start_ = nullptr;
  tagCompileNode* end_ = nullptr;
  size_t arc_count_ = 0;
  Kind kind_ = Kind::required;
  Shell shell_ = Shell::none;
  bool gdb_ = false;

  std::vector<Reference> references_;  // Those before next_reference_ are expanded and gone.
  size_t next_reference_ = 0;
  size_t reference_count_ = 0;  // Arcs of other networks that wait for this one.
  int depth_ = 1;               // One more than that of the deepest network referred to.
  bool keep_body_ = false;

  std::string dump_;
  std::unique_ptr<Serial> writer_;
  ErrorRecord error_;
};

}  // namespace gc
