/*
 * Turns written forms into phone codes and compares a readable rendering of the result. The
 * fixture loads the shipped configuration into state_, and describe() runs text_to_phones on
 * instance_ and prints item_. The instance sees later changes to state_, which the ws_format test
 * uses. One item_ serves the successive calls, so a conversion also has to clear what the one
 * before it left.
 */
#include "fuzzy_match/phone_item.h"

#include <gtest/gtest.h>

#include "fuzzy_match/instance.h"
#include "fuzzy_match/text.h"
#include "gbk_literal.h"

namespace fuzzy_match {
namespace {

class PhoneItemTest : public testing::Test {
 protected:
  PhoneItemTest() {
    FuzzyMatchHandle handle;
    // EXPECT rather than ASSERT, which cannot be used in a constructor.
    EXPECT_EQ(load_fuzzy_cfg(handle, DATA_DIRECTORY "/fuzzy_match.xml", state_), ok);
  }

  // Each character's codes in brackets, '|' after a word, and the code total.
  std::string describe(std::string_view form) {
    if (instance_.text_to_phones(form, item_) != ok) return "failed";
    std::string text;
    for (const Character& character : item_.characters) {
      text += '(';
      for (const PhoneCode code : character.syllable.codes()) {
        if (text.back() != '(') text += ' ';
        // Codes outside the phone list, such as -2 or 66, are printed as numbers, since they must
        // not index it.
        text += code >= 0 && code <= last_phone ? state_.phone_list[code] : std::to_string(code);
      }
      text += character.ends_word ? ")|" : ")";
    }
    return text + std::to_string(item_.code_total);
  }

  FuzzyMatchState state_;
  // Has to follow state_, from which it is initialized.
  FuzzyMatchInst instance_{state_};
  PhoneItem item_;
};

TEST_F(PhoneItemTest, GivesEachCharacterItsPhones) {
  // An r ending is split off, so huar1 serves two characters. Full-width letters and digits take
  // codes of their own instead of the spelling given. Missing or unknown parts become -2 and still
  // count in the total, while a syllable without a tone digit, like men, gives nothing.
  const struct {
    std::string_view form, expected;
  } cases[] = {
      {"张/zhang1;三/san1;"_gbk, "(zh ang)|(s an)|4"},
      {"花儿/huar1;"_gbk, "(h ua)(er)|3"},
      {"二日/er4ri4;"_gbk, "(er)(r i)|3"},
      {"阿绿/a1lv4;"_gbk, "(a)(l v)|3"},
      {"ＡＢ/ei1bi1;０ｚ号/;一/yi1;"_gbk, "(66)(67)|(56)(117)(-2)|(y i)|7"},
      {"嗯知不呣/n2zh1bxx4b#1;"_gbk, "(-2 -2)(zh -2)(-2 -2)(-2 -2)|8"},
      {"我们/wo3men;"_gbk, "(w o)()|2"},
      {"我/wo3men5;张/zhang1"_gbk, "(w o)|()|4"},
      {"a/a1;"_gbk, "()()()1"},
      {"张三"_gbk, "()()0"},
      {"", "0"},
      {"张;"_gbk, "failed"},
      {"张/zhang1/x;"_gbk, "failed"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(c.form), c.expected) << c.expected;
}

TEST_F(PhoneItemTest, TakesFormsOfUpTo1999Bytes) {
  const std::string head("张/"_gbk);
  // 3 + 1995 + 1 = 1999 bytes. Each digit ends a syllable of two unknown codes, hence 3990.
  EXPECT_EQ(describe(head + std::string(1995, '1') + ';'), "(-2 -2)|3990");
  EXPECT_EQ(describe(head + std::string(1996, '1') + ';'), "failed");
}

TEST_F(PhoneItemTest, RewritesTheSegmenterLayoutOnRequest) {
  state_.ws_format = true;
  EXPECT_EQ(describe("张///zhang1    花儿///huar1"_gbk), "(zh ang)|(h ua)(er)|5");
  // Four spaces separate words in this layout; with two, the result is an empty item, not a
  // failure.
  EXPECT_EQ(describe("张///zhang1  三/san1"_gbk), "0");
}

TEST(FuzzyText, TrimsByBytesOrByCharacters) {
  EXPECT_EQ(trim_text_chars(" \t 张 三 \r\n"_gbk, "\r\n "), "张 三"_gbk);
  EXPECT_EQ(trim_text_chars("\r\n"), "");
  // Trimming byte by byte would cut 丂 in half along with the '@' behind it.
  EXPECT_EQ(trim_text("　@丂@　"_gbk, '@', true), "丂"_gbk);  // Its second byte is '@'.
}

}  // namespace
}  // namespace fuzzy_match
