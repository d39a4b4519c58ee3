// The rule interpreter and the run loop, with compiled rules and with hand-written bytes.
#include <gmock/gmock.h>

#include <random>

#include "tests/tts/core/normalise/normaliser_rig.h"

namespace tts {
namespace {

using namespace std::string_literals;
using pack_writer::compile_rule_set;

// Builds a new rig for every call, so no state or parameter passes from one case to another. The
// language is fixed to Chinese, which keeps the default English set out of play even for Latin
// text.
std::string chinese_pieces(const std::string& rules, std::string_view text) {
  normaliser_rig rig(compile_rule_set("set chinese\n" + rules));
  rig.set(tts_param_language, chinese_language);
  return rig.pieces(text);
}

// One root that fits every token, and its program.
std::string set_running(const std::string& program) {
  // The header takes 5 bytes and the node 6, so the program starts at 11, the \x0B in the node,
  // with its length in front. That length is one byte, so a program can have 255 bytes at most.
  // The s suffix keeps the zero bytes, at which a plain literal would end.
  return "\x02\0\0\0\x01\x10\x02\0\x01\x0B\0"s + static_cast<char>(program.size()) + program;
}

TEST(Rules, TestsLookAtTheRightPartOfAToken) {
  // Lengths are in GBK bytes, so 字 has 2 and passes "length < 3". A token shorter than the pattern
  // fails even a negated start test, as "a" does. The upper test finds its letter in 32 bytes but
  // not in 33. 65537 is 65536 + 1 and passes for 1, so values are compared in 16 bits.
  const struct {
    std::string test;
    std::string_view passes, fails;
  } cases[] = {
      {"digits", "12", "1.2"},
      {"number", "1.2", "a"},
      {"month", "sEp", "sept"},
      {"unit", "Km", "H"},
      {R"(text = "ab")", "ab", "abc"},
      {R"(text != "ab")", "abc", "ab"},
      {R"(text in "年月日")", "月日", "年日"},
      {R"(text has "b")", "abc", "ac"},
      {R"(text has "荷")", "荷", "昂砂"},  // B0 BA | C9 B0 holds BA C9 across two characters
      {R"(text has_any "x" "cd")", "acd", "ac"},
      {R"(text has_none "x" "cd")", "ac", "acd"},
      {R"(start != "ab")", "acx", "a"},
      {R"(upper = "AB")", "aB", "abc"},
      {R"(upper has "A")", "abcdefghijklmnopqrstuvwxyzabcdef", "abcdefghijklmnopqrstuvwxyzabcdefg"},
      {R"(first 3 has "ab")", "xaby", "ab"},
      {R"(first 3 has_any "ab")", "ab", "xyab"},
      {R"(last 2 = "ab")", "xab", "abx"},
      {R"(last 3 = "ab")", "ab", "xab"},
      {"length < 3", "字", "abc"},
      {"length > 2", "abc", "ab"},
      {"value = 1", "65537", "2"},
      {"value != 0", "7", "a"},
  };
  for (const auto& c : cases) {
    // A token that no rule fits is skipped without a piece and without an error, which is why a
    // failed test shows as an empty string.
    const std::string rules = "1 [" + c.test + R"(] -> word "yes")";
    EXPECT_EQ(chinese_pieces(rules, c.passes), "latin(yes)") << c.test;
    EXPECT_EQ(chinese_pieces(rules, c.fails), "") << c.test;
  }
}

TEST(Rules, TheBestRuleRunsAndConsumesUpToItsLastTest) {
  // The higher score wins, and among equals the rule that stands first. Everything up to the last
  // test is consumed, whether an action reads it or not: with [letters] [] [letters] on a1b2 only
  // b is sent, the 1 is gone, and reading goes on at 2. Tests may reach past the end of the text,
  // as the one for a state at the fifth token does.
  const struct {
    std::string rules;
    std::string_view text, pieces;
  } cases[] = {
      {"5 [any] -> latin 0\n5 [letters] -> chinese 0", "a", "latin(a)"},
      {"5 [any] -> latin 0\n6 [letters] -> chinese 0", "a", "chinese(a)"},
      {"5 [any] [digits] -> latin 0\n5 [letters] [any] -> code 0\n5 [any] [number] -> chinese 0",
       "a1.5", "code(a)"},
      {"1 [any] -> latin 0\n2 [letters] [] [letters] -> latin 2", "a1b2", "latin(b) latin(2)"},
      {"1 [digits] -> digits 0", "a1b2", "digit_string(1) digit_string(2)"},
      {"1 [letters] -> state 5\n1 [digits] -> code 0\n2 [state = 5] -> telephone 0", "a1,2",
       "digits(1) code(2)"},
      {"1 [any] [] [] [] [state = 0] -> latin 0", "a1", "latin(a)"},
      {"1 [month] -> replacement", "Jan", "chinese(一月)"},
      {"1 [digits] [unit] -> integer 0, replacement", "5km", "number(5) chinese(公里)"},
      {"1 [any] -> replacement", "a", ""},
      {"1 [chinese] -> tail 0 2, mark \"。\"", "第一名", "chinese(一名) symbol(。)"},
      {"1 [symbol] -> text \"第\"", "#1#a", "chinese(第)"},
      {"1 [digits] [symbol] [digits] -> joined 0 2\n1 [letters] -> latin 0", "12,345ab",
       "number(12345) latin(ab)"},
  };
  for (const auto& c : cases) EXPECT_EQ(chinese_pieces(c.rules, c.text), c.pieces) << c.rules;
}

// The first run sets state 1 and sends nothing. Were the state kept, the second run would meet the
// rule of score 2 and send code(1).
TEST(Rules, AStateDoesNotOutliveItsRun) {
  normaliser_rig rig(compile_rule_set("set chinese\n1 [any] -> state 1\n2 [state = 1] -> code 0"));
  EXPECT_EQ(rig.pieces("1"), "");
  EXPECT_EQ(rig.pieces("1"), "");
}

TEST(Rules, HandWrittenBytesAreWhatTheCompilerWritesAndTheEngineReads) {
  // Offsets are two bytes, low byte first, counted from the start of the set. 5 bytes of header
  // and 6 of the first node put the child at 11; its 8 bytes put the pattern at 19, and the
  // pattern's 2 put the program at 21.
  const std::string bytes =
      "\x02\0\0\0\x01"              // version, one root
      "\x11\x08\0\x01\x0B\0"        // token 0 is digits; one child, at 11
      "\x28\x36\0\x13\0\x07\x15\0"  // token 1 equals the pattern at 19; score 7, program at 21
      "\x01x"                       // the pattern
      "\x04\x60\x32ok"s;            // integer 0, word "ok"
  EXPECT_EQ(compile_rule_set("set chinese\n7 [digits] [text = \"x\"] -> integer 0, word \"ok\""),
            bytes);
  // The same bytes go through the engine: 3x fits both nodes, while 4y fits the first only and
  // therefore sends nothing.
  EXPECT_EQ(normaliser_rig(bytes).pieces("3x4y"), "number(3) latin(ok)");
}

TEST(Rules, ASetThatMakesNoSenseFailsTheRunAndNotTheInstance) {
  // The first eight are sound trees with a bad program, so the failure comes when the program
  // runs. The last one has its node at byte 5 and names 5 as its child, so the walk down the tree
  // itself must be bounded.
  const std::string sets[] = {
      set_running("\xE0"),                    // no such opcode
      set_running("\x22"),                    // token 2 of a word and the end
      set_running("\x35xy"),                  // a literal of five bytes
      set_running("\x90"),                    // a symbol of no bytes
      set_running("\xB0\x04"),                // the tail of a three-byte token from byte 4
      set_running("\xB0"),                    // no tail offset
      set_running("\x72\0\0"s),               // twice the window's text
      set_running("\x71\x09"),                // joins token 9
      "\x02\0\0\0\x01\x10\x08\0\x01\x05\0"s,  // a node that is its own child
  };
  for (const std::string& set : sets) {
    normaliser_rig rig(set);
    rig.set(tts_param_language, chinese_language);
    EXPECT_EQ(rig.pieces("abc"), "failed: 0x8009") << testing::PrintToString(set);
    // The run loop drops three equal symbols before any rule sees them, so even this set can
    // finish the run. An empty string, and not "failed", shows that the instance still works after
    // the error.
    EXPECT_EQ(rig.pieces("---"), "");
  }
}

// Every level has two nodes, and each of them names both nodes of the next level as children. 40
// levels need only 480 bytes but hold 2^40 paths, so an engine that limited the depth alone would
// practically never return.
TEST(Rules, NodesThatAreSharedWithoutEndFailInsteadOfHanging) {
  std::string set = "\x02\0\0\0\x02"s;
  for (int level = 1; level <= 40; ++level) {
    for (int sibling = 0; sibling < 2; ++sibling) {
      set += "\x10\x08\0\x02"s;
      // A node is 6 bytes and a level 12, so level n + 1 starts at 5 + 12 * n. The last level
      // points to 485, where the six zero bytes appended below stand.
      little_endian::append<uint16_t>(set, 5 + 12 * level);
    }
  }
  set.append(6, '\0');
  EXPECT_EQ(normaliser_rig(set).pieces("1"), "failed: 0x8009");
}

TEST(Rules, DamagedSetsNeverCrash) {
  const std::string chinese = pack_writer::default_chinese_rules();
  const std::string english = pack_writer::default_english_rules();
  std::mt19937 random(5);
  // Takes the set by value, so each round starts from the intact rules and damage does not add up.
  // The first four bytes, the version, are spared; a changed version would say nothing about the
  // rules behind it. The seed is fixed, so a failing round can be repeated.
  const auto damaged = [&](std::string set) {
    for (int i = 0; i < 12; ++i) set[4 + random() % (set.size() - 4)] = static_cast<char>(random());
    return set;
  };
  for (int round = 0; round < 150; ++round) {
    normaliser_rig rig(damaged(chinese), damaged(english));
    for (const char* text :
         {"第2个1,234元8:05 5km 3.5%", "Mr. Li paid $1,200 in the '90s, 21st."}) {
      // Damaged rules may read the text in any way, so only the status is checked: success or the
      // general failure, and no other code.
      EXPECT_THAT(rig.run(text), testing::AnyOf(TTS_OK, TTS_ERR_FAILED));
    }
  }
}

TEST(RunLoop, DropsRunsOfThreeOrMoreEqualSymbols) {
  normaliser_rig rig;
  // Two equal signs are kept as two pieces; the runs of three and seven vanish whole, without
  // leaving one sign behind.
  EXPECT_EQ(rig.words("甲--乙---丙-------丁"), "甲 － － 乙 丙 丁");
}

TEST(RunLoop, ALongTextLosesAndRepeatsNothing) {
  std::mt19937 random(3);
  const std::string_view parts[] = {"字",   "汉语文本", "7",  "20", "a",
                                    "word", "。",       "，", "；", "！"};
  // Both sets pass every token on unchanged, so it does not matter which language a token is
  // given.
  normaliser_rig rig(compile_rule_set("set chinese\n1 [any] -> chinese 0"),
                     compile_rule_set("set english\n1 [any] -> chinese 0"));
  for (int round = 0; round < 40; ++round) {
    std::string text;
    for (size_t count = random() % 300, last = 0; count > 0; --count) {
      // Steps by 1 to 9 among ten parts, so no part follows itself. Two equal symbols in a row
      // could otherwise grow to three and be dropped by the run loop.
      last = (last + 1 + random() % (std::size(parts) - 1)) % std::size(parts);
      // The first six parts are characters, digits and letters, which may repeat; the symbols
      // behind them may not. 150 times 汉语文本 makes 1200 bytes of GBK in one stretch.
      const size_t repeats = last < 6 && random() % 40 == 0 ? 150 : 1;
      for (size_t i = 0; i < repeats; ++i) text += parts[last];
    }
    std::string heard = rig.words(text);
    // The blanks come from words(), which puts one between pieces. No part contains a blank, so
    // nothing of the text is lost here.
    std::erase(heard, ' ');
    ASSERT_EQ(heard, text);
  }
}

TEST(RunLoop, EndsWhenAStageStopsTheRun) {
  normaliser_rig rig;
  rig.stop_after_pieces(2);
  // The line has no "failed" in it, so a run that a stage stops still returns TTS_OK.
  EXPECT_EQ(rig.words("甲a乙b丙"), "甲 a");
}

TEST(RunLoop, FollowsTheUserModeToItsRuleSet) {
  normaliser_rig rig(compile_rule_set("set chinese\n1 [any] -> latin 0"),
                     pack_writer::default_english_rules(),
                     compile_rule_set("set chinese\n1 [any] -> code 0"));
  rig.set(tts_param_user_mode, 1);
  EXPECT_EQ(rig.pieces("7"), "code(7)");
  // The pack has sets for modes 0 and 1 only. Mode 3 falls back to the set of mode 0, which is the
  // one that sends latin.
  rig.set(tts_param_user_mode, 3);
  EXPECT_EQ(rig.pieces("7"), "latin(7)");
}

TEST(RunLoop, TellsTheRouterWhereSignsMeanSomething) {
  normaliser_rig rig;
  // Each sign stands twice: ~ between digits becomes 至 and ′ behind a digit becomes 分, while
  // behind 好 and at the end both stay plain signs.
  EXPECT_EQ(rig.words("3~5′好′~"), "3 至 5 分 好 ′ ～");
}

TEST(RuleCompiler, NamesTheLineOfAMistake) {
  // A token index may not go beyond the tests of its rule: with one test, only 0 is allowed. The
  // low four bits of a word's opcode hold its length, as in \x32 for "ok", so 15 letters are the
  // most and the 16 here are refused.
  const struct {
    std::string rule;
    std::string_view complaint;
  } cases[] = {
      {"0 [any] -> nothing", "never wins"},
      {"1 [] -> nothing", "no test"},
      {"1 [digit] -> nothing", "expected a test"},
      {"1 [any", "expected a test at the end"},
      {"1 [length has 2] -> nothing", "between numbers"},
      {"1 [text = \"😀\"] -> nothing", "that GBK has"},
      {"1 [any] -> latin 1", "a number up to 0"},
      {"1 [any] -> year 0", "no such action"},
      {"1 [any] -> text \"a\"", "two-byte"},
      {"1 [any] -> word \"sixteenlettersxx\"", "too long"},
      {"1 [any] -> latin 0 latin 0", "end of the line"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { compile_rule_set("set chinese  # a comment\n\n" + c.rule); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(testing::StartsWith("line 3: "), testing::HasSubstr(c.complaint))));
  }
}

TEST(DefaultRules, ReadDigitsInNamesAsAPersonWould) {
  // Context decides between a value and single digits: 13 before 台 is a number, 301 before 室 is
  // digits. Length and form matter as well, as 12000 and 13800000000 show. A 2 before 个 becomes
  // the text 两, but not after 第. For a percentage, 百分之 is sent ahead of the number.
  const struct {
    std::string_view text, pieces;
  } cases[] = {
      {"", ""},
      {"张三，Tom", "chinese(张三) symbol(，) latin(Tom)"},
      {"李四13812345678", "chinese(李四) digits(13812345678)"},
      {"CCTV5", "latin(CCTV) number(5)"},
      {"中央13台", "chinese(中央) number(13) chinese(台)"},
      {"中央2台", "chinese(中央) number(2) chinese(台)"},
      {"FM97.4", "latin(FM) number(97.4)"},
      {"301室", "digits(301) chinese(室)"},
      {"007", "digits(007)"},
      {"01号", "digit_string(01) chinese(号)"},
      {"王五2008", "chinese(王五) digit_string(2008)"},
      {"2000年", "digit_string(2000) chinese(年)"},
      {"12000", "number(12000)"},
      {"13800000000", "digits(13800000000)"},
      {"365天", "number(365) chinese(天)"},
      {"第101中学", "chinese(第) number(101) chinese(中学)"},
      {"2个", "chinese(两) chinese(个)"},
      {"第2个", "chinese(第) number(2) chinese(个)"},
      {"1,234,567", "number(1234567)"},
      {"3.5%", "chinese(百分之) number(3.5)"},
      {"8:05", "number(8) chinese(点零) number(05) chinese(分)"},
      {"5kg", "number(5) chinese(千克)"},
      {"5G", "number(5) latin(G)"},
  };
  normaliser_rig rig;
  for (const auto& c : cases) EXPECT_EQ(rig.pieces(c.text), c.pieces);
}

}  // namespace
}  // namespace tts
