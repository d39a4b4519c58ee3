// The memo against a plain map, over enough answers to grow its table and fill several blocks.
#include "pres_build/adapters/segmentation_memo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pres {
namespace {

struct lists_text {
  std::string words, readings, tags;
};

lists_text lists_for(int i) {
  return {std::to_string(i) + "/", std::string(static_cast<size_t>(i % 700), 'r'),
          i % 3 == 0 ? "" : "n/"};
}

TEST(SegmentationMemo, GivesBackEachAnswerKeptAndOnlyTheFirstForAReading) {
  segmentation_memo memo;
  std::map<std::string, lists_text> model;
  EXPECT_FALSE(memo.find("x"));
  for (int i = 0; i < 5000; ++i) {
    const std::string reading =
        std::string(static_cast<size_t>(i % 3), '\0') + std::to_string(i / 6);
    const lists_text lists = lists_for(i);
    memo.keep(reading, {lists.words, lists.readings, lists.tags});
    model.try_emplace(reading, lists);
  }
  EXPECT_EQ(memo.answers_kept(), model.size());
  for (const auto& [reading, lists] : model) {
    const std::optional<engine_lists> found = memo.find(reading);
    ASSERT_TRUE(found) << reading;
    EXPECT_EQ(found->words, lists.words);
    EXPECT_EQ(found->readings, lists.readings);
    EXPECT_EQ(found->tags, lists.tags);
  }
  EXPECT_FALSE(memo.find("900"));
  EXPECT_FALSE(memo.find(""));

  // What is forgotten is asked of the engine again, and kept anew.
  memo.forget();
  EXPECT_EQ(memo.answers_kept(), 0U);
  EXPECT_FALSE(memo.find("0"));
  memo.keep("0", {"a/", "b", "n/"});
  ASSERT_TRUE(memo.find("0"));
  EXPECT_EQ(memo.find("0")->words, "a/");
}

// Answers of 300 bytes each: 16 MiB hold some 55,000 of them with their table.
TEST(SegmentationMemo, KeepsNoMoreThanSixteenMebibytes) {
  segmentation_memo memo;
  const std::string words(284, 'w');
  for (int i = 0; i < 100'000; ++i) memo.keep(std::to_string(100'000 + i), {words, "", ""});
  EXPECT_GT(memo.answers_kept(), 50'000U);
  EXPECT_LT(memo.answers_kept(), 56'000U);
  EXPECT_TRUE(memo.find("100000"));
  EXPECT_FALSE(memo.find("199999"));
}

}  // namespace
}  // namespace pres
