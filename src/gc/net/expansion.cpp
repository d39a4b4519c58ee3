// Linking finds the network that each reference names; expansion puts that network in the place of
// the reference. A rule can name only rules that were linked before it, so there are no cycles.
#include <algorithm>
#include <unordered_map>

#include "gc/net/arc_labels.h"
#include "gc/net/budget.h"
#include "gc/net/compile_net.h"

namespace gc {
namespace {

void collect_ref_arcs(const tagCompileNode& node, std::vector<tagCompileArc*>& arcs) {
  for (tagCompileArc& arc : node.out(ArcKind::solid)) {
    if (Get_output(arc) == reference_output) arcs.push_back(&arc);
  }
}

}  // namespace

int CompileNet::link(const NetsByName& nets, const VariableNames& variables) {
  std::vector<tagCompileArc*> arcs;
  for (const tagCompileNode& node : nodes_) collect_ref_arcs(node, arcs);
  for (tagCompileArc* arc : arcs) {
    if (const int status = link_arc(*arc, nets, variables)) {
      return error_.fail("", 0, 0, status, Get_input(*arc));
    }
  }
  finalize();
  return error::ok;
}

int CompileNet::link_arc(tagCompileArc& arc, const NetsByName& nets,
                         const VariableNames& variables) {
  const auto named = nets.find(Get_input(arc));
  if (variables.contains(Get_input(arc))) {
    if (named != nets.end()) return error::global_name_conflict;
    Clear_output(arc);  // The arc stays, with the variable as its input.
    return error::ok;
  }
  if (named == nets.end()) return error::unknown_rule;
  if (named->second.size() != 1) return error::global_rule_redefined;
  add_reference(arc, **named->second.begin());
  return error::ok;
}

void CompileNet::add_reference(tagCompileArc& arc, CompileNet& net) {
  references_.push_back({&arc, &net});
  ++net.reference_count_;
  depth_ = std::max(depth_, net.depth_ + 1);
}

// Takes the whole of `body`, and gives back the arc.
int CompileNet::substitute(CompileNet& body, tagCompileArc& arc) {
  if (body.kind_ == Kind::required) {
    if (const int status = body.add_weight(arc.weight)) return status;
  }
  Merge_compile_node(*arc.source, *body.start_);
  Merge_compile_node(*arc.target, *body.end_);
  Destroy_compile_arc(arc);
  --arc_count_;
  take_nodes(body);
  return error::ok;
}

// The last reference to a network takes the body itself, where the others take copies.
int CompileNet::substitute_expanded(Reference reference) {
  CompileNet& net = *reference.net;
  if (--net.reference_count_ == 0 && !net.keep_body_) return substitute(net, *reference.arc);
  if (!within_budget(net.size())) return error::block_too_large;
  const NetHandle copy = CreateCNetHandle();
  copy->copy_body(net);
  return substitute(*copy, *reference.arc);
}

int CompileNet::expand_refs() {
  if (!has_refs()) return error::ok;
  if (!within_budget(expansion_growth())) return over_budget();
  if (const int status = expand_all()) return status;
  if (!keep_body_) finalize();
  return error::ok;
}

// Finalises only the bodies that are kept: a copy needs no epsilon runs from its model.
int CompileNet::expand_all() {
  std::vector<CompileNet*> parents = {this};
  while (!parents.empty()) {
    CompileNet& parent = *parents.back();
    if (!parent.has_refs()) {
      if (parent.keep_body_) parent.finalize();
      parents.pop_back();
    } else if (CompileNet* child = parent.references_[parent.next_reference_].net;
               child->has_refs()) {
      parents.push_back(child);
    } else if (const int status = parent.substitute_expanded(parent.take_reference())) {
      return status == error::block_too_large ? over_budget() : fail(status);
    }
  }
  return error::ok;
}

// Only copies are new: a body that goes to its last reference keeps its nodes and arcs. Each copy
// is as large as its network once expanded, which is the network with what it names, each less the
// two nodes and the arc that a substitution merges or drops, plus the end that a weight may add.
// Sizes beyond the budget are all alike and stop counting there.
uint64_t CompileNet::expansion_growth() const {
  struct Count {
    uint64_t expanded = 0;
    uint64_t references = 0;  // From the networks that this expansion expands.
  };
  static constexpr uint64_t beyond = uint64_t{1} << 31;
  const auto add = [](uint64_t a, uint64_t b) { return std::min(beyond, a + b); };

  std::unordered_map<const CompileNet*, Count> counts;
  std::vector<const CompileNet*> order;  // Each network after all that it names.
  std::vector<std::pair<const CompileNet*, size_t>> path = {{this, next_reference_}};
  while (!path.empty()) {
    auto& [net, next] = path.back();
    if (next == net->references_.size()) {
      order.push_back(net);
      path.pop_back();
      continue;
    }
    const CompileNet* child = net->references_[next++].net;
    if (counts[child].references++ != 0) continue;
    if (child->has_refs()) {
      path.emplace_back(child, child->next_reference_);
    } else {
      order.push_back(child);
    }
  }

  uint64_t growth = 0;
  for (const CompileNet* net : order) {
    Count& count = counts[net];
    count.expanded = std::min(beyond, net->size());
    for (size_t i = net->next_reference_; i < net->references_.size(); ++i) {
      count.expanded = add(count.expanded, counts[net->references_[i].net].expanded - 1);
    }
    if (net == this) continue;
    const bool body_taken = count.references == net->reference_count_ && !net->keep_body_;
    const uint64_t copies = count.references - (body_taken ? 1 : 0);
    growth = add(growth, std::min(beyond, copies * count.expanded));
  }
  return growth;
}

}  // namespace gc
