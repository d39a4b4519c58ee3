/*
 * Hands out memory from both ends of one block by moving two pointers. Persistent requests go
 * through persistent_end, which picks the active region's top or the arena's own bottom, while
 * scratch requests move scratch_top whatever region is active. No block records its size, so both
 * sides of a take and give-back must round the same size.
 */
#include "tts/core/runtime/arena.h"

#include <new>

namespace tts {
namespace {

// Both ends stay aligned, so a size that fits still fits when it is rounded up.
constexpr size_t rounded(uint64_t size) {
  // 13 becomes 16, and 0 stays 0. The allocators compare the 64-bit size with the room first, so
  // the cast cannot shorten it there.
  return (static_cast<size_t>(size) + arena_alignment - 1) & ~(arena_alignment - 1);
}

template <typename Head>
uint8_t* behind(Head* head) {
  return reinterpret_cast<uint8_t*>(head + 1);
}

uint8_t*& persistent_end(arena_header& arena) {
  return arena.active_region != nullptr ? arena.active_region->top : arena.persistent_bottom;
}

}  // namespace

void arena_header_init(arena_header& arena, size_t size) {
  arena.active_region = nullptr;
  arena.scratch_top = behind(&arena);
  arena.persistent_bottom = arena.scratch_top + ((size - sizeof arena) & ~(arena_alignment - 1));
}

void* arena_alloc(arena_header& arena, uint64_t size) {
  if (size > arena_free_space(arena)) return nullptr;
  return persistent_end(arena) -= rounded(size);
}

// The block's address is not looked at. The region that was active at the allocation must be
// active again, or the wrong end moves.
void arena_free(arena_header& arena, void*, uint64_t size) {
  persistent_end(arena) += rounded(size);
}

void* arena_alloc_scratch(arena_header& arena, uint64_t size) {
  if (size > arena_span(arena)) return nullptr;
  uint8_t* block = arena.scratch_top;
  arena.scratch_top += rounded(size);
  return block;
}

void arena_free_scratch(arena_header& arena, void*, uint64_t size) {
  arena.scratch_top -= rounded(size);
}

arena_region* arena_create_region(arena_header& arena, uint64_t size) {
  // Testing the bare size first keeps a huge one from wrapping when the header is added below.
  if (size > arena_free_space(arena)) return nullptr;
  void* block = arena_alloc(arena, sizeof(arena_region) + size);
  if (block == nullptr) return nullptr;
  auto* region = new (block) arena_region{};
  region->top = behind(region) + rounded(size);
  return region;
}

void arena_push_region(arena_header& arena, arena_region& region) {
  region.link = arena.active_region;
  arena.active_region = &region;
}

void arena_pop_region(arena_header& arena) { arena.active_region = arena.active_region->link; }

// The size is worked out from `top`, which is back at its starting place only when the region is
// empty. Pop the region first, so that its space returns to the end it came from.
void arena_free_region(arena_header& arena, arena_region& region) {
  arena_free(arena, &region, sizeof region + (region.top - behind(&region)));
}

size_t arena_free_space(const arena_header& arena) {
  arena_region* region = arena.active_region;
  return region != nullptr ? region->top - behind(region) : arena_span(arena);
}

size_t arena_span(const arena_header& arena) { return arena.persistent_bottom - arena.scratch_top; }

}  // namespace tts
