// Reading Chinese numerals, and the converter of the numbers up to 100.
#include "pres_build/expanders/cn_numerals.h"

#include <gtest/gtest.h>

#include "pres_build/expanders/numconverter.h"
#include "tests/pres_build/readable.h"

namespace pres {
namespace {

// Checks the readers of Chinese numerals with tables of a text and its expected reading, written
// in UTF-8 and converted to GBK for the call and back for the comparison. The first tests read a
// whole text as one numeral, the next replace the runs inside a longer text, and the last cover
// the short readers and numconverter. Where there is no number, the answer may be empty, the text
// unchanged or null, depending on the function, so the tables pin down which.
struct reading {
  std::string_view text, expected;
};

template <typename Read>
void expect_readings(Read read, std::initializer_list<reading> cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(utf8(read(gbk(text))), expected) << text;
}

// Fixes the second argument, because expect_readings passes only the text.
std::string whole_numeral(std::string_view text) { return cn_numeral_to_digits(text, false); }

TEST(CnNumerals, ReadsUnitsAndPoints) {
  // 一千零一万 is 1001 times 10000. 三亿 keeps its unit, but 三亿零五 is written out in full. In 3万5 the
  // digit 5 counts ones, unlike the 五 of 三万五 in the next test.
  expect_readings(whole_numeral, {{"十", "10"},
                                  {"十五", "15"},
                                  {"两千零五", "2005"},
                                  {"三千一百", "3100"},
                                  {"一万", "10000"},
                                  {"一千零一万", "10010000"},
                                  {"三亿", "3亿"},
                                  {"三亿零五", "300000005"},
                                  {"三十亿零五", "3000000005"},
                                  {"贰仟叁佰肆拾伍", "2345"},
                                  {"3万5", "30005"},
                                  {"12万", "120000"},
                                  {"幺二三", "123"},
                                  {"三点一四", "3.14"},
                                  {"点五", ".5"}});
}

TEST(CnNumerals, ALoneDigitTakesTheNextSmallerUnit) {
  // 三百五 is 300 + 5 * 10 and 三万五 is 30000 + 5 * 1000.
  expect_readings(whole_numeral,
                  {{"三百五", "350"}, {"三千五", "3500"}, {"三万五", "35000"}, {"三百零", "300"}});
  // With true, one digit is read, with or without a single 零 before it; two digits, 幺 and a second
  // 零 give nothing.
  expect_readings([](const std::string& text) { return cn_numeral_to_digits(text, true); },
                  {{"五", "5"}, {"零五", "05"}, {"五五", ""}, {"幺", ""}, {"零零五", ""}});
}

TEST(CnNumerals, WhatIsNoNumberIsEmptyOrUnchanged) {
  // 二一四七四八三千六百四十七 is 2147483 * 1000 + 647, the largest signed 32-bit number; one more gives an
  // empty answer. 零万 and 一百二百 come back as they were.
  expect_readings(whole_numeral, {{"", ""},
                                  {"万", ""},
                                  {"三点", ""},
                                  {"三百五五", ""},
                                  {"零万", "零万"},
                                  {"一百二百", "一百二百"},
                                  {"一亿零十", "一亿零十"},
                                  {"二一四七四八三千六百四十七", "2147483647"},
                                  {"二一四七四八三千六百四十八", ""},
                                  {"九九九九九九九九九九万", ""}});
}

TEST(CnNumerals, RunsAreReplacedWhereTheyStandAndNeverLost) {
  // A run without a reading stays in the text, since putting in its empty reading would delete it.
  // 点 parts two runs here: 三点五 becomes 3点5, though read whole such a numeral is a decimal.
  expect_readings(convert_cn_numerals,
                  {{"第三章第十节", "第3章第10节"},
                   {"A二十三B", "A23B"},
                   {"三点五", "3点5"},
                   {"千里", "千里"},
                   {"万达三店", "万达3店"},
                   {"零万和零", "零万和零"},
                   {"零万和零点", "零万和0点"},
                   {"三亿零九九九九九九九九九九万", "三亿零九九九九九九九九九九万"},
                   {"我家新疆我会", "我家新疆我会"},
                   {"我会一点", "我会1点"}});
}

// Alone, a numeral character is a number only inside a numeral (next to 佰, 点 or the 分之 of a
// fraction, after 第, before 几), before a measure word, or as the whole text.
TEST(CnNumerals, ALoneCharacterIsANumberOnlyWhereOneStands) {
  // The neighbours decide: 十分 stays but 十分钟 becomes 10分钟, and 之一 stays but 四分之三 becomes 4分之3.
  expect_readings(
      convert_cn_numerals,
      {{"大陆", "大陆"},     {"奥斯陆", "奥斯陆"},   {"红十字", "红十字"}, {"十字路口", "十字路口"},
       {"统一", "统一"},     {"队伍", "队伍"},       {"收拾", "收拾"},     {"十分", "十分"},
       {"零件", "零件"},     {"陆佰元", "6佰元"},    {"零点", "0点"},      {"第一", "第1"},
       {"十个", "10个"},     {"两个人", "2个人"},    {"伍元", "5元"},      {"十分钟", "10分钟"},
       {"五公里", "5公里"},  {"市二中", "市2中"},    {"红二十三", "红23"}, {"十", "10"},
       {"陆", "6"},          {"3十", "3十"},         {"三亩", "3亩"},      {"十几个", "10几个"},
       {"十余年", "10余年"}, {"四分之三", "4分之3"}, {"之一", "之一"}});
}

// Formal and plain characters side by side are two runs: the formal one ends a word.
TEST(CnNumerals, ARunKeepsToOneStyle) {
  // Read as one run, the 陆十 of 大陆十个 would be a number and spoil 大陆. 万 goes with either style, as
  // 壹万伍仟 and 三万 show.
  expect_readings(convert_cn_numerals, {{"大陆十个", "大陆10个"},
                                        {"奥斯陆三日游", "奥斯陆3日游"},
                                        {"壹万伍仟", "15000"},
                                        {"三万", "30000"},
                                        {"三陆", "三陆"}});
}

TEST(CnNumerals, ShortWays) {
  expect_readings(cn_digits_to_digits, {{"一二三", "123"}, {"壹两7", "127"}, {"一十", ""}});
  // This reader takes the number at the start and ignores what follows it, as in 三个.
  expect_readings(cn_tens_to_digits, {{"二十三", "23"},
                                      {"十三", "13"},
                                      {"二十", "20"},
                                      {"十", "10"},
                                      {"两", "2"},
                                      {"三个", "3"},
                                      {"个", ""}});
  // Only the first character of 点心 is looked up. 幺 has no index, although cn_numeral_to_digits
  // reads it in 幺二三.
  EXPECT_EQ(cn_numeral_index(gbk("点心")), 38);
  EXPECT_EQ(cn_numeral_index(gbk("幺")), -1);
}

TEST(NumConverter, KnowsOneSpellingOfEachNumberUpToAHundred) {
  const numconverter converter;
  for (int number = 0; number <= 100; ++number) {
    const std::string digits = std::to_string(number);
    const char* numeral = converter.to_numeral(digits);
    // ASSERT stops the test here, because the lines below would read through a null pointer.
    ASSERT_NE(numeral, nullptr) << number;
    // Reads the numeral with the other converter too, so the two must agree on every number from 0
    // to 100.
    EXPECT_EQ(whole_numeral(numeral), digits);
    EXPECT_STREQ(converter.to_digits(numeral), digits.c_str());
  }
  EXPECT_EQ(utf8(converter.to_numeral("15")), "十五");
  // Other spellings give null, even 两, which cn_tens_to_digits reads as 2; so do digits with a
  // leading zero.
  for (const char* numeral : {"一十", "两", ""}) EXPECT_FALSE(converter.to_digits(gbk(numeral)));
  for (const char* digits : {"101", "07", ""}) EXPECT_FALSE(converter.to_numeral(digits));
}

}  // namespace
}  // namespace pres
