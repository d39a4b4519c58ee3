// The phone and syllable tables, whose numbers packs depend on.
#include <gtest/gtest.h>

#include <string>

#include "gbk_literal.h"
#include "tts/chinese/lexicon/fixed_readings.h"
#include "tts/chinese/tables/kana.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/chinese/tables/phone_labels.h"
#include "tts/chinese/tables/phones.h"
#include "tts/chinese/tables/question_classes.h"
#include "tts/chinese/tables/syllables.h"

namespace tts {
namespace {

constexpr auto mandarin = cn_table_kind::mandarin;
constexpr auto cantonese = cn_table_kind::cantonese;

// Joins the names of both halves with a plus. A half that is absent has code 0 and appears as XX,
// as in "XX+an".
std::string phones_of(cn_reading reading) {
  return std::string(phn_name(reading.initial)) + "+" + std::string(phn_name(reading.final));
}

// Packs store row numbers, so a row that moved would change what existing packs say. The rows
// include the last one of each table, 1135 and 693.
TEST(Syllables, RowsKeepTheirNumbers) {
  const struct {
    std::string_view name;
    uint16_t row;
  } mandarin_rows[] = {{"a", 0},     {"lue", 185}, {"lve", 189},  {"ni", 218},
                       {"zuo", 410}, {"in", 450},  {"luai", 1135}},
    cantonese_rows[] = {{"aa", 0}, {"gwai", 200}, {"fit", 650}, {"soen", 693}};
  for (const auto& c : mandarin_rows) EXPECT_EQ(py_find(c.name), c.row) << c.name;
  for (const auto& c : cantonese_rows) EXPECT_EQ(py_yue_find(c.name), c.row) << c.name;
  // find takes a bare syllable: a tone digit or an extra letter makes it fail. The long text ends
  // in a valid syllable, which must not be enough for a match.
  for (const char* text : {"", "ni3", "zhuangg", "zzzzzzzzzzzzni"}) {
    EXPECT_EQ(py_find(text), no_syllable_row) << text;
  }
}

// Several spellings may share a reading, and then syllable_of has to give the first of their rows.
// The scan finds that row the slow way and always ends, at the latest when it reaches the row
// itself. Both sides use tone 1, so the tone cannot make two readings differ.
TEST(Syllables, TheIndexesAgreeWithAScanOfTheRows) {
  const auto check = [](uint16_t count, auto name, auto find, auto decode, auto syllable_of) {
    for (uint16_t row = 0; row < count; ++row) {
      EXPECT_EQ(find(name(row)), row);
      const cn_reading reading = decode(py_code(row, 1));
      uint16_t first = 0;
      while (decode(py_code(first, 1)) != reading) ++first;
      EXPECT_EQ(syllable_of(reading.initial, reading.final), first) << name(row);
    }
    // One past the last row has an empty name, and a reading without phones belongs to no row.
    EXPECT_EQ(name(count), "");
    EXPECT_EQ(syllable_of(0, 0), no_syllable_row);
  };
  check(1136, py_name, py_find, py_decode, py_syllable_of);
  check(694, py_yue_name, py_yue_find, py_yue_decode, py_yue_syllable_of);
}

// The tone in a reading is offset by table: Mandarin adds 4, so tone 1 is 5 and tone 4 is 8, and
// Cantonese adds 13, so tone 5 is 18. Mandarin without a digit counts as tone 5, giving 9, and a 0
// gives none. Cantonese without a digit gives no reading at all.
TEST(Syllables, SpellingsAreCutIntoPhones) {
  const struct {
    cn_table_kind kind;
    std::string_view text, phones;
    int tone;
  } cases[] = {{mandarin, "zhong1", "zh+ong", 5},   {mandarin, "an4", "XX+an", 8},
               {mandarin, "shi", "sh+iii", 9},      {mandarin, "yuan2", "XX+van", 6},
               {mandarin, "fn9", "XX+fn", 13},      {mandarin, "zhiii0", "zh+iii", 0},
               {cantonese, "ngo5", "ng+o", 18},     {cantonese, "gwong2", "g+uong", 15},
               {cantonese, "jyut6", "XX+iyut", 19}, {cantonese, "ngo", "XX+XX", 0}};
  for (const auto& c : cases) {
    const cn_reading reading = py_decode_as(c.kind, py_parse(c.kind, c.text));
    EXPECT_EQ(phones_of(reading), c.phones) << c.text;
    EXPECT_EQ(reading.tone, c.tone) << c.text;
  }
  EXPECT_EQ(py_decode(py_parse(mandarin, "zhong1")), (cn_reading{7, 51, 5}));
}

// Mandarin gives an empty reading for code 0 and for a row past the end. A tone out of range costs
// just the tone: row 0 keeps its final, 22. Cantonese past the end still returns a final, 128, so
// its result cannot be tested for emptiness in the same way.
TEST(Syllables, BadCodesGiveNoReadingOrNoTone) {
  EXPECT_EQ(py_decode(0), cn_reading{});
  EXPECT_EQ(py_decode(py_code(1136, 1)), cn_reading{});
  EXPECT_EQ(py_decode(py_code(0, 10)), (cn_reading{0, 22, 0}));
  EXPECT_EQ(py_yue_decode(py_code(694, 1)), (cn_reading{0, 128, 0}));
}

// A compact code has the row in its low nine bits and the tone above them. Rows 81 and 189 have no
// compact number, so 81 means row 82, and from 188 on the shift is two: 188 means row 190.
TEST(Syllables, CompactCodesSkipTwoRows) {
  EXPECT_EQ(py_expand_compact(80 | 1 << 9), py_code(80, 1));
  EXPECT_EQ(py_expand_compact(81 | 2 << 9), py_code(82, 2));
  EXPECT_EQ(py_expand_compact(187 | 3 << 9), py_code(188, 3));
  EXPECT_EQ(py_expand_compact(188 | 4 << 9), py_code(190, 4));
  // Fixed readings are stored as compact codes and must be expanded before they can be compared
  // with parsed ones.
  EXPECT_EQ(py_expand_compact(cnlex_fixed_reading_first(u'仇'_gbk)), py_parse(mandarin, "qiu2"));
  EXPECT_EQ(py_expand_compact(cnlex_fixed_reading_first(u'盖'_gbk)), py_parse(mandarin, "ge3"));
  EXPECT_EQ(py_expand_compact(cnlex_fixed_reading_next(u'量'_gbk)), py_parse(mandarin, "liang4"));
  EXPECT_EQ(cnlex_fixed_reading_first(u'张'_gbk), no_fixed_reading);
}

// Kana are looked up by their second byte alone, from 0xA1 to 0xF6. In Mandarin the reading must
// be a syllable of the table, while for Cantonese only a final is required. The byte just below
// the range gives an empty reading.
TEST(Syllables, EveryKanaHasOne) {
  for (unsigned byte = 0xA1; byte <= 0xF6; ++byte) {
    const cn_reading reading = kana_reading(mandarin, byte);
    EXPECT_NE(py_syllable_of(reading.initial, reading.final), no_syllable_row) << byte;
    EXPECT_NE(kana_reading(cantonese, byte).final, phone_none) << byte;
  }
  EXPECT_EQ(phones_of(kana_reading(cantonese, u'ケ'_gbk & 0xFF)), "k+uaai");
  EXPECT_EQ(kana_reading(mandarin, 0xA0), cn_reading{});
}

// Sonorants such as m and gw are consonants, yet they have a vowel kind and are not plain, so
// vowel_kind does not tell whether a phone is a vowel. Code 247 lies past the last name, 246, and
// is treated like code 0.
TEST(Phones, AttributesFollowTheCodeRanges) {
  using enum vowel_kind;
  const struct {
    unsigned code;
    std::string_view name;
    bool consonant, vowel, plain;
    vowel_kind kind;
  } cases[] = {{0, "XX", false, false, false, none},
               {11, "b", true, false, true, none},
               {19, "m", true, false, false, chinese_sonorant},
               {22, "a", false, true, false, chinese_sonorant},
               {81, "s", true, false, true, english_consonant},
               {108, "aa", false, true, false, english_vowel},
               {159, "gw", true, false, false, chinese_sonorant},
               {230, "z", true, false, true, none},
               {243, "sp", false, false, false, none},
               {246, "Tail", false, false, false, none},
               {247, "XX", false, false, false, none}};
  for (const auto& c : cases) {
    EXPECT_EQ(phn_name(c.code), c.name);
    EXPECT_EQ(phn_is_consonant(c.code), c.consonant) << c.code;
    EXPECT_EQ(phn_is_vowel(c.code), c.vowel) << c.code;
    EXPECT_EQ(phn_is_plain(c.code), c.plain) << c.code;
    EXPECT_EQ(phn_vowel_kind(c.code), c.kind) << c.code;
  }
}

TEST(Phones, NamesEndWhereTheirTablesDo) {
  char name[longest_phone_name];
  // The call returns the length it wrote, and the view uses that length, so the buffer needs no
  // closing zero. A phone without a second name gives 0.
  EXPECT_EQ(std::string_view(name, phn_second_name(2, name)), "ts_>");
  EXPECT_EQ(phn_second_name(phone_pause, name), 0U);
  // Each pair or single call here sits at the end of its table. What lies beyond gets a fixed
  // answer: "(error)" for a part of speech, length 0 for a level digit, an empty name for a
  // language.
  EXPECT_EQ(phn_pos_name(55), "sym");
  EXPECT_EQ(phn_pos_name(56), "(error)");
  EXPECT_EQ(phn_level_name(10), "句子"_gbk);
  EXPECT_EQ(phn_level_digit(11), 0U);
  EXPECT_EQ(phn_language_name(5), "");
  EXPECT_EQ(cnlex_map_tag_letter('b'), pos_noun);
  // The mapping does not always work backwards: x maps to a part of speech that has no letter.
  EXPECT_EQ(cnlex_pos_letter(cnlex_map_tag_letter('x')), 0);
}

TEST(Phones, BelongToQuestionClasses) {
  EXPECT_TRUE(cnq_phone_class_member(14, 10));
  EXPECT_FALSE(cnq_phone_class_member(0, 1));
  EXPECT_FALSE(cnq_phone_class_member(103, 249));  // "l" counts among the English vowels
  EXPECT_TRUE(cnq_phone_class_member(103, 250));
  EXPECT_TRUE(cnq_phone_class_member(phone_tail, 254));
  EXPECT_TRUE(cnq_class_member(19, 13));
  // Phone class 242 has no members over all byte values, which makes it usable as a sure no in the
  // sentence questions. The other table is empty in the same way for 20.
  for (unsigned code = 0; code < 256; ++code) {
    EXPECT_FALSE(cnq_phone_class_member(code, 242) || cnq_class_member(20, code)) << code;
  }
}

}  // namespace
}  // namespace tts
