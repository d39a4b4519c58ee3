// Inside the speech engine's one block of memory, AddressSanitizer sees no borders. So the linker
// sends the arena's calls here: the real arena still keeps the accounts, but each block is a heap
// block of its own, and must come back in order and with the size that it was taken with.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tts/core/runtime/arena.h"

namespace fuzz {

using tts::arena_header;

// The names are those that CMakeLists.txt gives to --wrap.
#define ARENA_INIT "_ZN3tts17arena_header_initERNS_12arena_headerEm"
#define ARENA_ALLOC "_ZN3tts11arena_allocERNS_12arena_headerEm"
#define ARENA_FREE "_ZN3tts10arena_freeERNS_12arena_headerEPvm"
#define ARENA_ALLOC_SCRATCH "_ZN3tts19arena_alloc_scratchERNS_12arena_headerEm"
#define ARENA_FREE_SCRATCH "_ZN3tts18arena_free_scratchERNS_12arena_headerEPvm"

void real_init(arena_header&, size_t) asm("__real_" ARENA_INIT);
void* real_alloc(arena_header&, uint64_t) asm("__real_" ARENA_ALLOC);
void real_free(arena_header&, void*, uint64_t) asm("__real_" ARENA_FREE);
void* real_alloc_scratch(arena_header&, uint64_t) asm("__real_" ARENA_ALLOC_SCRATCH);
void real_free_scratch(arena_header&, void*, uint64_t) asm("__real_" ARENA_FREE_SCRATCH);

void guarded_init(arena_header&, size_t) asm("__wrap_" ARENA_INIT);
void* guarded_alloc(arena_header&, uint64_t) asm("__wrap_" ARENA_ALLOC);
void guarded_free(arena_header&, void*, uint64_t) asm("__wrap_" ARENA_FREE);
void* guarded_alloc_scratch(arena_header&, uint64_t) asm("__wrap_" ARENA_ALLOC_SCRATCH);
void guarded_free_scratch(arena_header&, void*, uint64_t) asm("__wrap_" ARENA_FREE_SCRATCH);

namespace {

struct guarded_block {
  std::unique_ptr<uint8_t[]> bytes;
  uint64_t size;
  uint8_t* in_arena;
};

// Of the engine that was created last: a target has one at a time.
std::vector<guarded_block> blocks;

void* guard(void* in_arena, uint64_t size) {
  if (in_arena == nullptr) return nullptr;
  blocks.push_back(
      {std::unique_ptr<uint8_t[]>(new uint8_t[size]), size, static_cast<uint8_t*>(in_arena)});
  return blocks.back().bytes.get();
}

// Returns where the real arena put the block. A request that failed is given back as null.
uint8_t* release(void* bytes, uint64_t size) {
  if (bytes == nullptr && size == 0) return nullptr;
  const auto block = std::find_if(blocks.rbegin(), blocks.rend(), [&](const guarded_block& each) {
    return each.bytes.get() == bytes;
  });
  EXPECT_TRUE(block != blocks.rend() && block->size == size) << "no block of this size was taken";
  uint8_t* const in_arena = block->in_arena;
  blocks.erase(std::next(block).base());
  return in_arena;
}

}  // namespace

// A creation that fails gives nothing back, so its blocks go here.
void guarded_init(arena_header& arena, size_t size) {
  blocks.clear();
  real_init(arena, size);
}

void* guarded_alloc(arena_header& arena, uint64_t size) {
  return guard(real_alloc(arena, size), size);
}

void guarded_free(arena_header& arena, void* bytes, uint64_t size) {
  uint8_t* const block = release(bytes, size);
  const uint8_t* const end =
      arena.active_region != nullptr ? arena.active_region->top : arena.persistent_bottom;
  EXPECT_TRUE(block == nullptr || block == end) << "a block was given back out of order";
  real_free(arena, block, size);
}

void* guarded_alloc_scratch(arena_header& arena, uint64_t size) {
  return guard(real_alloc_scratch(arena, size), size);
}

void guarded_free_scratch(arena_header& arena, void* bytes, uint64_t size) {
  uint8_t* const block = release(bytes, size);
  real_free_scratch(arena, block, size);
  EXPECT_TRUE(block == nullptr || block == arena.scratch_top)
      << "a scratch block was given back out of order";
}

}  // namespace fuzz
