/*
 * Checks an arena that hands out persistent blocks from its top and scratch blocks from its
 * bottom, and a list of parameter listeners that uses the same fixture. The context points to the
 * arena under test, so a failed scratch_array shows in ctx.ok(), and the span shows whether all
 * space came back.
 */
#include "tts/core/runtime/arena.h"

#include <gtest/gtest.h>

#include <string>

#include "tts/core/runtime/params.h"

namespace tts {
namespace {

class Arena : public testing::Test {
 protected:
  // Of the 203 bytes only 200 count, the last full step of eight.
  Arena() { arena_header_init(arena, sizeof arena + 203); }

  struct {
    arena_header header;
    uint8_t bytes[203];
  } block;
  arena_header& arena = block.header;
  tts_context ctx{.arena = &arena};
};

TEST_F(Arena, BothEndsShareTheGapInStepsOfEight) {
  EXPECT_EQ(arena_alloc(arena, 0), block.bytes + 200);
  void* persistent = arena_alloc(arena, 1);
  // 185 rounds up to 192, which with the 8 bytes of the persistent block fills all 200.
  void* scratch = arena_alloc_scratch(arena, 185);
  EXPECT_EQ(persistent, block.bytes + 192);
  EXPECT_EQ(scratch, block.bytes);
  EXPECT_EQ(arena_alloc(arena, 1), nullptr);
  EXPECT_EQ(arena_alloc_scratch(arena, 1), nullptr);
  arena_free_scratch(arena, scratch, 185);
  arena_free(arena, persistent, 1);
  EXPECT_EQ(arena_span(arena), 200U);
}

TEST_F(Arena, SizesThatWouldWrapAreRefused) {
  // Rounding UINT64_MAX - 3 up to eight would wrap to 0, and 1 << 32 cut to 32 bits is 0 as well.
  for (const uint64_t size : {uint64_t{201}, uint64_t{1} << 32, UINT64_MAX - 3, UINT64_MAX}) {
    EXPECT_EQ(arena_alloc(arena, size), nullptr);
    EXPECT_EQ(arena_alloc_scratch(arena, size), nullptr);
    EXPECT_EQ(arena_create_region(arena, size), nullptr);
  }
  // With a 64-bit size_t, this many elements of four bytes would wrap to a size of 4.
  EXPECT_FALSE(scratch_array<uint32_t>(ctx, SIZE_MAX / 4 + 2));
  EXPECT_FALSE(ctx.ok());
  EXPECT_EQ(arena_span(arena), 200U);
}

TEST_F(Arena, ARegionBoundsPersistentBlocksOnly) {
  // 20 rounds up to 24, so 25 no longer fits, while scratch memory is not bound by the region.
  arena_region& region = *arena_create_region(arena, 20);
  arena_push_region(arena, region);
  EXPECT_EQ(arena_free_space(arena), 24U);
  EXPECT_EQ(arena_alloc(arena, 25), nullptr);
  EXPECT_TRUE(scratch_array<char>(ctx, 100));
  arena_free(arena, arena_alloc(arena, 24), 24);
  arena_pop_region(arena);
  arena_free_region(arena, region);
  EXPECT_EQ(arena_free_space(arena), 200U);
}

using ParamList = Arena;

TEST_F(ParamList, TellsTheNewestFirstAndStopsAtAFailure) {
  // Static because a lambda without captures must reach it; cleared in case the test runs again in
  // one process.
  static std::string heard;
  heard.clear();
  char owners[] = "abc";
  const param_callback listen = [](tts_context& context, void* owner, const param_name*,
                                   uint64_t failing) {
    heard += *static_cast<char*>(owner);
    if (heard.back() == static_cast<char>(failing)) context.fail();
  };
  param_list list;
  for (int i = 0; i < 3; ++i) param_add_listener(ctx, list, listen, &owners[i]);
  param_set(ctx, list, &param::volume, 0);
  param_remove_listener(ctx, list);
  param_set(ctx, list, &param::volume, 'b');
  // The first call tells c, b and a. Removing takes the newest, c, and the second call stops when
  // b fails.
  EXPECT_EQ(heard, "cbab");
}

}  // namespace
}  // namespace tts
