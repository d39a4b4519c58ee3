// Makes one allocation fail, and counts them all. A program that links `failing_allocations` has
// operator new replaced, for its shared libraries too, and must not run threads.
#pragma once

#include <utility>

// The allocations that succeed before one fails; negative when none is to fail.
extern long allocations_left;

// Every allocation asked for, failed or not: a measure of work that a busy machine cannot stretch.
extern long allocations_made;

// With `failure_lasts`, that failure sets `memory_exhausted`, and all fail until it is cleared.
extern bool failure_lasts;
extern bool memory_exhausted;

// Fails the allocation of that number, counted from 0. Returns whether the call got that far.
template <typename Call>
bool failing_allocation(long number, Call call) {
  allocations_left = number;
  call();
  return std::exchange(allocations_left, -1) < 0;
}
