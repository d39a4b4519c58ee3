// The dictionary text that goes to the grammar compiler.
#include "pres_build/resources/dictionary_text.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "tests/pres_build/readable.h"

namespace pres {
namespace {

constexpr std::string_view names[] = {"a", "b"};

std::string text_of(const word_list& a, const word_list& b) {
  std::string text = "earlier";
  EXPECT_EQ(write_dictionary_text(std::vector{a, b}, names, text), 0);
  return text;
}

std::string around(const std::string& body) {
  return "#DICT 1.0 UTF-8;\n#DICT HEAD-END;\n\n" + body + "\n#ZORV_WUK_RES_END;";
}

TEST(DictionaryText, WordsAreConvertedAndCleaned) {
  EXPECT_EQ(text_of({}, {}), around(""));
  EXPECT_EQ(text_of({";;", "# $"}, {"x,;=#|$\t y", "x y", gbk("亅")}),  // 亅 ends in a '|' byte.
            around("$b=x y | x y | 亅;\n"));
}

// Codes left to the user and codes never assigned go to private code points, so a name that holds
// one is not written as a shorter name.
TEST(DictionaryText, CodesOfNoCharacterComeThrough) {
  EXPECT_EQ(text_of({gbk("李") + "\xAA\xA1", gbk("李") + "\xA2\xAB"}, {}),
            around("$a=李\uE000 | 李\uE766;\n"));
}

TEST(DictionaryText, ALineHoldsAHundredAndOneWords) {
  std::string full_line = "w";
  for (int i = 1; i < 101; ++i) full_line += " | w";
  word_list with_a_dropped_word(102, "w");
  with_a_dropped_word[7] = "=";
  EXPECT_EQ(text_of(with_a_dropped_word, word_list(102, "w")),
            around("$a=" + full_line + ";\n$b=" + full_line + ";\n$b=w;\n"));
}

// Words that share long beginnings, differ only after eight bytes, or end early, with zero bytes
// and bytes of both signs, against a plain sort.
TEST(WordLists, AreSortedByUnsignedBytesWithoutRepeats) {
  const std::string_view pieces[] = {"", "a", "\0", "\xB0\xA1", "\x7F", "\xFF", "12345678"};
  std::mt19937 random(25);
  for (int round = 0; round < 50; ++round) {
    word_list words(std::uniform_int_distribution<size_t>(0, 300)(random));
    for (std::string& word : words) {
      for (int n = std::uniform_int_distribution<int>(0, 5)(random); n > 0; --n) {
        word += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
      }
    }
    std::set<std::string> model(words.begin(), words.end());
    sort_and_drop_repeats(words);
    EXPECT_EQ(words, word_list(model.begin(), model.end()));
  }
}

TEST(DictionaryText, EachListNeedsAName) {
  std::string text = "earlier";
  EXPECT_EQ(write_dictionary_text(std::vector<word_list>(1), names, text), -1);
  EXPECT_EQ(text, "earlier");
}

}  // namespace
}  // namespace pres
