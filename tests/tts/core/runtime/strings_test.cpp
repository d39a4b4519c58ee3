/*
 * Pins the edge results of the engine's own byte, string and number helpers.
 */
#include "tts/core/runtime/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace tts {
namespace {

TEST(EngineStrings, BytesCompareAsUnsigned) {
  EXPECT_EQ(mem_compare("\x80", "\x7F", 1), 1);
  EXPECT_EQ(str_compare("ab", "abc"), -1);
  EXPECT_EQ(str_compare("b", "abc"), 1);
  EXPECT_EQ(str_compare_nocase("aB", "Ab", 2), 0);
  EXPECT_EQ(str_compare_nocase("a", "B", 1), -1);
  EXPECT_EQ(str_compare_nocase("a", "_", 1), 1);  // Case is kept against what is no letter.
}

TEST(EngineStrings, AGbkMatchNeverStartsInsideACharacter) {
  const std::string_view text = "\x81xyx";
  // 0x81 and the x after it make one character, so in GBK the first x of its own is at 3 and "xy"
  // has no match.
  EXPECT_EQ(str_find(text, "x"), &text[1]);
  EXPECT_EQ(str_find_gbk(text, "x"), &text[3]);
  EXPECT_EQ(str_find_gbk(text, "xy"), nullptr);
  EXPECT_EQ(str_find(text, ""), text.data());
  EXPECT_EQ(str_find("ab", "abc"), nullptr);
}

TEST(EngineStrings, NumbersAreReadAndWritten) {
  // Blanks are skipped on both sides of the sign, and reading stops at the first character that is
  // no digit. 4294967298 is 2^32 + 2 and wraps to 2.
  const struct {
    std::string_view text;
    int32_t value;
  } cases[] = {{"  - 42x", -42},           {"x1", 0},        {"", 0}, {"1 2", 1},
               {"-2147483648", INT32_MIN}, {"4294967298", 2}};
  for (const auto& c : cases) EXPECT_EQ(str_to_int(c.text), c.value) << c.text;

  // Room for the 10 digits of 2147483647 and no terminator, hence the use of the returned length.
  char digits[10];
  for (const uint32_t value : {0U, 10U, 2147483647U}) {
    EXPECT_EQ(std::string(digits, str_from_int(value, digits)), std::to_string(value));
  }
}

}  // namespace
}  // namespace tts
