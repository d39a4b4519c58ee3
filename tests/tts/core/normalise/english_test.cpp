// English numbers through the rule sets, and the pattern handlers that the run loop does not use.
#include <gtest/gtest.h>

#include "tests/tts/core/normalise/normaliser_rig.h"
#include "tts/core/normalise/english_patterns/patterns.h"

namespace tts {
namespace {

struct reading_case {
  std::string_view text, words;
};

// The base constructor ends by setting the language to 0, so both constructors here set English
// after it. Any rig that must stay in one language has to keep that order.
class english_rig : public normaliser_rig {
 public:
  english_rig() { set(tts_param_language, english_language); }
  // Replaces the whole English set by one rule of score 1, so no default rule can compete with the
  // one under test. Tokens it does not fit are passed over in silence.
  explicit english_rig(const std::string& rule)
      : normaliser_rig(pack_writer::default_chinese_rules(),
                       pack_writer::compile_rule_set("set english\n1 " + rule)) {
    set(tts_param_language, english_language);
  }
};

// Takes a temporary rig and uses it for all cases, so a reading must not depend on the text before
// it. A run that fails shows up as a mismatch, because words() then returns a text that starts
// with "failed".
void expect_readings(english_rig&& rig, std::initializer_list<reading_case> cases) {
  for (const auto& c : cases) EXPECT_EQ(rig.words(c.text), c.words) << c.text;
}

TEST(EnglishNumbers, Cardinals) {
  // The 0 behind the action is the index of the tested token that it reads. Billion is the largest
  // unit, so 1000000000000 becomes one thousand of them, and the last zero of 0.50 is kept.
  expect_readings(english_rig("[number] -> integer 0"),
                  {{"0", "zero"},
                   {"007", "seven"},
                   {"13", "thirteen"},
                   {"105", "one hundred and five"},
                   {"1005", "one thousand and five"},
                   {"21040", "twenty one thousand and forty"},
                   {"2005100", "two million five thousand one hundred"},
                   {"1000000000000", "one thousand billion"},
                   {"0.50", "zero point five zero"}});
}

TEST(EnglishNumbers, OrdinalsChangeTheLastWordOnly) {
  expect_readings(english_rig("[digits] -> ordinal 0"), {{"0", "zeroth"},
                                                         {"21", "twenty first"},
                                                         {"40", "fortieth"},
                                                         {"112", "one hundred and twelfth"},
                                                         {"3000", "three thousandth"}});
}

TEST(EnglishNumbers, YearsMonthsAndSpelling) {
  // The rule tests one token, yet "1900s" comes out with its plural. For 1.5 the rule fits as
  // well, but the year action has no reading and sends nothing.
  expect_readings(english_rig("[any] -> year 0"), {{"1998", "nineteen ninety eight"},
                                                   {"1800", "eighteen hundred"},
                                                   {"1907", "nineteen O seven"},
                                                   {"2008", "two thousand and eight"},
                                                   {"1900s", "nineteen hundreds"},
                                                   {"1.5", ""}});
  // Numbers outside 1 to 12 give an empty reading and not a failed run.
  expect_readings(english_rig("[any] -> month 0"), {{"12", "December"}, {"13", ""}, {"0", ""}});
  // Both actions work on the same token, in the order in which the rule lists them: first the full
  // name, then the letters.
  expect_readings(english_rig("[month] -> replacement, spell 0"), {{"Jan", "JANUARY J a n"}});
}

TEST(EnglishNumbers, DigitsOpenAGroupOnlyWhereThreeRemain) {
  english_rig rig("[digits] -> telephone 0");
  // A group opens with a latin_text piece. The fourth digit is one, with 4560 still to be read;
  // the seventh, three places further on, stays latin because nothing follows it.
  EXPECT_EQ(
      rig.pieces("1234560"),
      "latin(one) latin(two) latin(three) latin_text(four) latin(five) latin(six) latin(zero)");
  rig.set(tts_param_english_zero, 1);
  EXPECT_EQ(rig.words("305"), "three O five");
}

// Without a parameter the rule decides: telephone reads the first 12 digit by digit and integer
// reads 12.5 as a value. A strategy of 1 or 2 forces one of these ways on both tokens, and a text
// range of 1 or 2 wins over a strategy that says the opposite.
TEST(EnglishNumbers, TheTextRangeOverrulesTheStrategyAndBothTheRule) {
  const struct {
    uint64_t range, strategy;
    std::string_view words;
  } cases[] = {{0, 0, "one two twelve point five"},
               {0, 1, "one two one two point five"},
               {0, 2, "twelve twelve point five"},
               {1, 2, "one two one two point five"},
               {2, 1, "twelve twelve point five"}};
  english_rig rig("[digits] [symbol] [number] -> telephone 0, integer 2");
  for (const auto& c : cases) {
    // The rig is shared, so both parameters are set for every case, zeros included; otherwise a
    // value from the case before would still count.
    rig.set(tts_param_text_range, c.range);
    rig.set(tts_param_digit_strategy, c.strategy);
    EXPECT_EQ(rig.words("12 12.5"), c.words) << c.range << " " << c.strategy;
  }
}

TEST(DefaultRules, ReadEnglishNumbers) {
  expect_readings(english_rig(), {{"1998", "nineteen ninety eight"},
                                  {"3456", "three thousand four hundred and fifty six"},
                                  {"22nd", "twenty second"},
                                  {"1980's", "nineteen eighties"},
                                  {"'90s", "nineties"},
                                  {"010", "zero one zero"},
                                  {"$1", "one dollar"},
                                  {"$2,000", "two thousand dollars"},
                                  {"Mr.Li,TV", "mister Li ， TV"}});
  // The language is left at the rig's 0 here, and the year is still read in English, so the choice
  // comes from the text. Blanks reach the stage as symbol pieces of their own.
  EXPECT_EQ(normaliser_rig().words("In 1998 we met."),
            "In 　 nineteen ninety eight 　 we 　 met ．");
}

TEST(EnglishPatterns, ReadWhatTheyMatchAndCountItsTokens) {
  // Blanks and signs count as tokens: "May 1998" is three. A count of 0 with no words means that
  // no pattern fits, as with the wrong ending of "22th". A pattern may also take less than the
  // text: "1.5-2.5" is consumed up to the dash, which leaves 2.5 for the next call.
  const struct {
    std::string_view text, words;
    size_t tokens;
  } cases[] = {
      {"Ieee", "I triple E", 1},
      {"May 1998", "May of nineteen ninety eight", 3},
      {"june of 1900", "June of nineteen hundred", 5},
      {"p. 12", "page twelve", 4},
      {"May 3-5, 1998", "May third to May fifth ， nineteen ninety eight", 8},
      {"A.D. 25-220", "Anno Domini twenty five to two hundred and twenty", 8},
      {"$", "dollar", 1},
      {"$1", "one dollar", 2},
      {"￡0.5", "zero point five pound", 2},
      {"US$1 million", "one million U S dollars", 5},
      {"$1,000", "", 0},
      {"1990's", "nineteen nineties", 3},
      {"'60s", "sixties", 3},
      {"12th", "twelfth", 2},
      {"23rd", "twenty third", 2},
      {"22th", "", 0},
      {"Jan. 2nd, 1907", "January the second ， nineteen O seven", 8},
      {"March 4, we", "March the fourth", 3},
      {"8:00 am", "eight o'clock a m", 5},
      {"8:15:30 - 9:00", "from eight fifteen thirty to nine o'clock", 11},
      {"U.S.A.", "U S A", 6},
      {"J. Smith", "J", 2},
      {"Co., Ltd.", "corporation limited", 6},
      {"CO. Inc", "company", 2},
      {"No. 7", "number seven", 4},
      {"Prof.", "Professor", 2},
      {"Int'l", "international", 1},
      {"N/A", "Not Available", 3},
      {"sq m", "square meter", 3},
      {"-5", "minus", 1},
      {"1.5-2.5", "one point five to", 2},
      {"1914-1918", "nineteen fourteen to nineteen eighteen", 3},
      {"1998-12", "nineteen ninety eight December", 3},
      {"3-3", "three all", 3},
      {"0-0", "nil all", 3},
      {"2-0", "two to nil", 3},
      {"2-1=1", "", 0},
      {"1kg", "one kilogram", 2},
      {"0.5KG", "zero point five kilogram", 2},
      {"5m2", "five square meters", 3},
      {"1,000,200.5ft", "one million two hundred point five feet", 6},
      {"2,000", "two thousand", 3},
      {"http://", "h t t p ：", 2},
      {"www.", "triple w", 1},
      {"bbs.", "b b s", 1},
      {"shop.", "shop", 1},
      {".cn", "dot c n", 2},
      {".shop", "", 0},
      {"In 1999", "In nineteen ninety nine", 3},
      {"the 1990s", "", 0},
      {"hǎo", "", 1},
  };
  english_rig rig;
  for (const auto& c : cases) {
    rig.scan(c.text);
    // The handler has to run before take_words, which empties the recorder. Since scan does not
    // clear it, leaving out take_words would carry the pieces into the next case.
    EXPECT_EQ(entn_normalise(rig.context(), rig.normaliser()), c.tokens) << c.text;
    EXPECT_EQ(rig.take_words(), c.words) << c.text;
  }
}

}  // namespace
}  // namespace tts
