// Positions in an English sentence, and the questions that trees may ask about them.
#include "tts/english/sentence/questions.h"

#include <gtest/gtest.h>

#include "tests/tts/english/sentence_rig.h"
#include "tts/english/sentence/positions.h"
#include "tts/english/word/tags.h"

namespace tts {
namespace {

//   syllable   3        4      5           6       7       8
//   unit       2 3  4   5  6   7 8  9 10   11 12   13 14   15 16 17   18
//              s aa l . aa d | d ah g sp # t  iy . v  iy | b  ih t    Tail
constexpr std::string_view text = "salad dog# TV bit";

// The syllable is looked up from the unit, so a case names only the unit. That unit has to be one
// the sentence has filled, as phone_syllables is read at it before any question is asked.
bool ask(built_sentence& sentence, uint8_t number, uint16_t unit, uint8_t value) {
  question_ctx question{.sentence = &sentence,
                        .unit = unit,
                        .syllable = static_cast<uint8_t>(sentence.phone_syllables[unit]),
                        .operand = value};
  return enq_ask(question, number);
}

TEST(EnglishQuestions, EachAsksWhatItsNumberStandsFor) {
  built_sentence sentence(text);
  // Both fields are set by hand once the sentence is built. Question 80 can then tell unit 11,
  // which lies in the marked syllable 6, from unit 7 in syllable 5.
  sentence.syllables[6].mark = 1;
  sentence.syllables[8].phrase_end_class = 1;
  // A row holds one operand that must match and one that must not, at the same unit, so a question
  // stuck on either answer fails. For number 19, unit 7 opens "d ah g" and gives 'H', unit 8 gives
  // 'M', and unit 12 closes "t iy" and gives 'T'. For number 20, "dog" is a word of one syllable,
  // so unit 7 gives 'A'.
  const struct {
    uint8_t number, unit, yes, no;
  } cases[] = {// Phones, by their shared codes; a phrase break hides its neighbours.
               {2, 2, 245, 81},
               {3, 2, 81, 108},
               {4, 17, 246, 95},
               {4, 9, 243, 95},
               {2, 11, 243, 96},
               {89, 4, 81, 108},
               {90, 2, 103, 108},
               {71, 7, 109, 94},
               {71, 10, 0, 109},
               // Stress: 1 none, 2 primary, 4 a monosyllable.
               {8, 11, 1, 4},
               {9, 11, 4, 1},
               {10, 11, 2, 3},
               {12, 11, 4, 2},
               {9, 10, 4, 1},
               {10, 10, 1, 4},
               // Places in larger units.
               {19, 7, 'H', 'A'},
               {19, 8, 'M', 'H'},
               {19, 12, 'T', 'M'},
               {19, 10, 0, 'T'},
               {20, 5, 'T', 'H'},
               {20, 7, 'A', 'T'},
               {21, 5, 'H', 'M'},
               {22, 7, 'M', 'T'},
               {23, 13, 'T', 'M'},
               {49, 5, 'M', 'H'},
               {50, 15, 'T', 'A'},
               {20, 10, 255, 'A'},
               {26, 7, 3, 2},
               {27, 7, 2, 1},
               {28, 15, 4, 3},
               {29, 11, 2, 1},
               {51, 5, 2, 1},
               {30, 2, 3, 2},
               {31, 2, 2, 1},
               {32, 7, 3, 2},
               {33, 2, 2, 1},
               {52, 2, 2, 1},
               {36, 7, 0, 1},
               {36, 9, 1, 0},
               {63, 5, 0x55, 0x40},
               {64, 7, 0x44, 0xA5},
               {65, 15, 0xAA, 0x90},
               {66, 11, 0x77, 0x66},
               // Lengths and boundaries.
               {53, 5, 3, 2},
               {54, 5, 2, 1},
               {55, 13, 3, 2},
               {56, 7, 2, 1},
               {57, 7, 1, 0},
               {58, 7, 2, 1},
               {59, 11, 0x44, 0x20},
               {60, 11, 0x20, 0xA2},
               {61, 13, 0x44, 0x20},
               {62, 11, 0x22, 0x00},
               {93, 11, 3, 4},
               {96, 11, 3, 2},
               {97, 11, 0, 3},
               {99, 11, 2, 3},
               {102, 2, 2, 1},
               {105, 2, 4, 5},
               {106, 2, 4, 3},
               {107, 2, 2, 3},
               {108, 2, 2, 1},
               // Stressed and marked neighbours.
               {67, 15, 2, 1},
               {68, 11, 1, 0},
               {69, 15, 1, 0},
               {70, 11, 1, 0},
               {74, 13, 1, 0},
               {75, 13, 0, 1},
               {77, 13, 255, 0},
               {80, 11, 1, 0},
               {80, 7, 0, 1},
               {83, 15, 1, 0},
               {85, 15, 2, 1},
               // Words.
               {87, 11, 1, 0},
               {87, 7, 0, 1},
               {109, 2, 255, 4},
               {110, 11, 4, 255},
               {111, 15, 255, 4}};
  for (const auto& c : cases) {
    // The unary plus turns the uint8_t into an int, which a stream prints as a number and not as a
    // character.
    EXPECT_TRUE(ask(sentence, c.number, c.unit, c.yes)) << +c.number << " at " << +c.unit;
    EXPECT_FALSE(ask(sentence, c.number, c.unit, c.no)) << +c.number << " at " << +c.unit;
  }
}

// Under a sanitiser this also shows that no question reads outside the sentence.
TEST(EnglishQuestions, OnlyTheUnusedNumbersNeverSayYes) {
  built_sentence sentence("salad, dog# TV bit");
  std::vector<int> silent;
  // The loop runs upwards, so the silent numbers are gathered in ascending order and can be
  // compared with a plain list below.
  for (int number = 0; number < 114; ++number) {
    int answers = 0;
    // This includes the units before the first real phone and the Tail, where looking for a
    // neighbour comes closest to leaving the arrays.
    for (size_t unit = 0; unit < sentence.phone_count; ++unit) {
      // All 256 operands are tried, so a number counts as silent only if no operand matches at any
      // unit.
      for (int value = 0; value < 256; ++value) answers += ask(sentence, number, unit, value);
    }
    if (answers == 0) silent.push_back(number);
  }
  EXPECT_EQ(silent, (std::vector{0,  1,  16, 17, 18, 24, 25, 34, 35, 37,  38,
                                 39, 40, 41, 42, 43, 44, 45, 46, 88, 112, 113}));
}

TEST(EnglishPositions, CountWithinTheUnitsAroundASyllable) {
  const built_sentence sentence(text);
  // The break after "dog" splits the text in two phrases, so syllable 4 is in a phrase of two
  // words, "salad dog".
  EXPECT_EQ(ens_unit_word_count(sentence, 4, en_level::phrase), 2u);
  EXPECT_EQ(ens_stressed_before(sentence, 7), 2u);
  EXPECT_EQ(ens_stressed_after(sentence, 7), 1u);
  EXPECT_EQ(ens_phrases_in_sentence(sentence, 7), 2u);
  EXPECT_EQ(ens_phrase_index_in_sentence(sentence, 3), 1u);
  EXPECT_EQ(ens_phrase_index_in_pause_unit(sentence, 8), 2u);
  // The count is of the syllables that follow in the word: in "TV", syllable 6 has one after it
  // and syllable 7 has none.
  EXPECT_EQ(ens_position_in_word(sentence, 6), 1u);
  EXPECT_EQ(ens_position_in_word(sentence, 7), 0u);
  EXPECT_EQ(ens_word_ends_phrase(sentence, 1), true);
  // The result has three states, and an empty one is neither true nor false.
  EXPECT_EQ(ens_word_ends_phrase(sentence, 3), std::nullopt);
  EXPECT_EQ(ens_prosodic_word_ends_pause(sentence, 1), false);
  // Looking back gives the first syllable of the phrase, 6 for "TV bit", while looking on gives
  // the last syllable before the edge, 8.
  EXPECT_EQ(enq_prev_boundary(sentence, 8, en_level::phrase), 6);
  EXPECT_EQ(enq_next_boundary(sentence, 3, en_level::edge), 8);
  uint8_t end_class = 0;
  // Unit 11 is the t of "TV", the first phone behind the phrase break.
  EXPECT_EQ(ens_phrase_of_phone(sentence, 0, end_class), 11u);
}

TEST(EnglishNames, PhonesAndTagsAreFoundByTheirNames) {
  // The round trip stops at 47 because phone 48 has a name but no way back: "XX" gives 0.
  for (uint8_t phone = 1; phone <= 47; ++phone)
    EXPECT_EQ(enq_phone_code(enq_phone_name(phone)), phone);
  for (uint8_t tag = 1; tag <= 33; ++tag) EXPECT_EQ(ena_tag_number(ena_tag_name(tag)), tag);
  EXPECT_STREQ(enq_phone_name(48), "XX");
  EXPECT_EQ(enq_phone_name(100), nullptr);
  EXPECT_EQ(enq_phone_code("XX"), 0);
  EXPECT_STREQ(enq_phone_name_sampa(en_phone::er), "@:");
  EXPECT_EQ(enq_phone_name_sampa(48), nullptr);
  EXPECT_STREQ(ena_tag_name(26), "SM_E_VB");
  // Tag 34 still has a name, though an empty one, and from 35 on the result is null, so a caller
  // has to expect both.
  EXPECT_STREQ(ena_tag_name(34), "");
  EXPECT_EQ(ena_tag_name(35), nullptr);
  EXPECT_STREQ(ens_stress_name(1), "OneSyl");
}

}  // namespace
}  // namespace tts
