// The memo when memory runs out: a keep that fails leaves the memo as it was, its bytes uncounted.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "pres_build/adapters/segmentation_memo.h"
#include "tests/failing_allocations.h"

namespace pres {
namespace {

// Small answers, which fill part of the first block, and as many as `count` places.
void keep_small(segmentation_memo& memo, size_t count) {
  for (size_t i = 0; i < count; ++i) memo.keep(std::to_string(i), {"a/", "", ""});
}

// Answers of 300 bytes each until 16 MiB are held.
size_t answers_that_fit(segmentation_memo& memo) {
  const std::string words(284, 'w');
  for (int i = 0; i < 100'000; ++i) memo.keep(std::to_string(100'000 + i), {words, "", ""});
  return memo.answers_kept();
}

// Each allocation of a keep that needs a block of its own fails in turn: in a memo that has no
// table yet, in one whose table grows with this keep, and in one whose table has room. A keep that
// fails up to a thousand times over (what it got before the failure it keeps) must leave the memo
// able to hold as much as one that never failed, and the last block as it was: an answer that fits
// the room left in it goes there and nowhere beyond.
TEST(SegmentationMemoMemory, AKeepThatRunsOutOfMemoryCountsNothing) {
  const std::string large(70'000, 'x');
  const std::string medium(56'000,
                           'm');  // More than the first block has left, less than the large one.
  for (const size_t kept_before : {0, 512, 600}) {
    // As much as a memo holds beside the small answers and the medium one, and the large one if
    // it got in.
    size_t fit[2];
    for (const bool with_large : {false, true}) {
      segmentation_memo model;
      keep_small(model, kept_before);
      if (with_large) model.keep("large", {large, "r", "n/"});
      model.keep("medium", {medium, "", ""});
      fit[with_large] = answers_that_fit(model);
    }

    for (long failing = 0;; ++failing) {
      segmentation_memo memo;
      keep_small(memo, kept_before);
      int failures = 0;
      for (; failures < 1000; ++failures) {
        allocations_left = failing;
        try {
          memo.keep("large", {large, "r", "n/"});
        } catch (const std::bad_alloc&) {
          allocations_left = -1;
          continue;
        }
        allocations_left = -1;
        break;
      }
      if (failures == 0) break;  // The keep asks for no more than this.
      const bool kept_large = failures < 1000;
      EXPECT_EQ(memo.answers_kept(), kept_before + (kept_large ? 1 : 0)) << failing;
      EXPECT_EQ(memo.find("large").has_value(), kept_large) << failing;

      memo.keep("medium", {medium, "", ""});
      ASSERT_TRUE(memo.find("medium")) << failing;
      EXPECT_EQ(memo.find("medium")->words, medium) << failing;
      for (size_t i = 0; i < kept_before; ++i) ASSERT_TRUE(memo.find(std::to_string(i))) << i;
      EXPECT_EQ(answers_that_fit(memo), fit[kept_large]) << kept_before << " " << failing;
    }
  }
}

}  // namespace
}  // namespace pres
