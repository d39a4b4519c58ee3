#include "pres_build/expanders/word_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "tests/pres_build/readable.h"

namespace pres {
namespace {

// The 84 words of one to three bytes out of four, zero among them, so that each is inserted and
// erased many times over: the set answers as a std::set does through growth, erasure and clearing.
TEST(WordSet, AnswersAsAnOrderedSet) {
  std::mt19937 random(11);
  const auto any_word = [&] {
    std::string word(1 + random() % 3, '\0');
    for (char& byte : word) byte = "\0a\xB0\xFF"[random() % 4];
    return word;
  };
  word_set set;
  std::set<std::string> model;
  for (int round = 0; round < 20'000; ++round) {
    const std::string word = any_word();
    if (round % 5000 == 4999) {
      set.clear();
      model.clear();
    } else if (random() % 4 == 0) {
      EXPECT_EQ(set.erase(word), model.erase(word) == 1) << round;
    } else {
      EXPECT_EQ(set.emplace(word), model.insert(word).second) << round;
    }
    ASSERT_EQ(set.size(), model.size());
    const std::string asked = any_word();
    EXPECT_EQ(set.contains(asked), model.contains(asked)) << round;
  }
  EXPECT_FALSE(set.contains(""));
  EXPECT_TRUE(set.emplace(""));
  EXPECT_TRUE(set.contains(""));
  model.insert("");
  EXPECT_EQ(std::set<std::string>(set.begin(), set.end()), model);
}

// Words from 63 bytes on share the filter of their size, and a character its own bit beside the
// longer words that begin with it.
TEST(WordSet, TellsLongWordsAndCharactersApart) {
  word_set set;
  const std::string long_word(70, 'x');
  set.emplace(long_word);
  set.emplace(gbk("张"));
  EXPECT_TRUE(set.contains(long_word));
  EXPECT_FALSE(set.contains(std::string(64, 'x')));
  EXPECT_FALSE(set.contains(std::string(63, 'x')));
  EXPECT_TRUE(set.contains(gbk("张")));
  EXPECT_FALSE(set.contains(gbk("张伟")));
  set.emplace(gbk("张伟"));
  EXPECT_TRUE(set.erase(gbk("张")));
  EXPECT_FALSE(set.contains(gbk("张")));
  EXPECT_TRUE(set.contains(gbk("张伟")));
}

}  // namespace
}  // namespace pres
