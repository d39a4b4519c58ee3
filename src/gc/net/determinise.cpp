// The subset construction. A state of the result is a set of source nodes; the arcs that leave the
// set are grouped by labels and weight, and each group becomes one arc.
//
// The determinisation is partial. Arcs that differ only in weight stay apart, and empty arcs that
// carry something stay as arcs. Only plain empty arcs vanish into the sets, and only as far as a
// budget reaches; what lies beyond it becomes a state of its own behind one plain empty arc.
//
// A large union makes a set for every source node and for every state, hundreds of thousands of
// them. So the sets lie end to end in flat arrays of ids and are known by where they lie, and the
// states are found through a flat hash table of their numbers. All of it goes in a few frees.
#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "gc/net/arc_labels.h"
#include "gc/net/compile_net.h"
#include "gc/net/label_sort.h"

namespace gc {
namespace {

// How many nodes one closure may work out anew. It decides the shape of the result.
constexpr uint32_t closure_budget = 64;

using NodeIds = std::vector<uint32_t>;
using NodeSet = std::span<const uint32_t>;  // Ids in ascending order.

void make_set(NodeIds& ids) {
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// Of an empty arc.
bool is_plain(const tagCompileArc& arc) {
  return !Has_output(arc) && !Has_mean(arc) && arc.weight == 0;
}

// Where a set lies in its SetStore. No set is empty, so a size of 0 stands for one not yet made.
struct Stretch {
  size_t first = 0;
  uint32_t size = 0;

  bool known() const { return size != 0; }
};

// Sets end to end. A set is never changed once it is in.
class SetStore {
 public:
  Stretch add(NodeSet ids) {
    const Stretch stretch = {ids_.size(), static_cast<uint32_t>(ids.size())};
    ids_.insert(ids_.end(), ids.begin(), ids.end());
    return stretch;
  }

  // Valid until the next `add`.
  NodeSet operator[](Stretch stretch) const { return {ids_.data() + stretch.first, stretch.size}; }

 private:
  NodeIds ids_;
};

constexpr uint32_t no_state = UINT32_MAX;

struct Closure {
  Stretch nodes;
  uint32_t state = no_state;  // That of exactly these nodes, once it is known.
};

// A state's number is that of its node in the result.
struct State {
  Stretch nodes;
  size_t hash;
};

size_t hash_of(NodeSet nodes) { return boost::hash_range(nodes.begin(), nodes.end()); }

// A set that may be a state already, with its hash worked out once.
struct StateLookup {
  NodeSet nodes;
  size_t hash;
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

// An arc that leaves a state, and the source node it leads to.
template <typename Key>
struct Move : Key {
  uint32_t target;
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
  Determinizer(const CompileNet& source, CompileNet& result)
      : source_(source),
        result_(result),
        entry_closures_(source.nodes().size()),
        state_index_(0, StateHash{states_}, StateEqual{states_, state_sets_}) {}

  void run() {
    NodeHandle final_node = Create_compile_node();
    result_.end_ = final_node.get();
    const Closure& start = closure_of(source_.start());
    result_.start_ = &node_of(state_of(closure_sets_[start.nodes]));
    while (!unfinished_.empty()) {
      const uint32_t state = unfinished_.back();
      unfinished_.pop_back();
      build_arcs(state);
    }
    result_.adopt(std::move(final_node));
    result_.finalize();
  }

 private:
  // The states' table holds their numbers; a lookup compares its set with theirs.
  struct StateHash {
    using is_transparent = void;
    const std::vector<State>& states;

    size_t operator()(uint32_t state) const { return states[state].hash; }
    size_t operator()(const StateLookup& lookup) const { return lookup.hash; }
  };

  struct StateEqual {
    using is_transparent = void;
    const std::vector<State>& states;
    const SetStore& sets;

    NodeSet nodes(uint32_t state) const { return sets[states[state].nodes]; }
    bool operator()(uint32_t a, uint32_t b) const { return a == b; }
    bool operator()(const StateLookup& lookup, uint32_t state) const {
      return lookup.hash == states[state].hash && std::ranges::equal(lookup.nodes, nodes(state));
    }
    bool operator()(uint32_t state, const StateLookup& lookup) const {
      return (*this)(lookup, state);
    }
  };

  // The closure that a state's arc leads to, remembered for each node.
  Closure& closure_of(const tagCompileNode& node) {
    Closure& closure = entry_closures_[node.id];
    if (!closure.nodes.known()) {
      uint32_t budget = closure_budget;
      closure.nodes = expand_closure(node, budget);
    }
    return closure;
  }

  // The calls of one closure share the budget, which also bounds the depth of the recursion. A
  // remembered closure costs nothing, so the order of the calls shows in the result. The budget
  // only falls along the way, so no call meets a closure that is still being made.
  Stretch dfa_closure(const tagCompileNode& node, uint32_t& budget) {
    const uint64_t key = uint64_t{node.id} * closure_budget + budget;
    if (const auto known = inner_closures_.find(key); known != inner_closures_.end()) {
      return known->second;
    }
    const Stretch closure = expand_closure(node, budget);
    inner_closures_.emplace(key, closure);
    return closure;
  }

  Stretch expand_closure(const tagCompileNode& node, uint32_t& budget) {
    // Most nodes are their own closures, and still spend what any new closure spends.
    if (node.out(ArcKind::empty).empty()) {
      budget -= budget > 0 ? 1 : 0;
      return closure_sets_.add({&node.id, 1});
    }
    NodeIds& nodes = closure_scratch_[budget];  // Each call lower down has a smaller budget.
    nodes.assign(1, node.id);
    if (budget > 0) {
      --budget;
      for (const tagCompileArc& arc : node.out(ArcKind::empty)) {
        if (!is_plain(arc)) continue;
        const NodeSet further = closure_sets_[dfa_closure(*arc.target, budget)];
        nodes.insert(nodes.end(), further.begin(), further.end());
      }
      make_set(nodes);
    }
    return closure_sets_.add(nodes);
  }

  tagCompileNode& node_of(uint32_t state) const { return *result_.nodes_[state]; }

  // The number of the state of these nodes, which is made when it is new.
  uint32_t state_of(NodeSet nodes) {
    const StateLookup lookup = {nodes, hash_of(nodes)};
    if (const auto known = state_index_.find(lookup); known != state_index_.end()) return *known;
    tagCompileNode& node = result_.new_node();
    const uint32_t state = node.id;
    states_.push_back({state_sets_.add(nodes), lookup.hash});
    state_index_.insert(state);
    unfinished_.push_back(state);
    const bool is_start = state == 0;
    if (!is_start && std::ranges::binary_search(nodes, source_.end().id)) {
      result_.New_empty_arc(node, *result_.end_);
    }
    return state;
  }

  // In a long list of words every group is one arc and all lead to the same closure, which is
  // then looked up only once.
  template <typename Key>
  uint32_t target_of(std::span<const Move<Key>> group) {
    if (Closure& only = entry_closures_[group.front().target]; group.size() == 1) {
      if (only.state == no_state) only.state = state_of(closure_sets_[only.nodes]);
      return only.state;
    }
    group_nodes_.clear();
    for (const Move<Key>& move : group) {
      const NodeSet nodes = closure_sets_[entry_closures_[move.target].nodes];
      group_nodes_.insert(group_nodes_.end(), nodes.begin(), nodes.end());
    }
    make_set(group_nodes_);
    return state_of(group_nodes_);
  }

  void build_arcs(uint32_t number) {
    collect_moves(number);
    tagCompileNode& state = node_of(number);
    merge_moves(solid_moves_, ArcKind::solid, Solid_key_arc, state);
    merge_moves(filler_moves_, ArcKind::filler, Filler_key_arc, state);
    merge_moves(empty_moves_, ArcKind::empty, Empty_key_arc, state);
    if (beyond_budget_.empty()) return;
    make_set(beyond_budget_);
    result_.New_empty_arc(state, node_of(state_of(beyond_budget_)));
  }

  // Also gathers the nodes outside the state's set to which its plain empty arcs lead. The set
  // stays where it is meanwhile, since no state is made.
  void collect_moves(uint32_t number) {
    const NodeSet nodes = state_sets_[states_[number].nodes];
    beyond_budget_.clear();
    for (const uint32_t id : nodes) {
      const tagCompileNode& node = *source_.nodes()[id];
      for (const tagCompileArc& arc : node.out(ArcKind::filler)) {
        filler_moves_.push_back({Make_filler_key(arc), target_of(arc)});
      }
      for (const tagCompileArc& arc : node.out(ArcKind::solid)) {
        solid_moves_.push_back({Make_solid_key(arc), target_of(arc)});
      }
      for (const tagCompileArc& arc : node.out(ArcKind::empty)) {
        const uint32_t target = target_of(arc);
        if (!is_plain(arc)) {
          empty_moves_.push_back({Make_empty_key(arc), target});
          continue;
        }
        for (const uint32_t reached : closure_sets_[entry_closures_[target].nodes]) {
          if (!std::ranges::binary_search(nodes, reached)) beyond_budget_.push_back(reached);
        }
      }
    }
  }

  // The target's closure is made on the way.
  uint32_t target_of(const tagCompileArc& arc) {
    closure_of(*arc.target);
    return arc.target->id;
  }

  template <typename Key>
  void merge_moves(std::vector<Move<Key>>& moves, ArcKind kind,
                   void (*key_arc)(const Key&, tagCompileArc&), tagCompileNode& state) {
    sort_by_key(moves);
    for (size_t first = 0, end = 0; first < moves.size(); first = end) {
      const Key& key = moves[first];
      while (end < moves.size() && moves[end].fields() == key.fields()) ++end;
      tagCompileNode& target = node_of(target_of<Key>({&moves[first], end - first}));
      key_arc(key, result_.new_arc(kind, state, target));
    }
    moves.clear();
  }

  const CompileNet& source_;
  CompileNet& result_;

  SetStore closure_sets_;
  std::vector<Closure> entry_closures_;                          // By node, with the full budget.
  boost::unordered_flat_map<uint64_t, Stretch> inner_closures_;  // By node and what is left.
  std::array<NodeIds, closure_budget + 1> closure_scratch_;      // By the budget at the call.

  SetStore state_sets_;
  std::vector<State> states_;
  boost::unordered_flat_set<uint32_t, StateHash, StateEqual> state_index_;
  std::vector<uint32_t> unfinished_;

  // Of the state in hand.
  std::vector<Move<SolidKey>> solid_moves_;
  std::vector<Move<FillerKey>> filler_moves_;
  std::vector<Move<EmptyKey>> empty_moves_;
  NodeIds beyond_budget_;
  NodeIds group_nodes_;
};

NetHandle CompileNet::determinize() const {
  NetHandle result = CreateCNetHandle();
  Determinizer(*this, *result).run();
  return result;
}

}  // namespace gc
