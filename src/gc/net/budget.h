// The networks of a grammar may hold only so many bytes at once, so that no grammar, however short
// its text, makes the compiler run out of memory, on a device of 32 bits as on a larger machine.
// Whatever makes a network grow asks first whether the growth fits, and a compile that would pass
// the limit stops with block_too_large.
//
// The limit is [compile] max_nodes_and_arcs times budget_unit_bytes, the larger of a node and an
// arc of this machine. What counts is the bytes of the nodes and arcs in use on the calling thread,
// which is the thread of the compile, so it takes in every network without any of them keeping
// books; the determiniser adds its own working sets by their bytes, and keeps the sets of its
// closures and states within a share of the limit as well. A grammar has the whole budget whatever
// else its group holds: a BudgetScope leaves out what was there before.
#pragma once

#include <algorithm>
#include <cstdint>

#include "gc/net/graph.h"

namespace gc {

// A node takes a pointer in its network's list of nodes besides itself.
inline constexpr uint64_t node_bytes = sizeof(tagCompileNode) + sizeof(void*);
inline constexpr uint64_t arc_bytes = sizeof(tagCompileArc);
inline constexpr uint64_t budget_unit_bytes = std::max(node_bytes, arc_bytes);

// The limit in bytes.
uint64_t budget_bytes();

// Whether `more` nodes and arcs fit beside what is counted.
bool within_budget(uint64_t more = 0);

// How many more bytes fit, for work that keeps its own count of what it makes.
uint64_t budget_bytes_left();

// While it lives, the nodes and arcs in use at its making are not counted, but for the `own` of
// them that belong to the work in hand. Scopes nest.
class BudgetScope {
 public:
  explicit BudgetScope(uint64_t own = 0);
  ~BudgetScope();
  BudgetScope(const BudgetScope&) = delete;
  BudgetScope& operator=(const BudgetScope&) = delete;

 private:
  uint64_t outer_;
};

}  // namespace gc
