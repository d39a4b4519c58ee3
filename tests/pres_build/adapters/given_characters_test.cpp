#include "pres_build/adapters/given_characters.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/pres_build/readable.h"

namespace pres {
namespace {

constexpr std::string_view private_code = "\xAA\xA1";  // left to the user

using questions = std::map<std::string, int>;

// Reads 喆 as 哲, 玥 as 月, 勀 as 克, a code of no character as a blank box, drops 瓧 and reads out
// 5kg; counts the questions in `engine`.
std::string report_of(void* engine, std::string_view text) {
  ++(*static_cast<questions*>(engine))[std::string(text)];
  if (text == private_code) return gbk("□");
  const std::map<std::string, std::string> reports = {
      {"喆", "哲"}, {"玥", "月"}, {"勀", "克"}, {"5kg", "五千克"}, {"５kg", "五千克"}, {"3", "三"}};
  const auto found = reports.find(utf8(text));
  return found != reports.end() ? gbk(found->second) : "";
}

TEST(GivenCharacters, ReplaceTheirStandInsByPosition) {
  const struct {
    std::string_view text, words, restored;
  } cases[] = {
      {"李喆", "李哲/", "李喆/"},
      {"喆哲", "哲/哲/", "喆/哲/"},
      {"哲喆", "哲哲/", "哲喆/"},
      {"3喆玥", "三/哲月/", "三/喆玥/"},
      {"瓧李喆", "李/哲/", "李/喆/"},
      {"Tom喆", "Ｔｏｍ/哲/", "Ｔｏｍ/喆/"},
      {"a喆", "a哲/", "a喆/"},  // a single byte keeps the two-byte characters in step
      {"李哲", "李哲/", "李哲/"},
      // What a run of ASCII is read out as is not taken for the character after it.
      {"王5kg勀", "王/五/千克/克/", "王/五/千克/勀/"},
      {"王５kg勀", "王/五/千克/克/", "王/五/千克/勀/"},
      {"5kg勀5kg", "五千克克/五千克/", "五千克勀/五千克/"},
      {"勀5kg", "克/五/千克/", "勀/五/千克/"},
      {"2勀", "两克/", "两勀/"},  // read otherwise than alone: the next match is taken
  };
  given_characters given;
  questions asked;
  for (const auto& c : cases) {
    std::string words = gbk(c.words);
    given.restore(gbk(c.text), words, report_of, &asked);
    EXPECT_EQ(utf8(words), c.restored) << c.text;
  }

  std::string words = gbk("李/□/");
  given.restore(gbk("李") + std::string(private_code), words, report_of, &asked);
  EXPECT_EQ(words, gbk("李/") + std::string(private_code) + "/");

  // Each character once for each handle; a run only where a stand-in follows it.
  for (const char* character : {"喆", "玥", "勀", "瓧"}) EXPECT_EQ(asked[gbk(character)], 1);
  EXPECT_EQ(asked[std::string(private_code)], 1);
  EXPECT_EQ(asked["5kg"], 2);
  EXPECT_EQ(asked["Tom"], 1);
}

}  // namespace
}  // namespace pres
