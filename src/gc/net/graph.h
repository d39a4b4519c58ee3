// The nodes and arcs of a compile network. Networks are joined by moving arcs from one node to
// another, so the arcs hang in intrusive lists, where adding or removing one takes constant time.
//
// Both come from the calling thread's pools. A node owns the arcs that leave it. Giving a node back
// reads neither labels nor other nodes, so a half-joined network can always be taken apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "gc/net/label.h"

namespace gc {

struct tagCompileArc;
struct tagCompileNode;

// In the order in which a node's arcs are copied and written.
enum class ArcKind : uint8_t {
  filler,  // Matches any one symbol.
  empty,   // Matches nothing, but may carry an output, a meaning and a weight.
  solid,   // Matches its input: a word, a dynamic variable or, until it is expanded, a rule.
};

enum class InputKind { none, word, other };

inline constexpr std::string_view word_prefix = "T$";
inline constexpr std::string_view reference_output = "$";
inline constexpr size_t longest_label = 128;

// The outputs that bracket a stretch of input with a meaning or a rule name, and their fixed ids.
inline constexpr std::string_view shell_open = "{{";
inline constexpr std::string_view shell_close = "}}";
inline constexpr uint32_t shell_open_id = 1;
inline constexpr uint32_t shell_close_id = 7;

struct ArcLinks {
  tagCompileArc* previous = nullptr;
  tagCompileArc* next = nullptr;
};

struct tagCompileArc {
  static constexpr bool made_new_when_taken = true;  // Its pool keeps it in blocks.

  Label input;
  Label output;
  Label mean;
  Label gdb;  // Set only when debug labels are asked for.

  // What stands for each label in the resource. The writer assigns them.
  uint32_t input_id = 0;
  uint32_t output_id = 0;
  uint32_t mean_id = 0;
  uint32_t gdb_id = 0;

  int32_t weight = 0;
  ArcKind kind = ArcKind::empty;
  tagCompileNode* source = nullptr;
  tagCompileNode* target = nullptr;
  ArcLinks out_links;
  ArcLinks in_links;
};

// Arcs in the order of their arrival, chained through the given links.
template <ArcLinks tagCompileArc::*links>
class ArcList {
 public:
  struct Iterator {
    tagCompileArc* arc;

    tagCompileArc& operator*() const { return *arc; }
    void operator++() { arc = (arc->*links).next; }
    bool operator==(const Iterator&) const = default;
  };

  Iterator begin() const { return {first_}; }
  Iterator end() const { return {nullptr}; }
  tagCompileArc& front() const { return *first_; }
  tagCompileArc& back() const { return *last_; }
  bool empty() const { return size_ == 0; }
  uint32_t size() const { return size_; }

  void push_back(tagCompileArc& arc) {
    arc.*links = {last_, nullptr};
    (last_ != nullptr ? (last_->*links).next : first_) = &arc;
    last_ = &arc;
    ++size_;
  }

  void erase(tagCompileArc& arc) {
    const auto [previous, next] = arc.*links;
    (previous != nullptr ? (previous->*links).next : first_) = next;
    (next != nullptr ? (next->*links).previous : last_) = previous;
    --size_;
  }

  tagCompileArc& pop_front() {
    tagCompileArc& arc = front();
    erase(arc);
    return arc;
  }

 private:
  tagCompileArc* first_ = nullptr;
  tagCompileArc* last_ = nullptr;
  uint32_t size_ = 0;
};

using OutArcs = ArcList<&tagCompileArc::out_links>;
using InArcs = ArcList<&tagCompileArc::in_links>;

struct NodeLinks {
  tagCompileNode* previous = nullptr;
  tagCompileNode* next = nullptr;
};

struct tagCompileNode {
  static constexpr bool made_new_when_taken = true;

  OutArcs& out(ArcKind kind) { return out_lists[static_cast<size_t>(kind)]; }
  const OutArcs& out(ArcKind kind) const { return out_lists[static_cast<size_t>(kind)]; }

  std::array<OutArcs, 3> out_lists;
  InArcs in;
  NodeLinks net_links;       // Among the nodes of its network, in their order.
  uint32_t id = 0;           // The node's place in its network, once the network is numbered.
  uint16_t epsilon_run = 0;  // The longest chain of empty arcs that starts here.
};

// Gives back the node and the arcs that leave it.
void Destroy_compile_node(tagCompileNode* node) noexcept;

struct NodeDestroyer {
  void operator()(tagCompileNode* node) const noexcept { Destroy_compile_node(node); }
};
using NodeHandle = std::unique_ptr<tagCompileNode, NodeDestroyer>;

NodeHandle Create_compile_node();

// An arc without labels or weight, behind the others of its kind that leave `source`.
tagCompileArc& Create_compile_arc(ArcKind kind, tagCompileNode& source, tagCompileNode& target);

// The same, with the kind, labels, ids and weight of `model`.
tagCompileArc& CopyCompileArc(const tagCompileArc& model, tagCompileNode& source,
                              tagCompileNode& target);

// Takes the arc out of both its nodes and gives it back.
void Destroy_compile_arc(tagCompileArc& arc) noexcept;

void Move_out_arcs(tagCompileNode& from, tagCompileNode& to) noexcept;
void Move_in_arcs(tagCompileNode& from, tagCompileNode& to) noexcept;

// Leaves `from` without arcs.
void Merge_compile_node(tagCompileNode& into, tagCompileNode& from) noexcept;

// Returns error::illegal_weight when a sum does not fit an arc.
int Add_out_weight(tagCompileNode& node, int32_t weight);

size_t Out_arc_count(const tagCompileNode& node);
inline bool No_out_arc(const tagCompileNode& node) { return Out_arc_count(node) == 0; }
inline bool No_in_arc(const tagCompileNode& node) { return node.in.empty(); }

template <typename Visit>
void for_each_out_arc(const tagCompileNode& node, Visit visit) {
  for (const OutArcs& arcs : node.out_lists) {
    for (tagCompileArc& arc : arcs) visit(arc);
  }
}

// Sets the arc's input, marked with word_prefix when it is a word.
int Set_arc_input_type(tagCompileArc& arc, InputKind kind, std::string_view input);
InputKind Input_kind(std::string_view input);

inline bool Is_filler(const tagCompileArc& arc) { return arc.kind == ArcKind::filler; }

// How many objects the calling thread's pools have made, and how many of them are in use.
int Node_pool_total();
int Node_pool_active();
int Arc_pool_total();
int Arc_pool_active();

}  // namespace gc
