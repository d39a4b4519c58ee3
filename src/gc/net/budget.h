// The networks of a compile may hold only so many nodes and arcs at once, so that no grammar,
// however short its text, makes the compiler run out of memory. Whatever makes a network grow asks
// first whether the growth fits, and a compile that would pass the limit stops with
// block_too_large.
//
// The count is that of the nodes and arcs in use on the calling thread, which is the thread of the
// compile, so it takes in every network of the compile without any of them keeping books.
#pragma once

#include <cstdint>

namespace gc {

// Whether `more` nodes and arcs fit beside those in use.
bool within_budget(uint64_t more = 0);

// The same for a network that is made to take the place of one of `replaced` nodes and arcs, so
// that the two together may hold up to twice the budget.
bool within_budget_replacing(uint64_t replaced);

}  // namespace gc
