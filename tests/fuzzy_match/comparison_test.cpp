/*
 * Checks how two texts of characters and readings, such as 张/zhang1;, are scored and aligned. The
 * first tests call FuzzyCompare and FuzzyCompareList through the handle of a DefaultMatcher, with
 * buffers prefilled so that a write, or the lack of one, shows. The later ones go beneath those
 * calls, to the comparison of runs of phones and to an instance built on a hand-made table of word
 * pairs. Each test makes its own matcher or state, so none depends on another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fuzzy_match/instance.h"
#include "fuzzy_match/scoring.h"
#include "gbk_literal.h"
#include "tests/fuzzy_match/default_matcher.h"

namespace fuzzy_match {
namespace {

// These are passed on by data() without a length, so a null must follow the last byte.
constexpr std::string_view zhang = "张/zhang1;"_gbk;
constexpr std::string_view zhang_san = "张/zhang1;三/san1;"_gbk;

// A # in the alignment marks a character with no partner. 脏 loses 0.1 over two phones, 0.05, and
// another 0.01 for being a different character, as 章 does, which leaves 0.94. Under cost type 0
// the shared sound of 章 earns nothing, and a score can fall below zero.
TEST(FuzzyComparison, ScoresAndAligns) {
  const struct {
    std::string_view query, other;
    unsigned cost_type;
    float similarity;
    std::string_view alignment;
  } cases[] = {
      {zhang_san, zhang_san, 2, 1, "张三 张三"_gbk},
      {zhang, zhang_san, 2, 0.65F, "张# 张三"_gbk},
      {zhang_san, "三/san1;"_gbk, 2, 0.65F, "张三 #三"_gbk},
      {zhang, "张张/zhang1zhang1;"_gbk, 2, 0.65F, "张# 张张"_gbk},  // On a tie the gap comes last.
      {zhang, "章/zhang1;"_gbk, 2, 0.99F, "张 章"_gbk},
      {zhang, "脏/zang1;"_gbk, 2, 0.94F, "张 脏"_gbk},  // z for zh costs 0.1, over two phones.
      {zhang, "昂/ang2;"_gbk, 2, 0.49F, "张 昂"_gbk},
      {zhang, "章/zhang1;"_gbk, 0, -0.01F, "张 章"_gbk},
      {"Ａ/;"_gbk, "Ｂ/;"_gbk, 2, -0.01F, "Ａ Ｂ"_gbk},
      {"", ";", 2, 0, ""},
      {zhang, "", 2, 0, ""},
      {zhang, ";", 2, -1, ""},
  };
  const DefaultMatcher matcher;
  for (const auto& c : cases) {
    // Starts as "unset" so that the rows expecting an empty alignment prove that the buffer was
    // written.
    char alignment[32] = "unset";
    EXPECT_NEAR(FuzzyCompare(matcher.get(), c.query.data(), c.other.data(), alignment,
                             sizeof alignment, true, &c.cost_type),
                c.similarity, 1e-6);
    EXPECT_EQ(alignment, c.alignment);
  }
}

TEST(FuzzyComparison, CopiesTheAlignmentOnlyWithAByteToSpare) {
  const DefaultMatcher matcher;
  char alignment[7] = "";
  // The alignment takes 5 bytes in GBK and a null makes 6, yet a size of 6 copies nothing and 7 is
  // needed. The second call has the room but passes false, which also leaves the buffer alone.
  FuzzyCompare(matcher.get(), zhang.data(), zhang.data(), alignment, 6, true, nullptr);
  FuzzyCompare(matcher.get(), zhang.data(), zhang.data(), alignment, 7, false, nullptr);
  EXPECT_STREQ(alignment, "");
  FuzzyCompare(matcher.get(), zhang.data(), zhang.data(), alignment, 7, true, nullptr);
  EXPECT_EQ(alignment, "张 张"_gbk);
}

TEST(FuzzyComparison, MarksTheTextsOfAListThatFail) {
  const DefaultMatcher matcher;
  // One text more than an int has bits, so the marks run on into a second int.
  std::vector<std::string> texts(33, std::string(zhang));
  texts[0] = "";
  texts[1] = ";";
  texts[31] = zhang_san;
  std::vector<float> scores(33, 9);
  std::vector<int> bits = {0, -1};
  const auto compare = [&](const char* query, float threshold) {
    float* score_array = scores.data();
    int* bit_array = bits.data();
    return FuzzyCompareList(matcher.get(), query, texts, &score_array, &bit_array, threshold, false,
                            nullptr);
  };

  // A query without characters returns 0 and leaves the scores as they were, still 9.
  EXPECT_EQ(compare(";", 0), 0);
  EXPECT_EQ(scores[0], 9);
  EXPECT_EQ(compare(zhang.data(), 0.9F), 1);
  // Bits 0, 1 and 31 are the texts that fail, which makes 0x80000003. In the second int only bit
  // 0, for text 32, is clear: the bits past the last text are set as if they had failed, hence -2.
  EXPECT_THAT(bits, testing::ElementsAre(static_cast<int>(0x80000003), -2));
  EXPECT_EQ(scores[1], 0);
  EXPECT_FLOAT_EQ(scores[31], 0.65F);
  // The return value tells that the comparison ran, not that a text passed: here it is 1 though
  // all are marked.
  EXPECT_EQ(compare(zhang.data(), 1), 1);  // Reaching the threshold is not enough.
  EXPECT_THAT(bits, testing::ElementsAre(-1, -1));
}

// The candidate is 张三林. 三 is found in its middle, so it is a run but neither head nor tail, while
// 玲 is only alike to the tail 林. An empty query counts as an equal run.
TEST(FuzzyComparison, FindsRunsOfAlikeCharacters) {
  const struct {
    std::string_view query;
    bool run;
    RunGrade head_or_tail;
  } cases[] = {
      {zhang, true, RunGrade::equal},
      {"三林/san1lin2;"_gbk, true, RunGrade::equal},
      {"脏/zang1;"_gbk, true, RunGrade::alike},
      {"玲/ling2;"_gbk, true, RunGrade::alike},
      {"三/san1;"_gbk, true, RunGrade::none},
      {"山/shan1;"_gbk, false, RunGrade::none},
      {"张三林林/;"_gbk, false, RunGrade::none},
      {"", true, RunGrade::equal},
  };
  const DefaultMatcher matcher;
  PhoneItem query;
  PhoneItem candidate;
  matcher.get()->text_to_phones("张三林/zhang1san1lin2;"_gbk, candidate);
  for (const auto& c : cases) {
    matcher.get()->text_to_phones(c.query, query);
    EXPECT_EQ(same_word_run(query, candidate), c.run) << &c - cases;
    EXPECT_EQ(head_tail_match(query, candidate), c.head_or_tail) << &c - cases;
  }
}

// 中央 and 台 are separate words in the text, yet together they match the listed 中央台. Its similarity
// of 0.8 to 央视 leaves a cost of 0.2, which over the four characters of the longer text is 0.05, or
// 2 / 40. Without cost_by_word_pairs the same texts score only 0.5725.
TEST(FuzzyComparison, LetsListedWordsStandForEachOther) {
  FuzzyMatchState state;
  state.phone_costs.word_pairs = {.word_ids = {{std::string("央视"_gbk), 1},
                                               {std::string("中央"_gbk), 2},
                                               {std::string("中央台"_gbk), 3}},
                                  .similarities = {{{1, 3}, 0.8F}},
                                  .has_pairs = true};
  FuzzyMatchInst instance(state);
  const std::string_view query = "看/;央视/;"_gbk;
  const std::string_view other = "看/;中央/;台/;"_gbk;

  std::string alignment;
  EXPECT_FLOAT_EQ(instance.compare(query, other, &alignment, cost_by_word_pairs), 1 - 2 / 40.0F);
  EXPECT_EQ(alignment, "看央视 看中央台"_gbk);
  EXPECT_FLOAT_EQ(instance.compare(query, other, nullptr, 0), 1 - 17.1F / 40);
}

}  // namespace
}  // namespace fuzzy_match
