// Nodes and arcs are initialised when they leave their pools, and an arc is linked at both ends for
// as long as it lives.
#include "gc/net/graph.h"

#include <optional>
#include <string>

#include "gc/error_codes.h"
#include "gc/log.h"
#include "gc/net/arc_labels.h"
#include "gc/net/weight.h"
#include "gc/pool.h"

namespace gc {
namespace {

void Add_out_arc(tagCompileArc& arc, tagCompileNode& node) {
  arc.source = &node;
  node.out(arc.kind).push_back(arc);
}

void Add_in_arc(tagCompileArc& arc, tagCompileNode& node) {
  arc.target = &node;
  node.in.push_back(arc);
}

void Del_out_arc(tagCompileArc& arc) { arc.source->out(arc.kind).erase(arc); }
void Del_in_arc(tagCompileArc& arc) { arc.target->in.erase(arc); }

void give_back(tagCompileArc& arc) noexcept {
  if (log_is_open()) log_debug("Destroy_compile_arc, 0x%x", log_address(&arc));
  gc_free(&arc);
}

}  // namespace

NodeHandle Create_compile_node() {
  NodeHandle node(gc_alloc<tagCompileNode>());
  *node = {};
  if (log_is_open())
    log_debug("Create_compile_node, 0x%x, %d", log_address(node.get()), int{sizeof *node});
  return node;
}

void Destroy_compile_node(tagCompileNode* node) noexcept {
  for (OutArcs& arcs : node->out_lists) {
    while (!arcs.empty()) give_back(arcs.pop_front());
  }
  if (log_is_open()) log_debug("Destroy_compile_node, 0x%x", log_address(node));
  gc_free(node);
}

tagCompileArc& Create_compile_arc(ArcKind kind, tagCompileNode& source, tagCompileNode& target) {
  tagCompileArc blank;
  blank.kind = kind;
  return CopyCompileArc(blank, source, target);
}

tagCompileArc& CopyCompileArc(const tagCompileArc& model, tagCompileNode& source,
                              tagCompileNode& target) {
  tagCompileArc& arc = *gc_alloc<tagCompileArc>();
  arc = model;
  Add_out_arc(arc, source);
  Add_in_arc(arc, target);
  if (log_is_open()) log_debug("Create_compile_arc, 0x%x, %d", log_address(&arc), int{sizeof arc});
  return arc;
}

void Destroy_compile_arc(tagCompileArc& arc) noexcept {
  Del_out_arc(arc);
  Del_in_arc(arc);
  give_back(arc);
}

void Move_out_arcs(tagCompileNode& from, tagCompileNode& to) noexcept {
  for (OutArcs& arcs : from.out_lists) {
    while (!arcs.empty()) Add_out_arc(arcs.pop_front(), to);
  }
}

void Move_in_arcs(tagCompileNode& from, tagCompileNode& to) noexcept {
  while (!from.in.empty()) Add_in_arc(from.in.pop_front(), to);
}

void Merge_compile_node(tagCompileNode& into, tagCompileNode& from) noexcept {
  Move_out_arcs(from, into);
  Move_in_arcs(from, into);
}

int Add_out_weight(tagCompileNode& node, int32_t weight) {
  for (const OutArcs& arcs : node.out_lists) {
    for (tagCompileArc& arc : arcs) {
      const std::optional<int32_t> sum = add_weights(arc.weight, weight);
      if (!sum) return error::illegal_weight;
      arc.weight = *sum;
    }
  }
  return error::ok;
}

size_t Out_arc_count(const tagCompileNode& node) {
  size_t count = 0;
  for (const OutArcs& arcs : node.out_lists) count += arcs.size();
  return count;
}

int Set_arc_input_type(tagCompileArc& arc, InputKind kind, std::string_view input) {
  if (kind != InputKind::word) {
    Set_input(arc, input);
    return error::ok;
  }
  if (input.empty()) {
    log_error("Set_arc_input_type | Unmatched arc input type assignment, the arc is empty arc!\n");
    return error::internal;
  }
  if (word_prefix.size() + input.size() > longest_label) return error::name_too_long;
  Set_input(arc, std::string(word_prefix).append(input));
  return error::ok;
}

InputKind Input_kind(std::string_view input) {
  if (input.empty()) return InputKind::none;
  return input.starts_with(word_prefix) ? InputKind::word : InputKind::other;
}

int Node_pool_total() { return pool_total<tagCompileNode>(); }
int Node_pool_active() { return pool_active<tagCompileNode>(); }
int Arc_pool_total() { return pool_total<tagCompileArc>(); }
int Arc_pool_active() { return pool_active<tagCompileArc>(); }

}  // namespace gc
