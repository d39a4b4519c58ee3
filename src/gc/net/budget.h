// The networks of a grammar may hold only so many nodes and arcs at once, so that no grammar,
// however short its text, makes the compiler run out of memory. Whatever makes a network grow asks
// first whether the growth fits, and a compile that would pass the limit stops with
// block_too_large.
//
// The count is that of the nodes and arcs in use on the calling thread, which is the thread of the
// compile, so it takes in every network without any of them keeping books. A grammar has the whole
// budget whatever else its group holds: a BudgetScope leaves out what was there before.
#pragma once

#include <cstdint>

namespace gc {

// Whether `more` nodes and arcs fit beside those counted.
bool within_budget(uint64_t more = 0);

// How many more fit, for work that keeps its own count of what it makes.
uint64_t budget_left();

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
