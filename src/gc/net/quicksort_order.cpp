#include "gc/net/quicksort_order.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace gc {
namespace {

// A node, standing for itself and all below it. Once a tree is cut or joined, only what the cut or
// join returns stands for a whole sequence.
using Tree = int32_t;
constexpr Tree none = -1;

// One record; the node's index is the record's place in the input.
struct Node {
  uint32_t input;
  uint32_t priority;
  Tree left = none;
  Tree right = none;
  uint32_t size = 1;
  uint32_t lowest;  // Of the inputs at and below the node.
  uint32_t highest;
};

// Sequences of records, each a tree whose in-order walk is the sequence. A parent's priority is
// above its children's, and the priorities are random, so the trees stay shallow however often they
// are cut and joined.
class Sequences {
 public:
  explicit Sequences(std::span<const NetArcRecord> records) {
    std::mt19937 random(1);  // The same trees on every run; only the time depends on them.
    nodes_.reserve(records.size());
    for (const NetArcRecord& record : records) {
      const Tree tree = static_cast<Tree>(nodes_.size());
      nodes_.push_back({.input = record.input,
                        .priority = static_cast<uint32_t>(random()),
                        .lowest = record.input,
                        .highest = record.input});
      whole_ = join(whole_, tree);
    }
  }

  Tree whole() const { return whole_; }
  const Node& operator[](Tree tree) const { return nodes_[tree]; }
  uint32_t size(Tree tree) const { return tree == none ? 0 : nodes_[tree].size; }

  Tree join(Tree front, Tree back) {
    if (front == none) return back;
    if (back == none) return front;
    if (nodes_[front].priority > nodes_[back].priority) {
      nodes_[front].right = join(nodes_[front].right, back);
      return update(front);
    }
    nodes_[back].left = join(front, nodes_[back].left);
    return update(back);
  }

  // The first `count` records, and the rest.
  std::pair<Tree, Tree> cut(Tree tree, uint32_t count) {
    if (tree == none) return {none, none};
    Node& node = nodes_[tree];
    const uint32_t before = size(node.left);
    if (count <= before) {
      const auto [front, back] = cut(node.left, count);
      nodes_[tree].left = back;
      return {front, update(tree)};
    }
    const auto [front, back] = cut(node.right, count - before - 1);
    nodes_[tree].right = front;
    return {update(tree), back};
  }

  uint32_t last_input(Tree tree) const {
    while (nodes_[tree].right != none) tree = nodes_[tree].right;
    return nodes_[tree].input;
  }

  // 0 when there is nothing before the last record.
  uint32_t highest_before_last(Tree tree) const {
    uint32_t highest = 0;
    for (;; tree = nodes_[tree].right) {
      const Node& node = nodes_[tree];
      if (node.left != none) highest = std::max(highest, nodes_[node.left].highest);
      if (node.right == none) return highest;
      highest = std::max(highest, node.input);
    }
  }

  // The first `count` records moved behind the others, one after the other.
  Tree rotate(Tree tree, uint64_t count) {
    if (tree == none) return tree;
    count %= size(tree);
    if (count == 0) return tree;
    const auto [front, back] = cut(tree, static_cast<uint32_t>(count));
    return join(back, front);
  }

 private:
  Tree update(Tree tree) {
    Node& node = nodes_[tree];
    node.size = 1;
    node.lowest = node.highest = node.input;
    for (const Tree child : {node.left, node.right}) {
      if (child == none) continue;
      node.size += nodes_[child].size;
      node.lowest = std::min(node.lowest, nodes_[child].lowest);
      node.highest = std::max(node.highest, nodes_[child].highest);
    }
    return tree;
  }

  std::vector<Node> nodes_;
  Tree whole_ = none;
};

// The places, in order, of the records on one side of a pivot: above it, or not. Subtrees that hold
// none of them are passed over, so finding k records costs k times the depth.
class SideWalk {
 public:
  SideWalk(const Sequences& trees, Tree tree, uint32_t pivot, bool above)
      : trees_(trees), pivot_(pivot), above_(above) {
    if (tree != none && may_hold(tree)) steps_.push_back({tree, 0, true});
  }

  std::optional<uint32_t> next() {
    while (!steps_.empty()) {
      const Step step = steps_.back();
      steps_.pop_back();
      const Node& node = trees_[step.tree];
      const uint32_t place = step.offset + trees_.size(node.left);
      if (!step.below) return place;
      if (node.right != none && may_hold(node.right)) {
        steps_.push_back({node.right, place + 1, true});
      }
      if ((node.input > pivot_) == above_) steps_.push_back({step.tree, step.offset, false});
      if (node.left != none && may_hold(node.left)) {
        steps_.push_back({node.left, step.offset, true});
      }
    }
    return std::nullopt;
  }

 private:
  struct Step {
    Tree tree;
    uint32_t offset;  // The place of the first record of the subtree.
    bool below;       // The whole subtree, or only its top node.
  };

  bool may_hold(Tree tree) const {
    return above_ ? trees_[tree].highest > pivot_ : trees_[tree].lowest <= pivot_;
  }

  const Sequences& trees_;
  uint32_t pivot_;
  bool above_;
  std::vector<Step> steps_;
};

// Places next to each other, each run from its first to its end.
using Runs = std::vector<std::pair<uint32_t, uint32_t>>;

class Quicksort {
 public:
  explicit Quicksort(std::span<NetArcRecord> records)
      : records_(records), trees_(records), sorted_(records.size()) {}

  void run() {
    std::vector<std::pair<Tree, uint32_t>> ranges = {{trees_.whole(), 0}};
    while (!ranges.empty()) {
      const auto [whole, offset] = ranges.back();
      ranges.pop_back();
      const Tree range = without_settled_tail(whole, offset);
      if (range == none) continue;
      const auto [front, back] = partition(range, offset);
      const uint32_t front_size = trees_.size(front);
      ranges.emplace_back(front, offset);
      ranges.emplace_back(back, offset + front_size + 1);
    }
    std::ranges::copy(sorted_, records_.begin());
  }

 private:
  void place(Tree tree, uint32_t at) { sorted_[at] = records_[tree]; }

  // A record that is not below any before it stays where it is, and so does the tail of such.
  Tree without_settled_tail(Tree range, uint32_t offset) {
    while (range != none && trees_.last_input(range) >= trees_.highest_before_last(range)) {
      const uint32_t size = trees_.size(range);
      const auto [rest, last] = trees_.cut(range, size - 1);
      place(last, offset + size - 1);
      range = rest;
    }
    return range;
  }

  // The pass puts each record that is not above the pivot next in the front part. A record above it
  // waits in the back part, whose first record moves to its end each time the front part grows, and
  // once more when the pivot takes its place. So the back part turns as a queue would.
  std::pair<Tree, Tree> partition(Tree range, uint32_t offset) {
    const uint32_t size = trees_.size(range) - 1;
    const auto [rest, pivot] = trees_.cut(range, size);
    const uint32_t pivot_input = trees_[pivot].input;
    const auto [runs, found_above] = runs_of_fewer_side(rest, pivot_input);

    Tree front = none;
    Tree back = none;
    uint64_t turns = 0;  // Of the back part, put off until it grows again.
    Tree remaining = rest;
    uint32_t taken = 0;
    const auto take_up_to = [&](uint32_t end, bool above) {
      if (end == taken) return;
      const uint32_t count = end - taken;
      const auto [piece, after] = trees_.cut(remaining, count);
      remaining = after;
      taken = end;
      if (above) {
        back = trees_.join(trees_.rotate(back, std::exchange(turns, 0)), piece);
      } else {
        front = trees_.join(front, piece);
        if (back != none) turns += count;
      }
    };
    for (const auto& [first, end] : runs) {
      take_up_to(first, !found_above);
      take_up_to(end, found_above);
    }
    take_up_to(size, !found_above);
    if (back != none) back = trees_.rotate(back, turns + 1);

    place(pivot, offset + trees_.size(front));
    return {front, back};
  }

  // Finds the records above the pivot and those not above it in turns, until one side is done, and
  // returns that side's runs of neighbouring places, and whether it is the side above.
  std::pair<Runs, bool> runs_of_fewer_side(Tree range, uint32_t pivot) {
    SideWalk below(trees_, range, pivot, false);
    SideWalk above(trees_, range, pivot, true);
    Runs runs[2];
    const auto add = [](Runs& side, uint32_t place) {
      if (!side.empty() && side.back().second == place) {
        ++side.back().second;
      } else {
        side.emplace_back(place, place + 1);
      }
    };
    for (;;) {
      const std::optional<uint32_t> low = below.next();
      if (!low) return {std::move(runs[0]), false};
      add(runs[0], *low);
      const std::optional<uint32_t> high = above.next();
      if (!high) return {std::move(runs[1]), true};
      add(runs[1], *high);
    }
  }

  std::span<NetArcRecord> records_;
  Sequences trees_;
  std::vector<NetArcRecord> sorted_;
};

}  // namespace

void Quicksort_by_input(std::span<NetArcRecord> records) {
  if (records.size() < 2) return;
  Quicksort(records).run();
}

}  // namespace gc
