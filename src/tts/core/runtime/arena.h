// All of the engine's memory: one block, used as two stacks that grow towards each other.
//
//   header | scratch -->        free        <-- persistent
//
// Each end gives back strictly in the reverse order of taking, and is told the size again. While a
// region is pushed, persistent blocks come from it instead. A request that does not fit answers
// null and changes nothing; the typed forms in context.h also mark the context as failed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tts {

constexpr size_t arena_alignment = 8;

struct alignas(arena_alignment) arena_region {
  arena_region* link;  // The region that was active before this one.
  uint8_t* top;
};

struct alignas(arena_alignment) arena_header {
  arena_region* active_region;
  uint8_t* scratch_top;
  uint8_t* persistent_bottom;
};

// `size` counts from the header, which stands at the start of the block.
void arena_header_init(arena_header& arena, size_t size);

void* arena_alloc(arena_header& arena, uint64_t size);
void arena_free(arena_header& arena, void* block, uint64_t size);
void* arena_alloc_scratch(arena_header& arena, uint64_t size);
void arena_free_scratch(arena_header& arena, void* block, uint64_t size);

arena_region* arena_create_region(arena_header& arena, uint64_t size);
void arena_push_region(arena_header& arena, arena_region& region);
void arena_pop_region(arena_header& arena);
void arena_free_region(arena_header& arena, arena_region& region);  // It must be empty.

// The room for a persistent block, and the gap between the two ends.
size_t arena_free_space(const arena_header& arena);
size_t arena_span(const arena_header& arena);

}  // namespace tts
