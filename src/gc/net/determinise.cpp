// The subset construction. A state of the result is a set of source nodes; the arcs that leave the
// set are grouped by labels and weight, and each group becomes one arc.
//
// The determinisation is partial. Arcs that differ only in weight stay apart, and empty arcs that
// carry something stay as arcs. Only plain empty arcs vanish into the sets, and only as far as a
// budget reaches; what lies beyond it becomes a state of its own behind one plain empty arc.
#include <algorithm>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <boost/container_hash/hash.hpp>

#include "gc/net/arc_labels.h"
#include "gc/net/budget.h"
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

// Of an empty arc.
bool is_plain(const tagCompileArc& arc) {
  return !Has_output(arc) && !Has_mean(arc) && arc.weight == 0;
}

struct Closure {
  NodeSet nodes;
  tagCompileNode* state = nullptr;  // That of exactly these nodes, once it is known.
};

// What the arcs of one group share. The groups of a state become arcs in the order of their keys.
struct SolidKey {
  Label input;
  int32_t weight;

  auto fields() const { return std::tie(input, weight); }
};

struct FillerKey {
  int32_t weight;
  Label mean;

  auto fields() const { return std::tie(weight, mean); }
};

struct EmptyKey {
  Label output;
  int32_t weight;
  Label mean;

  auto fields() const { return std::tie(output, weight, mean); }
};

SolidKey Make_solid_key(const tagCompileArc& arc) { return {arc.input, arc.weight}; }
FillerKey Make_filler_key(const tagCompileArc& arc) { return {arc.weight, arc.mean}; }
EmptyKey Make_empty_key(const tagCompileArc& arc) { return {arc.output, arc.weight, arc.mean}; }

void Solid_key_arc(const SolidKey& key, tagCompileArc& arc) {
  arc.input = key.input;
  arc.weight = key.weight;
}

void Filler_key_arc(const FillerKey& key, tagCompileArc& arc) {
  arc.weight = key.weight;
  arc.mean = key.mean;
}

void Empty_key_arc(const EmptyKey& key, tagCompileArc& arc) {
  arc.output = key.output;
  arc.weight = key.weight;
  arc.mean = key.mean;
}

// An arc that leaves a state.
template <typename Key>
struct Move : Key {
  Closure* target;
};

template <typename Key>
void sort_by_key(std::vector<Move<Key>>& moves) {
  std::ranges::sort(moves, {}, &Key::fields);
}

// Only words come in such numbers that the faster sort of labels pays.
void sort_by_key(std::vector<Move<SolidKey>>& moves) {
  sort_by_label<Move<SolidKey>>(moves, &SolidKey::input);
  for (auto first = moves.begin(); first != moves.end();) {
    const auto end = std::find_if(first, moves.end(),
                                  [&](const SolidKey& key) { return key.input != first->input; });
    std::ranges::sort(first, end, {}, &SolidKey::weight);
    first = end;
  }
}

}  // namespace

class Determinizer {
 public:
  Determinizer(const CompileNet& source, CompileNet& result) : source_(source), result_(result) {}

  // False when the result would pass the budget, in which it takes the place of the source.
  bool run() {
    NodeHandle final_node = Create_compile_node();
    result_.end_ = final_node.get();
    result_.start_ = &state_of(closure_of(source_.start()).nodes);
    while (!unfinished_.empty()) {
      if (!within_budget_replacing(source_.size())) return false;
      const State& state = *unfinished_.back();
      unfinished_.pop_back();
      build_arcs(state.first, *state.second);
    }
    result_.adopt(std::move(final_node));
    result_.finalize();
    return true;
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
      result_.New_empty_arc(node, *result_.end_);
    }
    return node;
  }

  // In a long list of words every group is one arc and all lead to the same closure, which is
  // then looked up only once.
  template <typename Key>
  tagCompileNode& target_of(std::span<const Move<Key>> group) {
    if (Closure& only = *group.front().target; group.size() == 1) {
      if (only.state == nullptr) only.state = &state_of(only.nodes);
      return *only.state;
    }
    NodeSet nodes;
    for (const Move<Key>& move : group) {
      nodes.insert(nodes.end(), move.target->nodes.begin(), move.target->nodes.end());
    }
    make_set(nodes);
    return state_of(nodes);
  }

  void build_arcs(const NodeSet& nodes, tagCompileNode& state) {
    NodeSet beyond_budget = collect_moves(nodes);
    merge_moves(solid_moves_, ArcKind::solid, Solid_key_arc, state);
    merge_moves(filler_moves_, ArcKind::filler, Filler_key_arc, state);
    merge_moves(empty_moves_, ArcKind::empty, Empty_key_arc, state);
    if (beyond_budget.empty()) return;
    make_set(beyond_budget);
    result_.New_empty_arc(state, state_of(beyond_budget));
  }

  // Returns the nodes outside the set to which its plain empty arcs lead.
  NodeSet collect_moves(const NodeSet& nodes) {
    NodeSet outside;
    for (const uint32_t id : nodes) {
      const tagCompileNode& node = *source_.nodes()[id];
      for (const tagCompileArc& arc : node.out(ArcKind::filler)) {
        filler_moves_.push_back({Make_filler_key(arc), &closure_of(*arc.target)});
      }
      for (const tagCompileArc& arc : node.out(ArcKind::solid)) {
        solid_moves_.push_back({Make_solid_key(arc), &closure_of(*arc.target)});
      }
      for (const tagCompileArc& arc : node.out(ArcKind::empty)) {
        Closure& target = closure_of(*arc.target);
        if (!is_plain(arc)) {
          empty_moves_.push_back({Make_empty_key(arc), &target});
          continue;
        }
        for (const uint32_t reached : target.nodes) {
          if (!std::ranges::binary_search(nodes, reached)) outside.push_back(reached);
        }
      }
    }
    return outside;
  }

  template <typename Key>
  void merge_moves(std::vector<Move<Key>>& moves, ArcKind kind,
                   void (*key_arc)(const Key&, tagCompileArc&), tagCompileNode& state) {
    sort_by_key(moves);
    for (size_t first = 0, end = 0; first < moves.size(); first = end) {
      const Key& key = moves[first];
      while (end < moves.size() && moves[end].fields() == key.fields()) ++end;
      key_arc(key, result_.new_arc(kind, state, target_of<Key>({&moves[first], end - first})));
    }
    moves.clear();
  }

  const CompileNet& source_;
  CompileNet& result_;
  std::unordered_map<uint64_t, Closure> closures_;  // By node and budget.
  States states_;
  std::vector<const State*> unfinished_;

  // Of the state in hand.
  std::vector<Move<SolidKey>> solid_moves_;
  std::vector<Move<FillerKey>> filler_moves_;
  std::vector<Move<EmptyKey>> empty_moves_;
};

NetHandle CompileNet::determinize() const {
  nodes();  // The ids of the source name its nodes in the states.
  NetHandle result = CreateCNetHandle();
  if (!Determinizer(*this, *result).run()) result.reset();
  return result;
}

}  // namespace gc
