// Every kind of search of the fuzzy matcher, with what must hold of its results.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzzy_match/fuzzy_match.h"
#include "gbk_literal.h"

namespace fuzz {

// Puts one query through the search functions with the same index and threshold, and checks how
// many results come back. The calls that fill an array share one buffer and one count, so each is
// checked before the next overwrites both. A search may fail: the limits are tested only where the
// status is ok.
constexpr std::string_view sample_query = "章/zhang1;三/san1;"_gbk;
constexpr std::string_view sample_items =
    "张/zhang1;三/san1;\t张三\t三/san1;\t三\n"
    "张三丰/zhang1san1feng1;\t张三丰\n"
    "安/an1;Ａ１/ei1yi1;\t安A1"_gbk;

inline void search_every_way(fuzzy_match::FuzzyMatchInst* matcher,
                             const fuzzy_match::FuzzyIndex* index, const std::string& query,
                             float threshold) {
  using namespace fuzzy_match;
  constexpr int capacity = 2;
  FuzzyResult results[capacity];
  int count = 0;
  std::vector<std::string> texts;  // Copied, so that a stale pointer is caught.
  // The count and the array are captured by reference, and the search runs as the argument, so the
  // body sees what that call has just written.
  const auto check_array = [&](int status) {
    if (status != ok) return;
    EXPECT_LE(count, capacity);
    for (int i = 0; i < count; ++i) texts.emplace_back(results[i].text);
  };
  const char* const text = query.c_str();
  check_array(FuzzySearchArray(matcher, index, text, results, &count, capacity, threshold));
  check_array(FuzzySearchArrayMain(matcher, index, text, results, &count, capacity, threshold));
  for (const CheckMode mode : {check_head_or_tail, check_word_run, check_nothing}) {
    check_array(
        FuzzySearchArrayEx(matcher, index, text, results, &count, capacity, threshold, mode));
  }

  std::vector<ScoredText> list;
  FuzzySearchList(matcher, index, text, list, capacity, threshold);
  FuzzySearchListEx(matcher, index, text, list, capacity, threshold, 1);
  if (FuzzySearch(matcher, index, text, list, capacity, threshold) == ok) {
    // A list may hold twice the capacity, here four entries, where an array stops at two.
    EXPECT_LE(std::ssize(list), 2 * capacity);
  }
}

}  // namespace fuzz
