/*
 * Runs queries through the search functions and compares the results as short lines of text and
 * score. FuzzySearchTest connects a matcher and indexes five small lines; tests that need other
 * items replace index_. search() covers the merging call, records() the calls that fill an array.
 * Expected scores are rounded to thousandths, so a change in scoring shows up in many tests at
 * once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "fuzzy_match/index.h"
#include "fuzzy_match/instance.h"
#include "gbk_literal.h"
#include "tests/fuzzy_match/default_matcher.h"
#include "tests/fuzzy_match/random_names.h"

namespace fuzzy_match {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

constexpr const char* zhang_san = "张三/zhang1san1;"_gbk.data();

// A match as its text and its score in thousandths.
std::string describe(const std::string& text, float score) {
  return text + ' ' + std::to_string(std::lround(score * 1000));
}

Lines describe(const std::vector<ScoredText>& results) {
  Lines lines;
  for (const ScoredText& result : results) lines.push_back(describe(result.text, result.score));
  return lines;
}

class FuzzySearchTest : public testing::Test {
 protected:
  Lines search(const char* query, float threshold, unsigned most = 100) {
    std::vector<ScoredText> results;
    EXPECT_EQ(FuzzySearch(matcher_.get(), index_.get(), query, results, most, threshold), ok);
    return describe(results);
  }

  template <typename Search, typename... Mode>
  Lines records(Search search_array, const char* query, int capacity, Mode... mode) {
    std::array<FuzzyResult, 128> results;
    // Starts at -1, so a count of 0 must have been written by the search.
    int count = -1;
    EXPECT_EQ(search_array(matcher_.get(), index_.get(), query, results.data(), &count, capacity,
                           0.7F, mode...),
              ok);
    Lines lines;
    for (const FuzzyResult& result : std::span(results).first(count)) {
      std::string text = result.text;
      // The matched text is added where it differs from the reported one, as when an alias was hit
      // and the main entry is given.
      if (text != result.matched_text) text += std::string("/") + result.matched_text;
      lines.push_back(describe(text, result.score) + (result.whole ? "" : " part"));
    }
    return lines;
  }

  DefaultMatcher matcher_;
  // Built by matcher_, so it has to be declared after it. Items are numbered across the lines:
  // boss 0, alias 1 and so on, which decides ties.
  OwnedIndex index_ = matcher_.index_of({
      std::string("李四/li3si4;\tboss\t张三/zhang1san1;\talias"_gbk),
      std::string("张三丰/zhang1san1feng1;\thead"_gbk),
      std::string("老张三丰/lao3zhang1san1feng1;\tinside"_gbk),
      std::string("东北地区米面部张三/dong1bei3di4qu1mi3mian4bu4zhang1san1;\tfar tail"_gbk),
      std::string("脏三/zang1san1;\tmisheard"_gbk),
  });
};

TEST_F(FuzzySearchTest, ReportsMainEntriesBestFirst) {
  // boss is found through its alias 张三, an exact match that is then scaled to 990. misheard
  // differs in z against zh, and head has an extra character.
  EXPECT_THAT(search(zhang_san, 0.7F), ElementsAre("boss 990", "misheard 970", "head 767"));
  EXPECT_THAT(search(zhang_san, 1), ElementsAre("boss 990"));  // The alias factor comes after.
  EXPECT_THAT(search(zhang_san, 0, 1), ElementsAre("boss 990"));
  EXPECT_THAT(search(zhang_san, 0, 0), IsEmpty());
}

TEST_F(FuzzySearchTest, MergesIntoTheCallersList) {
  std::vector<ScoredText> list = {{0.1F, "boss"}, {0.98F, "mine"}, {1, "misheard"}};
  const auto merge = [&](const char* query) {
    return FuzzySearch(matcher_.get(), index_.get(), query, list, 10, 0.9F);
  };
  EXPECT_EQ(merge(zhang_san), ok);
  EXPECT_EQ(merge(";"), search_failed);
  // An entry found again keeps the better score: boss rises from 100 to 990, misheard stays at
  // 1000 instead of falling to 970. The failed search in between changed nothing.
  EXPECT_THAT(describe(list), ElementsAre("misheard 1000", "boss 990", "mine 980"));
  EXPECT_EQ(merge("花/hua1;"_gbk.data()), ok);
  // A search that succeeds without a match empties the list, even of entries it did not put there.
  EXPECT_THAT(list, IsEmpty());
}

TEST_F(FuzzySearchTest, ArraySearchesDifferInTheirRuns) {
  EXPECT_THAT(records(FuzzySearchArray, zhang_san, 9),
              ElementsAre("boss/alias 990", "misheard 970", "head 767"));
  EXPECT_THAT(records(FuzzySearchArrayEx, zhang_san, 1000, check_nothing),
              ElementsAre("boss/alias 990", "misheard 970", "head 767"));
  // Here a run of characters inside a longer item may match too, which is marked as part. 张三
  // within 老张三丰 is not at an end and is missing here and with check_head_or_tail.
  EXPECT_THAT(records(FuzzySearchArrayMain, zhang_san, 9),
              ElementsAre("boss/alias 990", "head 980 part", "far tail 980 part", "misheard 980"));
  EXPECT_THAT(records(FuzzySearchArrayEx, zhang_san, 9, check_head_or_tail),
              ElementsAre("misheard 1000", "head 999 part", "far tail 993 part", "boss/alias 990"));
  // check_word_run does find the run in the middle. Capacity 3 keeps the best three, so far tail
  // and boss drop out.
  EXPECT_THAT(records(FuzzySearchArrayEx, zhang_san, 3, check_word_run),
              ElementsAre("misheard 1000", "head 999 part", "inside 998 part"));
  // A negative capacity counts as no room, not as an error.
  EXPECT_THAT(records(FuzzySearchArray, zhang_san, -1), IsEmpty());

  // Runs need two characters, and at least one item that resembles the query as a whole.
  EXPECT_THAT(records(FuzzySearchArrayMain, "张/zhang1;"_gbk.data(), 9), IsEmpty());
  EXPECT_THAT(records(FuzzySearchArrayMain, "东北/dong1bei3;"_gbk.data(), 9), IsEmpty());
}

TEST_F(FuzzySearchTest, ListSearchesAppend) {
  std::vector<ScoredText> list = {{0, "mine"}};
  EXPECT_EQ(FuzzySearchList(matcher_.get(), index_.get(), zhang_san, list, 2, 0.7F), ok);
  EXPECT_EQ(FuzzySearchListEx(matcher_.get(), index_.get(), zhang_san, list, 2, 0.7F, 5), ok);
  EXPECT_EQ(FuzzySearchList(matcher_.get(), index_.get(), ";", list, 2, 0.7F), search_failed);
  EXPECT_EQ(FuzzySearchList(nullptr, index_.get(), zhang_san, list, 2, 0.7F), no_instance);
  // Results go behind what is there without merging, so head appears twice. The limit of 2 holds
  // for each call, and the failed calls add nothing.
  EXPECT_THAT(describe(list),
              ElementsAre("mine 0", "boss 990", "head 980", "misheard 1000", "head 999"));
}

TEST_F(FuzzySearchTest, AdmitsItemsThatShareHalfTheirPhones) {
  // The texts give shared codes against the codes of both sides: 张李 shares zh and ang, 2 + 2 of 4
  // + 4. In 张张张 the repeats do not count again, so it stays at 4 of 10.
  index_ = matcher_.index_of({std::string("张李/zhang1li3;\t4 of 8"_gbk),
                              std::string("张李阿/zhang1li3a1;\t4 of 9"_gbk),
                              std::string("张张张/zhang1zhang1zhang1;\t4 of 10"_gbk)});
  // The threshold of -1 lets any score pass, so what is missing was dropped before scoring.
  EXPECT_THAT(search(zhang_san, -1), ElementsAre(testing::StartsWith("4 of 8")));
}

TEST_F(FuzzySearchTest, ScoresTheBestFiftyAndOrdersTiesByItem) {
  Lines lines;
  for (int item = 0; item < 60; ++item) {
    // The first five items match less well. Were the fifty taken in item order, they would be
    // among them and push out exact matches.
    lines.push_back(std::string(item < 5 ? "张三丰/zhang1san1feng1;"_gbk : zhang_san) + '\t' +
                    std::to_string(item));
  }
  index_ = matcher_.index_of(lines);
  Lines expected;
  // 55 items match exactly, and 5 to 54 are the fifty that get scored; the default limit of 100
  // plays no part.
  for (int item = 5; item < 55; ++item) expected.push_back(describe(std::to_string(item), 1));
  EXPECT_EQ(search(zhang_san, 0), expected);
}

TEST_F(FuzzySearchTest, CutsLongTextsBetweenCharacters) {
  std::string text;
  while (text.size() < 126) text += "张"_gbk;
  // The text is 126 bytes and 三 makes it 128. A cut at 127 would leave half a character, so 三 has
  // to go as a whole.
  index_ = matcher_.index_of({zhang_san + ('\t' + text) + std::string("三"_gbk)});
  EXPECT_THAT(records(FuzzySearchArray, zhang_san, 1), ElementsAre(text + " 1000"));
}

TEST_F(FuzzySearchTest, MovesTheThresholdByTheCandidatesLength) {
  // A copy, so that the changed factors do not reach other users of the shared state.
  FuzzyMatchState state = FuzzyMatchState::shared();
  // Slot n - 1 serves candidates of n characters. With 0.1 the threshold for two characters
  // tightens enough to shut out misheard at 970; with 2 the one for three loosens, so head passes
  // at 767 despite the 0.8 asked for. Index 3 leaves the fourth factor out.
  state.threshold_factors = {1, 0.1F, 2, 9};
  state.highest_factor_index = 3;
  std::vector<ScoredText> results;
  EXPECT_EQ(FuzzyMatchInst(state).search({*index_, zhang_san, 0.8F}, results, 9), ok);
  EXPECT_THAT(describe(results), ElementsAre("boss 990", "head 767"));
}

TEST_F(FuzzySearchTest, FailsOnAnIndexWithTooFewLists) {
  const FuzzyMatchState no_phones;
  FuzzyIndex small;
  ASSERT_EQ(FuzzyMatchInst(no_phones).build_index({}, small), ok);
  const std::string_view query = "Ａ/;"_gbk;
  int count = -1;
  // The matcher knows a code for Ａ, but this index has no list for it. The count still has to be
  // set to 0 on failure.
  EXPECT_EQ(matcher_.get()->search_array({small, query, 0}, {nullptr, 0, count}), search_failed);
  EXPECT_EQ(count, 0);
  // An instance with the state that built the index accepts the same query.
  EXPECT_EQ(FuzzyMatchInst(no_phones).search_array({small, query, 0}, {nullptr, 0, count}), ok);
}

TEST_F(FuzzySearchTest, ThreadsSharingAnIndexFindMisheardNames) {
  const std::vector<RandomName> names = RandomName::make(5000);
  index_ = matcher_.index_of(lines_of(names));

  const auto find_hundred = [&](size_t next) {
    // The index is shared between the threads, but each one searches with its own instance.
    FuzzyMatchInst instance(FuzzyMatchState::shared());
    int found_first = 0;
    for (int asked = 0; asked < 100; ++next) {
      const auto heard = names[next].misheard();
      // Skips names that cannot be misheard; next still moves on, while asked does not.
      if (!heard) continue;
      std::vector<ScoredText> results;
      FuzzySearch(&instance, index_.get(), heard->form().c_str(), results, 1, 0.5F);
      found_first += !results.empty() && results[0].text == names[next].text();
      ++asked;
    }
    EXPECT_GE(found_first, 95);
  };
  // Joins when it goes out of scope, before names is destroyed. The starts at 0 and 2500 keep the
  // two threads on different names.
  const std::jthread other(find_hundred, 0);
  find_hundred(2500);
}

}  // namespace
}  // namespace fuzzy_match
