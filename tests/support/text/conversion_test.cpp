/*
 * Checks the conversions between GBK, UTF-8 and 16-bit units, the change from traditional to
 * simplified characters, and the string functions for 16-bit text. Two conversion sets are
 * compared: one test walks through every 16-bit number and counts what maps, and a table names
 * codes where the sets agree or differ. The other tests fix what happens to broken input and full
 * buffers, where the functions deliberately follow different rules. Source literals marked _gbk
 * stand for GBK bytes.
 */
#include "support/text/conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "gbk_literal.h"
#include "support/files.h"
#include "support/text/ucs2.h"
#include "tests/scratch_directory.h"

namespace support {
namespace {

using namespace std::literals;
using enum conversion_set;

// The high byte goes first, as in the text itself: 0xC4E3 becomes C4 E3.
std::string bytes_of(uint16_t code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code)};
}

// Both give 0 for a character without a mapping.
char16_t decoded(uint16_t code, conversion_set set) {
  // Room for one character and the closing zero, which is what units[0] holds when nothing was
  // mapped.
  char16_t units[2];
  gbk_to_ucs2(bytes_of(code).data(), 2, units, 2, set);
  return units[0];
}
uint16_t encoded(char16_t unit, conversion_set set) {
  char bytes[3] = {};
  ucs2_to_gbk(&unit, 1, bytes, 3, set);
  // Without the casts a byte such as 0xC4 would be negative where char is signed, and would spoil
  // the other half of the code.
  return static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]);
}

TEST(Conversion, EachSetHasItsCodesAndTheyComeBack) {
  // Code page 936 with 96 private-use codes and €, the 1894 codes left to the user and the 158
  // never assigned; the compiler's set lacks 591. A1EA has two more units.
  for (const auto& [set, expected] : {std::pair(builder, 23940), std::pair(compiler, 23349)}) {
    int codes = 0, units = 0, folded = 0;
    for (int number = 0x80; number <= 0xFFFF; ++number) {
      units += encoded(number, set) != 0;
      // One number serves as a unit and as a code. Below 0x8000 the first byte is no lead byte, so
      // there is no pair to decode.
      const char16_t unit = number >= 0x8000 ? decoded(number, set) : 0;
      if (unit == 0) continue;
      ++codes;
      folded += unit < 0x80;
      // Codes folded to ASCII cannot come back to the same number and are only counted: 10 digits
      // and 2 * 26 letters make the 62.
      if (unit >= 0x80) {
        ASSERT_EQ(encoded(unit, set), number);
      }
    }
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(units, expected + 2);
    EXPECT_EQ(folded, set == compiler ? 62 : 0);
  }
}

TEST(Conversion, TheSetsDifferWhereTheyShould) {
  const struct {
    uint16_t code;
    char16_t in_builder, in_compiler;
  } cases[] = {{0xC4E3, 0x4F60, 0x4F60},
               {0xA3B1, 0xFF11, '1'},
               {0xA3FA, 0xFF5A, 'z'},
               {0xA1EA, 0x00A3, 0xA1EA},
               {0xA4A2, 0x3042, 0},
               {0xA8BC, 0xE7C7, 0xE7C7},
               {0xA995, 0xE7F3, 0},
               {0xFEA0, 0xE864, 0},
               {0xA2E3, u'€', u'€'},
               {0xA2AB, 0xE766, 0xE766},
               {0xD7FE, 0xE814, 0xE814},
               // Left to the user: the first and last code of each area.
               {0xAAA1, 0xE000, 0xE000},
               {0xAFFE, 0xE233, 0xE233},
               {0xF8A1, 0xE234, 0xE234},
               {0xFEFE, 0xE4C5, 0xE4C5},
               {0xA140, 0xE4C6, 0xE4C6},
               {0xA7A0, 0xE765, 0xE765}};
  for (const auto& c : cases) {
    EXPECT_EQ(decoded(c.code, builder), c.in_builder) << c.code;
    EXPECT_EQ(decoded(c.code, compiler), c.in_compiler) << c.code;
  }
  // One-way mappings: A3B1 reads as '1' in this set, yet the full-width digit still encodes to
  // A3B1. Likewise A1EA reads as 00A3 in the builder's set but is also reached from FFE1.
  EXPECT_EQ(encoded(0xFF11, compiler), 0xA3B1);
  EXPECT_EQ(encoded(0xFFE1, builder), 0xA1EA);

  char bytes[8];
  // A zero unit ends the text for the builder's set and is an ordinary character for the
  // compiler's.
  EXPECT_EQ(ucs2_to_gbk(u"a\0b", 3, bytes, 8, builder), 1);
  EXPECT_EQ(ucs2_to_gbk(u"a\0b", 3, bytes, 8, compiler), 3);
}

TEST(Conversion, DropsWhatItCannotMapAndStopsWhenFull) {
  EXPECT_EQ(gbk_to_utf8("a你好·α"_gbk), "a你好·α");
  // The lead byte takes the line feed with it as a broken pair, and the lone lead byte at the end
  // goes too.
  EXPECT_EQ(gbk_to_utf8("a\x81\nb\xC4"), "ab");
  EXPECT_EQ(gbk_to_utf8("a\0b"sv), "a");
  EXPECT_EQ(utf8_to_gbk("a你한😀好"), "a你好"_gbk);
  // C0 80 decodes to a zero character, which ends the text here; in the direct conversion to units
  // below it is kept as a zero unit.
  EXPECT_EQ(utf8_to_gbk("a\xC0\x80z"), "a");
  // A byte that begins no valid sequence is taken as the character of that number, so E9 becomes
  // é.
  EXPECT_EQ(utf8_to_gbk("\xE9\xE9"), "éé"_gbk);
  // A character beyond 16 bits is not made into a surrogate pair: its four bytes become four
  // units.
  EXPECT_EQ(utf8_to_ucs2("😀\xC0\x80\xE4\xBD"), u"\xF0\x9F\x98\x80\0\xE4\xBD"sv);

  char bytes[8];
  char16_t units[8];
  // The second character would fill the last two bytes and leave none for the closing zero, so
  // only the first is written.
  EXPECT_EQ(ucs2_to_gbk(u"你好", 2, bytes, 4), 2);
  EXPECT_EQ(bytes, "你"_gbk);
  EXPECT_EQ(gbk_to_ucs2("你a好"_gbk.data(), 5, units, 3), 2);
  EXPECT_EQ(units, u"你a"sv);
  // Here the limit counts characters alone: 2 admits both, while the call above needed a third
  // place for the zero.
  EXPECT_EQ(utf8_to_ucs2("你好吗", units, 2), 2);
  EXPECT_EQ(units, u"你好"sv);
  EXPECT_EQ(utf8_char_count("aé你", 9), 3);
  EXPECT_EQ(ucs2_to_utf8(u"aé你", bytes), 6);
  EXPECT_STREQ(bytes, "aé你");
  // A lone surrogate is encoded like any other unit, in three bytes, and survives the way back.
  EXPECT_EQ(utf8_encode_char(0xD800, bytes), 3);
  EXPECT_STREQ(bytes, "\xED\xA0\x80");
  EXPECT_EQ(utf8_decode_char(bytes, units), 3);
  EXPECT_EQ(units[0], 0xD800);
  EXPECT_EQ(utf8_decode_char("", nullptr), 1);
}

TEST(Conversion, SimplifiesWithoutLosingACharacter) {
  EXPECT_EQ(trad_to_simp("丟並龜a劉德華後裏"_gbk), "丢并龟a刘德华后里"_gbk);
  // These characters have simplified forms in other words; a name or phrase like this one must
  // stay unchanged.
  EXPECT_EQ(trad_to_simp("乾隆著名"_gbk), "乾隆著名"_gbk);
  // Codes left to the user and those never assigned keep their place; a lone lead byte goes, and a
  // lead byte with a byte that no character has.
  EXPECT_EQ(trad_to_simp("a\xAA\xA1z\xC4"), "a\xAA\xA1z");
  EXPECT_EQ(trad_to_simp("\xA2\xAB\x81\x30\xFE\xFE" + std::string("劉"_gbk)),
            "\xA2\xAB\xFE\xFE" + std::string("刘"_gbk));
  // Whatever an ideograph is turned into, it remains one two-byte character and is neither dropped
  // nor doubled.
  for (char16_t unit = 0x4E00; unit <= 0x9FA5; ++unit) {
    ASSERT_EQ(trad_to_simp(bytes_of(encoded(unit, builder))).size(), 2U) << int{unit};
  }
}

TEST(Ucs2, CopiesComparesAndCuts) {
  char16_t text[512];
  // The limits of ucs2_ncpy and ucs2_ncat include the closing zero, and -1 reports a cut. The text
  // grows from "ab" to "abcd", then by "e" alone, as a limit of 2 leaves room for one character,
  // and then by "gh". The raw copy, which takes its target first, replaces the 'a' and adds no
  // zero.
  EXPECT_EQ(ucs2_ncpy(u"abcde", text, 3), -1);
  EXPECT_EQ(ucs2_ncpy(u"x", text, 0), 0);
  EXPECT_EQ(ucs2_ncat(u"x", text, 0), -1);
  EXPECT_EQ(ucs2_ncat(u"cd", text, 3), 2);
  EXPECT_EQ(ucs2_ncat(u"ef", text, 2), -1);
  EXPECT_EQ(ucs2_cat(u"gh", text), 2);
  EXPECT_EQ(ucs2_copy_raw(text, u"XY", 1), 1);
  EXPECT_EQ(text, u"Xbcdegh"sv);

  EXPECT_EQ(ucs2_cmp(u"a", u"abc"), -1);
  // Units compare as unsigned numbers, so FF00 is above 'a'.
  EXPECT_EQ(ucs2_cmp(u"\xFF00", u"a"), 1);
  EXPECT_EQ(ucs2_differs(u"a", u"b"), 1);
  EXPECT_EQ(ucs2_differs(u"ab", u"ab"), 0);
  // At most 511 characters and a zero are written, which is just what the array holds. E9 widens
  // to 00E9 without its sign.
  EXPECT_EQ(ascii_to_ucs2(std::string(600, '\xE9').data(), 600, text), 511);
  EXPECT_EQ(text, std::u16string(511, 0xE9));

  const scratch_directory scratch;
  // The temporary handle closes the file at the end of the statement, so the bytes are on disk for
  // the read below.
  EXPECT_EQ(write_utf16le_bom(file_handle(std::fopen(scratch.path("f").c_str(), "wb")).get()), 1);
  EXPECT_EQ(scratch.read("f"), "\xFF\xFE");
}

TEST(Ucs2, FindsWhatAPlainSearchFinds) {
  // A fixed seed gives the same texts in each run. With two letters only, partial matches are
  // frequent, which is where a search that skips ahead can go wrong.
  std::mt19937 random(1);
  const auto some_text = [&](size_t limit) {
    std::u16string text(random() % limit, 0);
    for (char16_t& unit : text) unit = u'a' + random() % 2;
    return text;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::u16string text = some_text(30), pattern = some_text(8);
    const size_t at = text.find(pattern);
    ASSERT_EQ(ucs2_find(text.data(), text.size(), pattern.data(), pattern.size()),
              at == text.npos ? nullptr : text.data() + at);
  }
}

TEST(Ucs2, Formats) {
  char16_t text[32];
  // The unknown %q and the lone '%' at the end print nothing, and %% gives one '%'.
  EXPECT_EQ(ucs2_format(text, 32, "%d %x %f%q%% %s%", -5, 255, 0.5, u"好"), 17);
  EXPECT_EQ(text, u"-5 ff 0.500000% 好"sv);
  EXPECT_EQ(ucs2_format(text, 8, "%d-%s", 12345, u"abc"), 7);
  EXPECT_EQ(text, u"12345-"sv);
  // Of the 3 units one is for the closing zero; the result counts the two written.
  EXPECT_EQ(ucs2_format(text, 3, "abcd"), 2);
  EXPECT_EQ(text, u"ab"sv);
}

}  // namespace
}  // namespace support
