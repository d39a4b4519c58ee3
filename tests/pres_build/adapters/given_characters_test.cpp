#include "pres_build/adapters/given_characters.h"

#include <gtest/gtest.h>

#include "tests/pres_build/readable.h"

namespace pres {
namespace {

// Reads 喆 as 哲, 玥 as 月 and drops 瓧, counting the questions in `engine`.
std::string report_of(void* engine, std::string_view character) {
  ++*static_cast<int*>(engine);
  const std::string given = utf8(character);
  return gbk(given == "喆" ? "哲" : given == "玥" ? "月" : "");
}

TEST(GivenCharacters, ReplaceTheirStandInsByPosition) {
  const struct {
    std::string_view text, words, restored;
  } cases[] = {
      {"李喆", "李哲/", "李喆/"},
      {"喆哲", "哲/哲/", "喆/哲/"},
      {"哲喆", "哲哲/", "哲喆/"},
      {"3喆玥", "三/哲月/", "三/喆玥/"},  // a digit read out matches nothing
      {"瓧李喆", "李/哲/", "李/喆/"},
      {"Tom喆", "Ｔｏｍ/哲/", "Ｔｏｍ/喆/"},
      {"a喆", "a哲/", "a喆/"},  // a single byte keeps the two-byte characters in step
      {"李哲", "李哲/", "李哲/"},
  };
  given_characters given;
  int questions = 0;
  for (const auto& c : cases) {
    std::string words = gbk(c.words);
    given.restore(gbk(c.text), words, report_of, &questions);
    EXPECT_EQ(utf8(words), c.restored) << c.text;
  }
  EXPECT_EQ(questions, 3);  // once for each of 喆, 玥 and 瓧
}

}  // namespace
}  // namespace pres
