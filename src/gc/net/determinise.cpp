// The subset construction. A state of the result is a set of source nodes; the arcs that leave the
// set are grouped by labels and weight, and each group becomes one arc.
//
// The determinisation is partial. Arcs that differ only in weight stay apart, and empty arcs that
// carry something stay as arcs. Only plain empty arcs vanish into the sets, and only as far as a
// budget reaches; what lies beyond it becomes a state of its own behind one plain empty arc.
#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <boost/container_hash/hash.hpp>

#include "gc/net/compile_net.h"
#include "gc/net/label_sort.h"

namespace gc {
namespace {

// How many nodes one closure may work out anew. It decides the shape of the result.
constexpr uint32_t closure_budget = 64;

using NodeSet = std::vector<uint32_t>;  // Ids in ascending order.

void make_set(NodeSet& ids) {
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

bool is_plain(const tagCompileArc& arc) {
  return arc.kind == ArcKind::empty && arc.output.empty() && arc.mean.empty() && arc.weight == 0;
}

struct Closure {
  NodeSet nodes;
  tagCompileNode* state = nullptr;  // That of exactly these nodes, once it is known.
};

// An arc that leaves a state. Moves of one kind with equal keys form a group.
struct Move {
  Label label;  // The input of a solid arc, the output of an empty one.
  int32_t weight;
  Label mean;
  Closure* target;

  auto key() const { return std::tie(label, weight, mean); }
};

Move move_along(const tagCompileArc& arc, Closure& target) {
  if (arc.kind == ArcKind::solid) return {arc.input, arc.weight, {}, &target};
  return {arc.output, arc.weight, arc.mean, &target};
}

void sort_by_key(std::vector<Move>& moves) {
  sort_by_label(moves, &Move::label);
  for (auto first = moves.begin(); first != moves.end();) {
    const auto end = std::find_if(first, moves.end(),
                                  [&](const Move& move) { return move.label != first->label; });
    std::sort(first, end, [](const Move& a, const Move& b) { return a.key() < b.key(); });
    first = end;
  }
}

}  // namespace

class Determinizer {
 public:
  Determinizer(const CompileNet& source, CompileNet& result) : source_(source), result_(result) {}

  void run() {
    NodeHandle final_node = Create_compile_node();
    result_.end_ = final_node.get();
    result_.start_ = &state_of(closure_of(source_.start()).nodes);
    while (!unfinished_.empty()) {
      const State& state = *unfinished_.back();
      unfinished_.pop_back();
      build_arcs(state.first, *state.second);
    }
    result_.adopt(std::move(final_node));
    result_.finalize();
  }

 private:
  using States = std::unordered_map<NodeSet, tagCompileNode*, boost::hash<NodeSet>>;
  using State = States::value_type;

  Closure& closure_of(const tagCompileNode& node) {
    uint32_t budget = closure_budget;
    return dfa_closure(node, budget);
  }

  // The calls of one closure share the budget, which also bounds the depth of the recursion. A
  // remembered closure costs nothing, so the order of the calls shows in the result.
  Closure& dfa_closure(const tagCompileNode& node, uint32_t& budget) {
    const auto [entry, is_new] =
        closures_.try_emplace(uint64_t{node.id} * (closure_budget + 1) + budget);
    Closure& closure = entry->second;
    if (!is_new) return closure;
    closure.nodes = {node.id};
    if (budget == 0) return closure;
    --budget;
    for (const tagCompileArc& arc : node.out(ArcKind::empty)) {
      if (!is_plain(arc)) continue;
      const NodeSet& further = dfa_closure(*arc.target, budget).nodes;
      closure.nodes.insert(closure.nodes.end(), further.begin(), further.end());
    }
    make_set(closure.nodes);
    return closure;
  }

  tagCompileNode& state_of(const NodeSet& nodes) {
    const auto [state, is_new] = states_.try_emplace(nodes);
    if (!is_new) return *state->second;
    tagCompileNode& node = result_.new_node();
    state->second = &node;
    unfinished_.push_back(&*state);
    const bool is_start = states_.size() == 1;
    if (!is_start && std::ranges::binary_search(nodes, source_.end().id)) {
      result_.new_arc(ArcKind::empty, node, *result_.end_);
    }
    return node;
  }

  // In a long list of words every group is one arc and all lead to the same closure, which is
  // then looked up only once.
  tagCompileNode& target_of(std::span<const Move> group) {
    if (Closure& only = *group.front().target; group.size() == 1) {
      if (only.state == nullptr) only.state = &state_of(only.nodes);
      return *only.state;
    }
    NodeSet nodes;
    for (const Move& move : group) {
      nodes.insert(nodes.end(), move.target->nodes.begin(), move.target->nodes.end());
    }
    make_set(nodes);
    return state_of(nodes);
  }

  void build_arcs(const NodeSet& nodes, tagCompileNode& state) {
    NodeSet beyond_budget = collect_moves(nodes);
    for (const ArcKind kind : {ArcKind::solid, ArcKind::filler, ArcKind::empty}) {
      merge_moves(kind, state);
    }
    if (beyond_budget.empty()) return;
    make_set(beyond_budget);
    result_.new_arc(ArcKind::empty, state, state_of(beyond_budget));
  }

  // Returns the nodes outside the set to which its plain empty arcs lead.
  NodeSet collect_moves(const NodeSet& nodes) {
    NodeSet outside;
    for (const uint32_t id : nodes) {
      for (const ArcKind kind : {ArcKind::filler, ArcKind::solid, ArcKind::empty}) {
        for (const tagCompileArc& arc : source_.nodes()[id]->out(kind)) {
          Closure& target = closure_of(*arc.target);
          if (!is_plain(arc)) {
            moves(kind).push_back(move_along(arc, target));
            continue;
          }
          for (const uint32_t reached : target.nodes) {
            if (!std::ranges::binary_search(nodes, reached)) outside.push_back(reached);
          }
        }
      }
    }
    return outside;
  }

  void merge_moves(ArcKind kind, tagCompileNode& state) {
    std::vector<Move>& all = moves(kind);
    sort_by_key(all);
    for (size_t first = 0, end = 0; first < all.size(); first = end) {
      const Move& move = all[first];
      while (end < all.size() && all[end].key() == move.key()) ++end;
      tagCompileArc& arc = result_.new_arc(kind, state, target_of({&all[first], end - first}));
      (kind == ArcKind::solid ? arc.input : arc.output) = move.label;
      arc.weight = move.weight;
      arc.mean = move.mean;
    }
    all.clear();
  }

  std::vector<Move>& moves(ArcKind kind) { return moves_[static_cast<size_t>(kind)]; }

  const CompileNet& source_;
  CompileNet& result_;
  std::unordered_map<uint64_t, Closure> closures_;  // By node and budget.
  States states_;
  std::vector<const State*> unfinished_;
  std::array<std::vector<Move>, 3> moves_;  // Of the state in hand.
};

NetHandle CompileNet::determinize() const {
  NetHandle result = CreateCNetHandle();
  Determinizer(*this, *result).run();
  return result;
}

}  // namespace gc
