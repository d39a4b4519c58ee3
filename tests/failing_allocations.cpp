// Every form of operator new that the library uses, over malloc, which the sanitizers still watch.
#include "tests/failing_allocations.h"

#include <cstdlib>
#include <new>

long allocations_left = -1;
long allocations_made = 0;
bool failure_lasts = false;
bool memory_exhausted = false;

namespace {

// With allocations_left at 2, two calls succeed and the third fails, leaving -1, so later calls
// succeed again unless failure_lasts. That negative value is also how failing_allocation learns
// that the failure was reached.
void* allocate(size_t size) noexcept {
  ++allocations_made;
  if (memory_exhausted) return nullptr;
  if (allocations_left >= 0 && allocations_left-- == 0) {
    memory_exhausted = failure_lasts;
    return nullptr;
  }
  // malloc may return null for size 0, which would pass for a failure, while operator new owes its
  // caller a real block.
  return std::malloc(size == 0 ? 1 : size);
}

void* allocate_or_throw(size_t size) {
  void* block = allocate(size);
  return block != nullptr ? block : throw std::bad_alloc();
}

}  // namespace

// All these forms take their memory from malloc, so each delete below can simply free it and
// ignore the size.
void* operator new(size_t size) { return allocate_or_throw(size); }
void* operator new[](size_t size) { return allocate_or_throw(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
