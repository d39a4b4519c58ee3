/*
 * Checks the text helpers behind configuration and list files: reading numbers, splitting,
 * trimming and replacing, GBK handling, and the rules for list entries. Most tests run a table of
 * inputs and print the failing one. Many inputs pair a GBK lead byte with an ASCII character,
 * since some functions work on bytes and others on whole characters, and the tests fix which does
 * which. The list tests feed the same text from memory and from a file and expect equal results.
 */
#include <gmock/gmock.h>

#include <cstdint>

#include "gbk_literal.h"
#include "support/text/ascii.h"
#include "support/text/gbk.h"
#include "support/text/list_text.h"
#include "support/text/strings.h"
#include "tests/scratch_directory.h"

namespace support {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using texts = std::vector<std::string>;

TEST(Text, ReadsIntegersAlikeOnEveryTarget) {
  // Reading skips blanks, takes one sign and stops at the first character that is no digit; too
  // large a number gives the nearest limit. With the automatic base, 0109 is octal: 010 is 8, and
  // the 9 ends it. In decimal, 0X1f ends after the zero.
  const struct {
    std::string_view text;
    int32_t decimal, automatic;
  } cases[] = {{" \t+12ab", 12, 12},
               {"ab", 0, 0},
               {"-0X1f", 0, -31},
               {"0xg", 0, 0},
               {"0109", 109, 8},
               {"+-1", 0, 0},
               {"2147483648", INT32_MAX, INT32_MAX},
               {"-99999999999999999999999", INT32_MIN, INT32_MIN}};
  for (const auto& c : cases) {
    EXPECT_EQ(parse_int(c.text), c.decimal) << c.text;
    EXPECT_EQ(parse_int(c.text, number_base::automatic), c.automatic) << c.text;
  }
}

TEST(Text, ReadsUnsignedWordsAsStrtoulDoesAt32Bits) {
  // A minus sign wraps at 32 bits: -4294967295 becomes 4294967296 - 4294967295 = 1. A number that
  // does not fit gives the highest value, whatever its sign.
  const struct {
    std::string_view text;
    uint32_t decimal, automatic;
  } cases[] = {{"4294967295", 0xFFFFFFFF, 0xFFFFFFFF},
               {"3000000000", 3'000'000'000, 3'000'000'000},
               {" 0xFFFFFFFF", 0, 0xFFFFFFFF},
               {"0x80000000", 0, 0x80000000},
               {"4294967296", 0xFFFFFFFF, 0xFFFFFFFF},
               {"-1", 0xFFFFFFFF, 0xFFFFFFFF},
               {"-0x10", 0, 0xFFFFFFF0},
               {"-99999999999", 0xFFFFFFFF, 0xFFFFFFFF},
               {"-4294967295", 1, 1},
               {"+017x", 17, 15},
               {"none", 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(parse_unsigned(c.text), c.decimal) << c.text;
    EXPECT_EQ(parse_unsigned(c.text, number_base::automatic), c.automatic) << c.text;
  }
}

TEST(Text, SplitsTokens) {
  constexpr split_options quoted = {.quotes = true};
  constexpr split_options unquoted = {.quotes = true, .strip_quotes = true};
  // A delimiter at the end yields one more empty token unless empty ones are skipped. With gbk
  // set, 81 and the '|' after it form one character and do not split, and the wide blank A1 A1 is
  // trimmed. The length limit applies before trimming: " bcde" is cut to " bc" and gives "bc".
  const struct {
    std::string_view text, delimiters;
    split_options options;
    texts tokens;
  } cases[] = {{"", "=", {}, {}},
               {"a == b\t=", "=", {}, {"a", "", "b", ""}},
               {"a = ;b", "=;", {.trim = false}, {"a ", " ", "b"}},
               {"a = ;b", "=;", {.trim = false, .skip_empty = true}, {"a", "b"}},
               {"a\xA1"
                "b;\xA1",
                "\xA1;",
                {},
                {"a", "b", "", ""}},
               {"x='a=\"b'=\"c=d", "=", quoted, {"x", "'a=\"b'", "\"c=d"}},
               {"'a=b'='c'de='", "=", unquoted, {"a=b", "c'd", ""}},
               {"'a'b", "'", quoted, {"'a", "b"}},
               {"\x81|a|b", "|", {}, {"\x81", "a", "b"}},
               {"\x81|a|\xA1\xA1\xB0\xA1\xA1\xA1", "|", {.gbk = true}, {"\x81|a", "\xB0\xA1"}},
               {" bcde,f", ",", {.max_token = 3}, {"bc", "f"}}};
  for (const auto& c : cases) {
    texts tokens;
    split_tokens(c.text, tokens, c.delimiters, c.options);
    EXPECT_EQ(tokens, c.tokens) << c.text;
  }
  // Tokens are appended to what the vector holds, and 2047 bytes is the limit when none is given.
  texts tokens = {"kept"};
  split_tokens(std::string(3000, 'a'), tokens, ",");
  EXPECT_THAT(tokens, ElementsAre("kept", std::string(2047, 'a')));
}

TEST(Text, TakesTokensOneByOneAsSplittingGivesThem) {
  const std::string long_token = " " + std::string(3000, 'a') + "b";
  const std::string_view cases[] = {"", "|", " a || b\t|", "\x81|a|", long_token};
  // The same limit and skip_empty are set on the splitting side, as the one-by-one form passes
  // over empty tokens by itself.
  for (const std::string_view text : cases) {
    texts split;
    split_tokens(text, split, "|", {.skip_empty = true});
    texts taken;
    EXPECT_TRUE(for_each_token(text, '|', 2047, [&](std::string_view token) {
      taken.emplace_back(token);
      return true;
    }));
    EXPECT_EQ(taken, split) << text;
  }
  texts taken;
  // The token on which the callback returns false has still been delivered; only the rest is left
  // out, and the result tells that the walk was stopped.
  EXPECT_FALSE(for_each_token("a|b|c", '|', 2047, [&](std::string_view token) {
    taken.emplace_back(token);
    return token != "b";
  }));
  EXPECT_THAT(taken, ElementsAre("a", "b"));

  const struct {
    std::string_view text;
    size_t count;
  } counts[] = {{"", 0}, {"a", 0}, {"|", 1}, {"||a|", 3}, {"a|b", 1}};
  for (const auto& c : counts) EXPECT_EQ(count_byte(c.text, '|'), c.count) << c.text;
}

TEST(Text, TrimsReplacesAndRemoves) {
  std::string text = "\t ab \r";
  EXPECT_EQ(trim_chars(text), 2U);
  EXPECT_EQ(text, "ab");
  // The given character takes the place of the blank: the quotes and the tab go, the blank stays.
  EXPECT_EQ(trimmed("\"\t a\"", '"'), " a");
  EXPECT_EQ(trimmed("　 啊　"_gbk, ' ', true), "啊"_gbk);
  EXPECT_EQ(trimmed("　 "_gbk, ' ', true), "");

  EXPECT_EQ(replace_all("a;;b", ";", ""), "ab");
  // The inserted text is not searched again, or this would never end.
  EXPECT_EQ(replace_all("aba", "a", "aa"), "aabaa");
  EXPECT_EQ(replace_all(" a ", "", "x", true), "a");

  text = "a\t\x81|b|";
  remove_ascii_chars(text, "", true);
  // Works on single bytes, so the '|' goes even behind a lead byte. The call before it, with an
  // empty list, left the tab alone; the last one, with a list and the same flag, removes it.
  remove_ascii_chars(text, "|", false);
  EXPECT_EQ(text, "a\t\x81"s + "b");
  remove_ascii_chars(text, "\x81", true);
  EXPECT_EQ(text, "ab");

  // The second part of each segment is dropped and a closing ';' is added. Segments with fewer
  // than three parts vanish: "w/t" leaves nothing, while "b/v/b4/x" keeps all but its "v".
  EXPECT_EQ(strip_seg_middle("a/n/a1; w/t;;b/v/b4/x"), "a/a1;b/b4/x;");
  EXPECT_EQ(strip_seg_middle(" c/n/c1\t;;d/v/"), "c/c1;d/;");
  int number = 0;
  // The first '~' is the second half of a character and does not separate. The number is what
  // stands between the next two, and it is 10 when the text has none.
  EXPECT_EQ(split_text_number("\x81~a~12~3", number), "\x81~a");
  EXPECT_EQ(number, 12);
  EXPECT_EQ(split_text_number("a", number), "a");
  EXPECT_EQ(number, 10);
}

TEST(Gbk, TellsValidText) {
  for (const char* text : {"", "a\xB0\xA1", "\x81\x40", "\x81\x80", "\xFE\xFE"}) {
    EXPECT_TRUE(is_valid_gbk(text)) << text;
  }
  // A second byte must lie in 40 to FE and not be 7F. The four-byte form 81 30 81 30 is refused as
  // well, because 30 is below that range.
  for (const char* text : {"\x80z", "z\xFF", "a\xB0", "\xB0\xFF", "\xB0\xA1\xB0", "\x81\x31",
                           "\x81\x30\x81\x30", "\xD5\x7F", "\xFE\x3F"}) {
    EXPECT_FALSE(is_valid_gbk(text)) << text;
  }
}

TEST(Gbk, NeverTakesHalfAPairForACharacter) {
  std::string text("A丄Z"_gbk);  // 丄 is 81 41.
  // Lowering byte by byte would turn 81 41 into 81 61, another character.
  EXPECT_EQ(to_lower_ascii(text), "a丄z"_gbk);
  text = "ＡＢ１！￣埃啊"_gbk;  // 埃啊 is B0 A3 B0 A1.
  // The middle bytes A3 B0 of the last two characters are the code of a full-width zero, so a scan
  // that loses the pairing would damage both.
  EXPECT_EQ(fold_fullwidth_ascii(text), "AB1!~埃啊"_gbk);
  EXPECT_EQ(keep_ideographs("ab张三 ，あ丄狜\x7F"_gbk), "张三丄狜"_gbk);
  // 〇 and codes of no character may stand in a name; symbols and broken pairs may not.
  EXPECT_EQ(keep_ideographs("\xAA\xA1\xF8\xA0\xB0"), "\xAA\xA1\xF8\xA0");
  EXPECT_EQ(keep_ideographs("一〇八"_gbk), "一〇八"_gbk);
  EXPECT_EQ(keep_ideographs("\xA1\x40\xA2\xAB\xFE\x50\x81\x30" + std::string("①＄"_gbk)),
            "\xA1\x40\xA2\xAB\xFE\x50");

  text = "A丄\t埃啊０"_gbk;
  EXPECT_EQ(remove_listed_chars(text, "", "０"_gbk), "A丄\t埃啊"_gbk);
  // The text was already changed by the call above and has lost its last character. The 'a' in
  // front of 埃 in the list of pairs keeps that character from being found, and the tab goes along
  // with the listed 'A'.
  EXPECT_EQ(remove_listed_chars(text, "A", "a埃"_gbk), "丄埃啊"_gbk);
}

TEST(ListText, AppliesTheListRules) {
  // The longest entry allowed; the same text with one more byte is dropped, not cut.
  const std::string longest(128, 'x');
  // A '#' marks a comment only as the very first byte, so " #e" is an entry. Semicolons are
  // removed before the entry is stored, a carriage return ends it, and repeated entries are kept
  // once. A byte order mark is skipped first, so a '#' behind it still counts.
  const struct {
    std::string text;
    bool utf8;
    texts entries;
  } cases[] = {{"a;b\r\n\r\n#c\r\n  d \t\r\n #e\n;\n", false, {"ab", "d", "#e"}},
               {" " + longest + ";\n" + longest + "y", false, {longest}},
               {"a\x80\nb\xB0\n\x81\x31\n\xD5\x7F\n\x81\x40", false, {"\x81\x40"}},
               {"a\xD2;\xCC\xA8\tz\na;\xCC\xA8\tz", false, {"a\xCC\xA8z"}},
               {"y\nx\ry\n x", false, {"y", "x"}},
               {"x\n\0y"s, false, {"x"}},
               {"\xEF\xBB\xBF#a\n张三", true, {std::string("张三"_gbk)}}};
  const scratch_directory scratch;
  for (const auto& c : cases) {
    const std::string path = scratch.write("list", c.text);
    texts parsed, loaded;
    text_set parsed_set, loaded_set;
    EXPECT_EQ(parse_list_vector(c.text, c.utf8, parsed), 0);
    EXPECT_EQ(load_list_vector(path, c.utf8, loaded), 0);
    EXPECT_EQ(parse_list_set(c.text, c.utf8, parsed_set), 0);
    EXPECT_EQ(load_list_set(path, c.utf8, loaded_set), 0);
    EXPECT_EQ(parsed, c.entries);
    EXPECT_EQ(loaded, c.entries);
    EXPECT_EQ(parsed_set, text_set(c.entries.begin(), c.entries.end()));
    EXPECT_EQ(loaded_set, parsed_set);
  }
}

TEST(ListText, AddsToWhatTheOutputHolds) {
  texts entries = {"b", "a", "b"};
  // A failed call returns -1 and leaves the output as it was.
  EXPECT_EQ(parse_list_vector({}, false, entries), -1);
  EXPECT_EQ(load_list_vector("/no/such", false, entries), -1);
  EXPECT_EQ(parse_list_vector("a\nc", false, entries), 0);
  // The duplicate that was there before the call is removed too; the first of each stays in its
  // place.
  EXPECT_THAT(entries, ElementsAre("b", "a", "c"));
  EXPECT_EQ(parse_list_entries("c\n#d\nc", false, entries), 0);
  // This variant skips comments but keeps repeated entries.
  EXPECT_THAT(entries, ElementsAre("b", "a", "c", "c", "c"));
}

// The others end the text at a zero byte, as a file that C reads ends.
TEST(ListText, EntriesOfAnInputLoseOnlyTheLineOfAZeroByte) {
  texts entries;
  list_tally tally;
  // The zeros behind the 'd' only end the text and cost nothing. The lines "b\0c" and "\0" are
  // dropped, and these are the two counted as not being GBK.
  EXPECT_EQ(parse_list_entries("a\nb\0c\n\0\nd\0\0"s, false, entries, &tally), 0);
  EXPECT_THAT(entries, ElementsAre("a", "d"));
  EXPECT_EQ(tally.not_gbk, 2U);
}

}  // namespace
}  // namespace support
