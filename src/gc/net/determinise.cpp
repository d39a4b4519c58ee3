// The subset construction. A state of the result is a set of source nodes; the arcs that leave the
// set are grouped by labels and weight, and each group becomes one arc.
//
// The determinisation is partial. Arcs that differ only in weight stay apart, and empty arcs that
// carry something stay as arcs. Only plain empty arcs vanish into the sets, and only as far as a
// budget reaches; what lies beyond it becomes a state of its own behind one plain empty arc.
//
// A large union makes a set for every source node and for every state, hundreds of thousands of
// them. So the sets lie end to end in flat arrays and are known by where they lie, and the states
// are found through a flat hash table of their numbers. All of it goes in a few frees. The sets
// count against the budget beside the result, since a short grammar can make sets of thousands of
// nodes for each of its states. They also have a share of the budget of their own, since such sets
// grow while the result barely does.
//
// A set is written as its runs of consecutive ids, and the nodes of a run that leave it alike, each
// to the next of the one before, are taken together. A run of optional words makes states of
// thousands of consecutive nodes, which then cost a few runs each instead of their nodes.
#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "gc/net/arc_labels.h"
#include "gc/net/budget.h"
#include "gc/net/compile_net.h"
#include "gc/net/label_sort.h"
#include "gc/settings.h"

namespace gc {
namespace {

// How many nodes one closure may work out anew. It decides the shape of the result.
constexpr uint32_t closure_budget = 64;

// The part of the budget that the sets of closures and states may take. A state of a few arcs can
// hold thousands of nodes, and sets left to fill the budget kept a grammar of a few lines for a
// minute and a gigabyte with its result still small. The states of a large phrase list hold a few
// nodes each: a million phrases that fill most of the budget take a quarter of the share.
constexpr uint64_t set_share = 32;

// Consecutive ids, both ends included.
struct Run {
  uint32_t first;
  uint32_t last;
};

// A set of ids is its longest runs in ascending order. A run of one is its id; a longer one is its
// first id with run_mark, then its last. Ids stay below the mark, since a source within the budget
// has far fewer nodes.
constexpr uint32_t run_mark = uint32_t{1} << 31;
static_assert(Settings::largest_max_nodes_and_arcs < run_mark);

using SetWords = std::vector<uint32_t>;
using NodeSet = std::span<const uint32_t>;

template <typename Visit>
void for_each_run(NodeSet set, Visit visit) {
  for (size_t i = 0; i < set.size(); ++i) {
    if ((set[i] & run_mark) == 0) {
      visit(Run{set[i], set[i]});
    } else {
      visit(Run{set[i] & ~run_mark, set[i + 1]});
      ++i;
    }
  }
}

bool contains(NodeSet set, uint32_t id) {
  bool found = false;
  for_each_run(set, [&](Run run) { found = found || (run.first <= id && id <= run.last); });
  return found;
}

// Sorts the runs and joins those that overlap or touch.
void join_runs(std::vector<Run>& runs) {
  std::ranges::sort(runs, {}, &Run::first);
  size_t joined = 0;
  for (const Run& run : runs) {
    if (joined != 0 && run.first <= runs[joined - 1].last + 1) {
      runs[joined - 1].last = std::max(runs[joined - 1].last, run.last);
    } else {
      runs[joined++] = run;
    }
  }
  runs.resize(joined);
}

// Of joined runs.
void write_set(std::span<const Run> runs, SetWords& set) {
  set.clear();
  for (const Run& run : runs) {
    if (run.first == run.last) {
      set.push_back(run.first);
    } else {
      set.push_back(run.first | run_mark);
      set.push_back(run.last);
    }
  }
}

// Takes the nodes of `set` out of the joined runs.
void remove_set(std::vector<Run>& runs, NodeSet set) {
  std::vector<Run> kept;
  auto next = runs.begin();
  for_each_run(set, [&](Run removed) {
    for (; next != runs.end() && next->first <= removed.last; ++next) {
      if (next->last < removed.first) {
        kept.push_back(*next);
        continue;
      }
      if (next->first < removed.first) kept.push_back({next->first, removed.first - 1});
      if (next->last > removed.last) {
        next->first = removed.last + 1;  // What is left may meet the next removed run.
        break;
      }
    }
  });
  kept.insert(kept.end(), next, runs.end());
  runs.swap(kept);
}

// The order in which the arcs of a node are taken, which decides the order of the closures.
constexpr ArcKind move_order[] = {ArcKind::filler, ArcKind::solid, ArcKind::empty};

// Of an empty arc.
bool is_plain(const tagCompileArc& arc) {
  return !Has_output(arc) && !Has_mean(arc) && arc.weight == 0;
}

bool same_key(const tagCompileArc& a, const tagCompileArc& b) {
  return a.input == b.input && a.output == b.output && a.mean == b.mean && a.weight == b.weight;
}

// Where a set lies in its SetStore. No set is empty, so a size of 0 stands for one not yet made.
// The sets stop at the budget, which keeps them to 32-bit places. Most closures are their node
// alone, and such a set of one lies in its stretch instead.
struct Stretch {
  static constexpr uint32_t alone = UINT32_MAX;

  uint32_t first = 0;
  uint32_t size = 0;

  bool known() const { return size != 0; }
};

// Sets end to end, in chunks that are never moved, so that the store grows without holding its
// sets twice while it copies them, as a vector would at its last doubling. A set lies in one chunk,
// and its place is its chunk's number times chunk_places and where it lies in the chunk. Chunks
// double from small ones up to chunk_places words; a larger set has one of its own, which takes up
// as many numbers as it would take chunks. A set is never changed once it is in.
class SetStore {
 public:
  Stretch add(NodeSet set) {
    if (set.size() > room_ - used_) start_chunk(set.size());
    std::ranges::copy(set, chunks_[last_].get() + used_);
    const Stretch stretch = {static_cast<uint32_t>(last_ * chunk_places + used_),
                             static_cast<uint32_t>(set.size())};
    used_ += set.size();
    words_ += set.size();
    return stretch;
  }

  static Stretch alone(uint32_t id) { return {id, Stretch::alone}; }

  // Valid while the stretch lives.
  NodeSet operator[](const Stretch& stretch) const {
    if (stretch.size == Stretch::alone) return {&stretch.first, 1};
    return {chunks_[stretch.first / chunk_places].get() + stretch.first % chunk_places,
            stretch.size};
  }

  // Of its sets, and of the list of its chunks. The last chunk's room beyond them is left out, so
  // that a small grammar is not charged for it: it is at most chunk_places words.
  uint64_t bytes() const {
    return sizeof(uint32_t) * uint64_t{words_} + sizeof(chunks_[0]) * uint64_t{chunks_.capacity()};
  }

 private:
  static constexpr size_t chunk_places = size_t{1} << 20;
  static constexpr size_t first_chunk = size_t{1} << 12;
  // The sets stay within the budget, and however they fall into chunks, they take up at most two
  // numbers for each chunk_places of their words, and a few for the small chunks.
  static_assert(2 * (Settings::largest_max_nodes_and_arcs * budget_unit_bytes / sizeof(uint32_t)) +
                    2 * chunk_places <=
                uint64_t{UINT32_MAX});

  void start_chunk(size_t words) {
    room_ = std::max(words, std::min(chunks_.empty() ? first_chunk : 2 * room_, chunk_places));
    last_ = chunks_.size();
    chunks_.push_back(std::make_unique_for_overwrite<uint32_t[]>(room_));
    chunks_.resize(last_ + (room_ + chunk_places - 1) / chunk_places);
    used_ = 0;
  }

  std::vector<std::unique_ptr<uint32_t[]>> chunks_;  // Null where a large one goes on.
  size_t last_ = 0;
  size_t room_ = 0;  // Of the last chunk.
  size_t used_ = 0;
  size_t words_ = 0;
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

// The arcs of one key that leave a stretch of alike nodes of a state: from the first node to a
// target, from the next to the node after that target, and so on. An arc from a single node has
// its target here; for a stretch, which is rare, this holds spread_mark and the place of its
// target and length among the state's spread moves. A large state may have a million moves.
template <typename Key>
struct Move : Key {
  uint32_t target;
};

constexpr uint32_t spread_mark = run_mark;

struct SpreadMove {
  uint32_t target;
  uint32_t spread;  // The nodes of the stretch but the first.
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

  // False when the result and the sets would pass the budget.
  bool run() {
    NodeHandle final_node = Create_compile_node();
    result_.end_ = final_node.get();
    const Closure& start = closure_of(source_.start());
    result_.start_ = &node_of(state_of(closure_sets_[start.nodes]));
    while (!unfinished_.empty() && !over_budget_) {
      const uint32_t state = unfinished_.back();
      unfinished_.pop_back();
      build_arcs(state);
    }
    // The arcs of the last states were made after the last state was.
    if (over_budget_ || !fits(0, 0)) return false;
    result_.adopt(std::move(final_node));
    return true;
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

  // What the sets, the tables that find them and the work of the state in hand take, by what
  // each has room for: a grammar whose sets fill the budget has no result worth waiting for.
  uint64_t working_bytes() const {
    const auto bytes_of = [](const auto& vector) {
      return uint64_t{sizeof(vector[0])} * vector.capacity();
    };
    // A flat table keeps a byte for each place beside the value.
    const auto table_bytes = [](const auto& table) {
      return (uint64_t{sizeof(*table.begin())} + 1) * table.bucket_count();
    };
    uint64_t scratch = 0;
    for (const std::vector<Run>& runs : closure_scratch_) scratch += bytes_of(runs);
    return closure_sets_.bytes() + state_sets_.bytes() + table_bytes(inner_closures_) +
           table_bytes(state_index_) + bytes_of(entry_closures_) + bytes_of(states_) +
           bytes_of(unfinished_) + bytes_of(next_alike_) + alike_known_.capacity() / 8 +
           bytes_of(solid_moves_) + bytes_of(filler_moves_) + bytes_of(empty_moves_) +
           bytes_of(spread_moves_) + bytes_of(beyond_budget_) + bytes_of(group_runs_) +
           bytes_of(set_scratch_) + scratch;
  }

  // Whether a set of `set_words` more and `more` other bytes fit beside the result, its final node
  // and the working sets, and the sets within their share. Asked at every state and closure, so it
  // counts here rather than in the pools.
  bool fits(uint64_t set_words, uint64_t more) const {
    const uint64_t set_bytes = sizeof(uint32_t) * set_words;
    return closure_sets_.bytes() + state_sets_.bytes() + set_bytes <= set_room_ &&
           budget_unit_bytes * (result_.size() + 1) + working_bytes() + set_bytes + more <= room_;
  }

  // The closure that a state's arc leads to, remembered for each node.
  Closure& closure_of(const tagCompileNode& node) {
    Closure& closure = entry_closures_[node.id];
    if (!closure.nodes.known()) {
      uint32_t budget = closure_budget;
      closure.nodes = expand_closure(node, budget);
      over_budget_ = over_budget_ || !fits(0, 0);
    }
    return closure;
  }

  // The calls of one closure share the budget, which also bounds the depth of the recursion. A
  // remembered closure costs nothing, so the order of the calls shows in the result. The budget
  // only falls along the way, so no call meets a closure that is still being made.
  Stretch dfa_closure(const tagCompileNode& node, uint32_t& budget) {
    // An inner call has at most closure_budget - 1 left, since its caller spent one, so each node
    // needs closure_budget keys. The closure with the whole budget is the node's entry closure.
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
      return SetStore::alone(node.id);
    }
    std::vector<Run>& runs = closure_scratch_[budget];  // Each call lower down has less budget.
    runs.assign(1, {node.id, node.id});
    if (budget > 0) {
      --budget;
      for (const tagCompileArc& arc : node.out(ArcKind::empty)) {
        if (!is_plain(arc)) continue;
        for_each_run(closure_sets_[dfa_closure(*arc.target, budget)],
                     [&](Run run) { runs.push_back(run); });
      }
      join_runs(runs);
    }
    write_set(runs, set_scratch_);
    return closure_sets_.add(set_scratch_);
  }

  // The nodes of `closure`, and of as many closures after it, each one node further on.
  void add_spread(const Stretch& closure, uint32_t spread, std::vector<Run>& runs) const {
    for_each_run(closure_sets_[closure], [&](Run run) {
      runs.push_back({run.first, run.last + spread});
    });
  }

  tagCompileNode& node_of(uint32_t state) const { return *result_.nodes()[state]; }

  // The number of the state of these nodes, which is made when it is new. Past the budget, the
  // start state stands in for new ones, and the work stops with the state in hand.
  uint32_t state_of(NodeSet nodes) {
    const StateLookup lookup = {nodes, hash_of(nodes)};
    if (const auto known = state_index_.find(lookup); known != state_index_.end()) return *known;
    over_budget_ = over_budget_ || !fits(nodes.size(), budget_unit_bytes);
    if (over_budget_ && !states_.empty()) return 0;
    tagCompileNode& node = result_.new_node();
    const uint32_t state = node.id;
    states_.push_back({state_sets_.add(nodes), lookup.hash});
    state_index_.insert(state);
    unfinished_.push_back(state);
    const bool is_start = state == 0;
    if (!is_start && contains(nodes, source_.end().id)) {
      result_.New_empty_arc(node, *result_.end_);
    }
    return state;
  }

  // The state that the arcs of one group lead to. In a long list of words every group is one arc
  // and all lead to the same closure, which is then looked up only once.
  template <typename Key>
  uint32_t state_after(std::span<const Move<Key>> group) {
    if (const uint32_t target = group.front().target; group.size() == 1 && !is_spread(target)) {
      Closure& only = entry_closures_[target];
      if (only.state == no_state) only.state = state_of(closure_sets_[only.nodes]);
      return only.state;
    }
    group_runs_.clear();
    for (const Move<Key>& move : group) {
      const SpreadMove spread = spread_move(move.target);
      add_spread(entry_closures_[spread.target].nodes, spread.spread, group_runs_);
    }
    join_runs(group_runs_);
    write_set(group_runs_, set_scratch_);
    return state_of(set_scratch_);
  }

  void build_arcs(uint32_t state) {
    collect_moves(state);
    tagCompileNode& node = node_of(state);
    merge_moves(solid_moves_, ArcKind::solid, Solid_key_arc, node);
    merge_moves(filler_moves_, ArcKind::filler, Filler_key_arc, node);
    merge_moves(empty_moves_, ArcKind::empty, Empty_key_arc, node);
    if (beyond_budget_.empty()) return;
    join_runs(beyond_budget_);
    remove_set(beyond_budget_, state_sets_[states_[state].nodes]);
    if (beyond_budget_.empty()) return;
    write_set(beyond_budget_, set_scratch_);
    result_.New_empty_arc(node, node_of(state_of(set_scratch_)));
  }

  // Also gathers the runs to which its plain empty arcs lead, some of which lie outside the state.
  // The state's set stays where it is meanwhile, since no state is made.
  void collect_moves(uint32_t state) {
    beyond_budget_.clear();
    spread_moves_.clear();
    for_each_run(state_sets_[states_[state].nodes], [&](Run run) {
      for (uint32_t id = run.first; id <= run.last;) {
        const uint32_t last = last_alike(id, run.last);
        collect_moves(*source_.nodes()[id], last - id);
        id = last + 1;
      }
    });
  }

  // The arcs of `node` and of the `spread` nodes after it, which leave their nodes alike, in
  // move_order.
  void collect_moves(const tagCompileNode& node, uint32_t spread) {
    const auto move_target = [&](const tagCompileArc& arc) {
      closure_of(*arc.target);
      if (spread == 0) return arc.target->id;
      spread_moves_.push_back({arc.target->id, spread});
      return static_cast<uint32_t>(spread_moves_.size() - 1) | spread_mark;
    };
    for (const tagCompileArc& arc : node.out(ArcKind::filler)) {
      filler_moves_.push_back({Make_filler_key(arc), move_target(arc)});
    }
    for (const tagCompileArc& arc : node.out(ArcKind::solid)) {
      solid_moves_.push_back({Make_solid_key(arc), move_target(arc)});
    }
    for (const tagCompileArc& arc : node.out(ArcKind::empty)) {
      if (!is_plain(arc)) {
        empty_moves_.push_back({Make_empty_key(arc), move_target(arc)});
      } else {
        add_spread(closure_of(*arc.target).nodes, spread, beyond_budget_);
      }
    }
  }

  static bool is_spread(uint32_t target) { return (target & spread_mark) != 0; }

  SpreadMove spread_move(uint32_t target) const {
    return is_spread(target) ? spread_moves_[target & ~spread_mark] : SpreadMove{target, 0};
  }

  // Works out the closures that the node's arcs lead to, in the order of the arcs, which is the
  // order in which a walk over every node of every state would ask for them.
  void enter_targets(const tagCompileNode& node) {
    for (const ArcKind kind : move_order) {
      for (const tagCompileArc& arc : node.out(kind)) closure_of(*arc.target);
    }
  }

  // The last of the nodes from `id` up to `last` that leave their nodes as `id` does, each one node
  // further on. The targets of each node are entered before those of the next, as a walk over
  // every node would enter them; a lone node enters its own while its moves are collected.
  uint32_t last_alike(uint32_t id, uint32_t last) {
    if (id == last) return id;
    enter_targets(*source_.nodes()[id]);
    if (next_alike_.empty()) {
      next_alike_.resize(source_.nodes().size());
      for (uint32_t i = 0; i < next_alike_.size(); ++i) next_alike_[i] = i;
      alike_known_.resize(source_.nodes().size());
    }
    uint32_t end = id;
    while (end < last) {
      end = std::min(stretch_end(end), last);
      if (end == last || alike_known_[end]) break;
      alike_known_[end] = true;
      enter_targets(*source_.nodes()[end + 1]);
      if (!alike(*source_.nodes()[end], *source_.nodes()[end + 1])) break;
      next_alike_[end] = end + 1;
    }
    return end;
  }

  // The end of the stretch of known alike nodes from `id`, with the path halved on the way.
  uint32_t stretch_end(uint32_t id) {
    while (next_alike_[id] != id) {
      next_alike_[id] = next_alike_[next_alike_[id]];
      id = next_alike_[id];
    }
    return id;
  }

  // Whether `next`, the node after `node`, has the same arcs in the same order, each to the node
  // after that of `node`, whose closure is that of `node`'s target one node further on.
  bool alike(const tagCompileNode& node, const tagCompileNode& next) const {
    for (size_t kind = 0; kind < node.out_lists.size(); ++kind) {
      const OutArcs& arcs = node.out_lists[kind];
      const OutArcs& next_arcs = next.out_lists[kind];
      if (arcs.size() != next_arcs.size()) return false;
      for (auto a = arcs.begin(), b = next_arcs.begin(); a != arcs.end(); ++a, ++b) {
        if (!same_key(*a, *b) || (*b).target->id != (*a).target->id + 1 ||
            !closure_moved_on((*a).target->id)) {
          return false;
        }
      }
    }
    return true;
  }

  // Whether the closure of node id + 1 is that of node id, one node further on.
  bool closure_moved_on(uint32_t id) const {
    const NodeSet closure = closure_sets_[entry_closures_[id].nodes];
    const NodeSet next = closure_sets_[entry_closures_[id + 1].nodes];
    if (closure.size() != next.size()) return false;
    for (size_t i = 0; i < closure.size(); ++i) {
      if (next[i] != closure[i] + 1) return false;
    }
    return true;
  }

  template <typename Key>
  void merge_moves(std::vector<Move<Key>>& moves, ArcKind kind,
                   void (*key_arc)(const Key&, tagCompileArc&), tagCompileNode& node) {
    sort_by_key(moves);
    for (size_t first = 0, end = 0; first < moves.size(); first = end) {
      const Key& key = moves[first];
      while (end < moves.size() && moves[end].fields() == key.fields()) ++end;
      tagCompileNode& target = node_of(state_after<Key>({&moves[first], end - first}));
      key_arc(key, result_.new_arc(kind, node, target));
    }
    moves.clear();
  }

  const CompileNet& source_;
  CompileNet& result_;
  const uint64_t room_ = budget_bytes_left();
  const uint64_t set_room_ = budget_bytes() / set_share;

  SetStore closure_sets_;
  std::vector<Closure> entry_closures_;                          // By node, with the full budget.
  boost::unordered_flat_map<uint64_t, Stretch> inner_closures_;  // By node and what is left.
  std::array<std::vector<Run>, closure_budget + 1> closure_scratch_;  // By the budget at the call.

  // By node, once a state holds it with the node after it: the last node of a stretch of alike
  // nodes, or one on the way there.
  std::vector<uint32_t> next_alike_;
  std::vector<bool> alike_known_;

  SetStore state_sets_;
  std::vector<State> states_;
  boost::unordered_flat_set<uint32_t, StateHash, StateEqual> state_index_;
  std::vector<uint32_t> unfinished_;
  bool over_budget_ = false;

  // Of the state in hand.
  std::vector<Move<SolidKey>> solid_moves_;
  std::vector<Move<FillerKey>> filler_moves_;
  std::vector<Move<EmptyKey>> empty_moves_;
  std::vector<SpreadMove> spread_moves_;
  std::vector<Run> beyond_budget_;
  std::vector<Run> group_runs_;
  SetWords set_scratch_;
};

NetHandle CompileNet::determinize() const {
  nodes();                           // The ids of the source name its nodes in the states.
  const BudgetScope budget(size());  // The result and the sets count beside the source.
  NetHandle result = CreateCNetHandle();
  if (!Determinizer(*this, *result).run()) return nullptr;
  result->finalize();  // Once the sets are gone: it needs room for every state.
  return result;
}

}  // namespace gc
