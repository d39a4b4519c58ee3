/*
 * Checks the readers that turn ASCII digits into GBK words, and the grouping of telephone digits.
 * A reader writes into the caller's buffer and returns the number of bytes used, or 0 if the
 * buffer is smaller than its worst case. The grouping works on digits that are already Chinese
 * words, so its cases pass through the digit reader first. No state is shared between the tests.
 */
#include "tts/core/numbers/chinese_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gbk_literal.h"
#include "tts/core/numbers/telephone_groups.h"

namespace tts {
namespace {

// The buffer is exactly as large as the reader asks for, so a sanitizer sees any excess.
template <typename Reader, typename... Options>
std::string read(Reader reader, size_t room_each, std::string_view digits, Options... options) {
  // room_each is the worst case in bytes for one digit: 2 for a single GBK character, 4 where a
  // unit such as 百 may follow.
  std::vector<char> out(room_each * digits.size());
  return {out.data(), reader(digits, out, options...)};
}

TEST(ChineseNumbers, ReadsCardinalsAndDecimals) {
  // 2 is 两 before 百, 千 and 万-groups' thousands, but 二 inside a number, as in 两千二百二十二. Zeros in a
  // row give one 零, and a point with nothing behind it is dropped.
  const struct {
    std::string_view number, reading;
  } cases[] = {
      {"0", "零"_gbk},
      {"0000", "零"_gbk},
      {"2", "二"_gbk},
      {"10", "十"_gbk},
      {"012", "十二"_gbk},
      {"22", "二十二"_gbk},
      {"110", "一百一十"_gbk},
      {"200", "两百"_gbk},
      {"1005", "一千零五"_gbk},
      {"1050", "一千零五十"_gbk},
      {"2222", "两千二百二十二"_gbk},
      {"10000", "一万"_gbk},
      {"10200", "一万零两百"_gbk},
      {"12000", "一万两千"_gbk},
      {"101000", "十万零一千"_gbk},
      {"100000000", "一亿"_gbk},
      {"100000001", "一亿零一"_gbk},
      {"1000000000000", "一万亿"_gbk},
      {"3.14", "三点一四"_gbk},
      {"0.5", "零点五"_gbk},
      {".5", "零点五"_gbk},
      {"12.", "十二"_gbk},
      {".", "点"_gbk},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read(num_read_decimal_zh, 4, c.number), c.reading) << c.number;
  EXPECT_EQ(read(num_read_cardinal_zh, 4, "99999"), "九万九千九百九十九"_gbk);
}

TEST(ChineseNumbers, ReadsDigitByDigit) {
  EXPECT_EQ(read(num_read_digits_zh, 2, "110", true), "幺幺零"_gbk);
  // A lone 1 stays 一 even where the option asks for 幺.
  EXPECT_EQ(read(num_read_digits_zh, 2, "1", true), "一"_gbk);
  EXPECT_EQ(read(num_read_digits_zh, 2, "1.2", false), "一点二"_gbk);
  EXPECT_EQ(read(num_read_digits_zh, 2, "7?8", false), "七八"_gbk);
  EXPECT_EQ(read(num_read_digits_zh_spoken, 2, "0123.79"), "洞幺两三点拐勾"_gbk);
}

TEST(ChineseNumbers, WritesNothingWithoutRoomForTheLongestReading) {
  std::string out(7, '*');
  EXPECT_EQ(num_read_digits_zh("1234", out, false), 0u);
  EXPECT_EQ(num_read_digits_zh_spoken("1234", out), 0u);
  // The reading 十 needs 2 bytes, but two digits ask for 8, so 7 are refused.
  EXPECT_EQ(num_read_cardinal_zh("10", out), 0u);
  EXPECT_EQ(num_read_decimal_zh("10", out), 0u);
  EXPECT_EQ(out, "*******");
}

TEST(ChineseNumbers, TellsDigitsFromUnits) {
  EXPECT_TRUE(num_is_zh_digit(u'九'_gbk) && num_is_zh_digit(u'两'_gbk));
  // 幺 is not counted as a digit, although the digit reader can write it.
  EXPECT_FALSE(num_is_zh_digit(u'十'_gbk) || num_is_zh_digit(u'幺'_gbk));
  EXPECT_TRUE(num_is_zh_unit(u'点'_gbk) && num_is_zh_unit(u'万'_gbk));
  EXPECT_FALSE(num_is_zh_unit(u'九'_gbk) || num_is_zh_big_unit(u'千'_gbk));
}

TEST(TelephoneGroups, FollowThePrefixesAndPutShortGroupsFirst) {
  const struct {
    std::string_view digits;
    std::vector<uint8_t> groups;
  } cases[] = {
      {"13812345678", {3, 4, 4}},
      {"8613812345678", {2, 3, 4, 4}},
      {"1795113812345678", {2, 3, 3, 4, 4}},
      {"075512345678", {4, 4, 4}},
      {"0841234567", {2, 3, 2, 3}},
      {"13812345", {3, 2, 3}},
      {"861381234", {2, 3, 4}},
      {"1381234", {3, 4}},
      {"55555", {2, 3}},
      {"555555555", {2, 4, 3}},
      {"5555555555", {2, 4, 4}},
      {"5", {1}},
  };
  for (const auto& c : cases) {
    // Half the digits, rounded up, is the room that the grouping asks for; the result is then cut
    // to the groups really made.
    std::vector<uint8_t> groups((c.digits.size() + 1) / 2);
    groups.resize(num_group_phone_digits(read(num_read_digits_zh, 2, c.digits, true), groups));
    EXPECT_EQ(groups, c.groups) << c.digits;
  }
  uint8_t too_few[2];
  // Five digits make only two groups, yet room for (5 + 1) / 2 = 3 is demanded, so two places give
  // 0.
  EXPECT_EQ(num_split_groups(5, too_few), 0u);
  EXPECT_EQ(num_split_groups(9, too_few), 0u);
}

TEST(TelephoneGroups, MatchesPatternsAsDigits) {
  // A semicolon separates alternatives and a colon stands for any one digit, so 幺两九 fits 1:9. The
  // point 点 is no digit and does not fit.
  EXPECT_TRUE(num_match_prefix("幺两九"_gbk, "13;1:9"));
  EXPECT_FALSE(num_match_prefix("幺两"_gbk, "13;1:9"));
  EXPECT_FALSE(num_match_prefix("幺点九"_gbk, "1:9"));
}

}  // namespace
}  // namespace tts
