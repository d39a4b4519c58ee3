// A closed sentence, as the emitter and question trees see it.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "gbk_literal.h"
#include "tests/tts/chinese/chinese_engine.h"
#include "tts/chinese/sentence/analysis.h"
#include "tts/chinese/sentence/commit.h"
#include "tts/chinese/sentence/questions.h"
#include "tts/chinese/tables/parts_of_speech.h"
#include "tts/chinese/tables/phones.h"
#include "tts/chinese/words/prosodic_words.h"

namespace tts {
namespace {

// As the English word pass leaves it: two syllables of two phones that share their text.
void add_spelled_us(cn_word_area& area) {
  // syllable_count is both the index of the next free slot and, kept here, the place of the new
  // word's first syllable. The loop below advances it by two, so the word tables have to be
  // written from this saved value.
  const uint8_t first = area.syllable_count;
  for (const auto& phones : {std::array{"y", "uw"}, std::array{"eh", "s"}}) {
    // The open slot is filled before its phones are appended, so phone_total at this moment is the
    // index of the syllable's first phone. Both syllables take the same pending_bytes as text
    // offset, because the two letters are added to the text only after the loop.
    area.syllables[area.syllable_count] = {area.phone_total,
                                           area.pending_bytes,
                                           cn_level_none,
                                           cn_kind_latin,
                                           cn_stress_primary,
                                           0,
                                           0,
                                           false,
                                           cn_class_latin};
    for (const char* name : phones) {
      // The phone and its owner go in under the same index, and phone_total moves on only in the
      // second statement. Advancing it in the first would shift the two arrays against each other.
      area.phones[area.phone_total] = phn_find(english_phones, name);
      area.phone_syllables[area.phone_total++] = area.syllable_count;
    }
    area.break_bytes[area.syllable_count++] = cn_break_spelled;
  }
  // Lengths and codes get the same entry, one word of two syllables starting at first. In
  // word_codes such a word is stored as 2, -1, the form the word group test below compares.
  cn_write_word(area.word_lengths, first, 2, 2);
  cn_write_word(area.word_codes, first, 2, 2);
  std::memcpy(area.text + area.pending_bytes, "US", 2);
  // The slot after the last syllable gets a text offset too, so the end of the new text can be
  // read from it. Text, run start and pending bytes all move on by the two letters, and whatever
  // is appended next begins behind "US".
  area.syllables[area.syllable_count].text_offset = area.run_start = area.pending_bytes += 2;
}

//   unit       1    2  3   4  5    6   7   8   9    10  11  12  13  14
//   phone      sil  b  ei  j  ing  sp  uo  sh  iii  y   uw  eh  s   sil
//   syllable   1    2      3           4   5        6       7       8
class Sentence : public testing::Test {
 protected:
  // Builds one sentence in the order the stage needs. The Chinese run is ended before the Latin
  // syllables are put behind it, analysis turns the area into the sentence, and closing leaves the
  // numbering drawn above. The edge levels on syllables 2 and 8 are set by hand last, so that the
  // steps before cannot replace them.
  Sentence() {
    direct.feed(piece_kind::chinese, "北京"_gbk).feed(piece_kind::symbol, "、"_gbk);
    direct.feed(piece_kind::chinese, "我是"_gbk);
    cnm_end_run(direct.context(), direct.lexicon(), sentence.area);
    add_spelled_us(sentence.area);
    cnm_analyse_sentence(direct.context(), direct.lexicon(), sentence, false);
    cnm_close_sentence(sentence);
    sentence.syllables[2].level = sentence.syllables[8].level = cn_level_edge;
  }

  // Units count from 1 and last_unit is inclusive, hence the <= in the loop. The two outer
  // silences are part of the result, which makes fourteen names for the sentence above.
  std::string phones() const {
    std::string names;
    for (uint16_t unit = 1; unit <= access.last_unit(&sentence); ++unit) {
      names += (unit == 1 ? "" : " ") + std::string(access.unit_name(&sentence, unit));
    }
    return names;
  }

  // The syllable is looked up from the unit, so a test names only the unit. For a unit outside the
  // sentence the lookup gives no_syllable, and the question has to cope with that as well.
  bool ask(uint8_t number, uint16_t unit, uint8_t value) const {
    question_ctx question{&sentence, 0, unit, access.unit_syllable(&sentence, unit), 0, value};
    return access.ask_question(question, number);
  }

  // Members are built in this order, before the constructor body runs. sentence refers into
  // direct, and access is made from sentence, so moving either of them up would use an object that
  // does not exist yet.
  direct_stage direct{chinese_pack()};
  cn_sentence& sentence = direct.sentence();
  unit_access access = cnm_unit_access(sentence, nullptr);
};

// The pause at unit 6 has no syllable of its own and counts to syllable 3, the one before it. Unit
// 15 is the first past the end and belongs to none. After the marking, syllable 6 is of the mixed
// Latin kind while its unit 10 is still plain Latin.
TEST_F(Sentence, ShowsItsUnits) {
  cnm_mark_mixed_units(sentence);
  EXPECT_EQ(phones(), "sil b ei j ing sp uo sh iii y uw eh s sil");
  EXPECT_EQ(access.unit_syllable(&sentence, 6), 3);
  EXPECT_EQ(access.unit_syllable(&sentence, 15), no_syllable);
  EXPECT_EQ(access.syllable_kind(&sentence, 6), cn_kind_mixed_latin);
  EXPECT_EQ(access.unit_kind(&sentence, 10), cn_kind_latin);
  EXPECT_EQ(access.unit_tone(&sentence, 8), 4);
  EXPECT_FALSE(access.is_single_unit(&sentence));

  // next_run_end returns the last unit of the run and tells its script through the reference. The
  // pause at 6 does not break the Chinese run, which goes from 2 to 9, and the closing silence at
  // 14 still counts to the Latin one.
  bool chinese = false;
  EXPECT_EQ(access.next_run_end(&sentence, 2, chinese), 9);
  EXPECT_TRUE(chinese);
  EXPECT_EQ(access.next_run_end(&sentence, 10, chinese), 14);
  EXPECT_FALSE(chinese);
}

// A syllable that does not fit is left out whole. The five characters of jing1 come out with room
// for seven but not for six. The two Latin syllables take nine characters each and a blank,
// nineteen in all, and with room for thirteen just the first is written.
TEST_F(Sentence, ReadingsStopWhereTheBufferEnds) {
  const auto reading = [this](uint8_t first, uint8_t count, size_t capacity) {
    std::string buffer(capacity, '\0');
    char tag[8];
    // The call returns the number of characters written, and cutting the buffer to it drops the
    // zero bytes it was filled with. A reading without room gives length 0 and thus an empty
    // string.
    return buffer.substr(0,
                         access.unit_pronunciation(&sentence, first, count, buffer, tag_area(tag)));
  };
  EXPECT_EQ(reading(3, 1, 7), "jing1");
  EXPECT_EQ(reading(3, 1, 6), "");
  EXPECT_EQ(reading(6, 2, 19), "((y uw)1) ((eh s)1)");
  EXPECT_EQ(reading(6, 2, 13), "((y uw)1)");
  EXPECT_EQ(reading(6, 2, 2), "");
}

// Units 7 to 9 are syllables 4 and 5. Isolating them turns the unit on either side, the pause at 6
// and the y at 10, into silence. The segment's end then acts as an edge, so the search from
// syllable 4 stops at 5.
TEST_F(Sentence, ASegmentCanBeIsolatedAndRestored) {
  const cn_sentence before = sentence;
  access.isolate_segment(&sentence, 7, 9);
  EXPECT_EQ(phones(), "sil b ei j ing sil uo sh iii sil uw eh s sil");
  EXPECT_EQ(sentence.syllables[2].tone + sentence.syllables[7].tone, 0);
  EXPECT_EQ(access.next_boundary(&sentence, 4, cn_level_edge), 5);
  // Restoring takes the same bounds as isolating. The byte comparison covers the whole arrays, so
  // a tone or level that stayed changed would show even where the phone names look right.
  access.restore_segment(&sentence, 7, 9);
  EXPECT_EQ(std::memcmp(before.phones, sentence.phones, sizeof before.phones), 0);
  EXPECT_EQ(std::memcmp(before.syllables, sentence.syllables, sizeof before.syllables), 0);
}

// After the emitter only the body and what a commit carries over are cleared, and that must leave
// the record as a full clear does. Without syllables there is no commit, and no such shortcut.
TEST_F(Sentence, AClearAfterACommitLeavesWhatAFullClearLeaves) {
  const cn_sentence closed = sentence;
  cnm_clear_committed_sentence(sentence);
  // The result of the first clear is kept as raw bytes, since the same record is then refilled
  // from the copy and cleared the other way. Both clears thus start from equal contents, and the
  // comparison covers the whole record.
  std::vector<std::byte> cleared(sizeof sentence);
  std::memcpy(cleared.data(), &sentence, sizeof sentence);
  sentence = closed;
  cnm_clear_sentence(sentence);
  EXPECT_EQ(std::memcmp(cleared.data(), &sentence, sizeof sentence), 0);

  direct_stage other{chinese_pack()};
  EXPECT_FALSE(cnm_analyse_sentence(other.context(), other.lexicon(), other.sentence(), false));
}

// The new pause goes between units 9 and 10, where Chinese meets Latin. Units behind it move up by
// one, so syllable 7, which began at unit 12, must have its first unit corrected to 13. The number
// of syllables does not change.
TEST_F(Sentence, PausesCanBePutBetweenScripts) {
  cnm_insert_kind_pauses(sentence);
  EXPECT_EQ(phones(), "sil b ei j ing sp uo sh iii sp y uw eh s sil");
  EXPECT_EQ(sentence.syllables[7].first_unit, 13);
  EXPECT_EQ(sentence.syllables[6].level, cn_level_phrase);
}

// Each row gives a question, a unit, a value it must accept there and one it must refuse, so a
// question that answers the same to everything fails. Question 4 at unit 5, for example, accepts
// phone_pause, the phone at unit 6, and question 2 at unit 3 accepts 11, the number of the b at
// unit 2.
TEST_F(Sentence, AnswersQuestions) {
  const struct {
    uint8_t number;
    uint16_t unit;
    uint8_t yes, no;
  } cases[] = {{1, 2, 1, 0},      {2, 3, 11, 29},    {4, 5, phone_pause, 0}, {6, 1, 251, 242},
               {8, 7, 7, 5},      {9, 6, 5, 7},      {10, 6, 0, 5},          {11, 6, 7, 5},
               {14, 8, 5, 3},     {48, 2, 3, 0},     {16, 2, 0x57, 0x07},    {17, 8, 0x87, 0x78},
               {18, 2, 1, 4},     {18, 4, 5, 7},     {18, 7, 9, 4},          {18, 10, 128, 130},
               {18, 12, 2, 5},    {19, 4, 'H', 'A'}, {19, 5, 'T', 'M'},      {19, 6, 'T', 'A'},
               {19, 7, 'A', 'H'}, {20, 4, 'T', 'H'}, {21, 8, 'M', 'H'},      {22, 2, 'H', 'A'},
               {23, 7, 'T', 'H'}, {49, 7, 'H', 'A'}, {50, 7, 'M', 'H'},      {24, 7, 4, 3},
               {25, 7, 6, 5},     {26, 10, 3, 2},    {27, 12, 3, 2},         {28, 12, 4, 3},
               {29, 12, 2, 1},    {30, 7, 4, 3},     {31, 7, 3, 2},          {32, 2, 4, 3},
               {33, 2, 2, 1},     {51, 12, 2, 1},    {52, 2, 2, 1},          {34, 2, pos_place, 0},
               {35, 4, 11, 12},   {36, 10, 0, 1},    {36, 13, 1, 0},         {37, 7, 4, 2},
               {38, 8, 2, 1},     {39, 4, 4, 0},     {40, 7, 2, 1},          {41, 12, 2, 0},
               {42, 12, 2, 1},    {43, 10, 10, 0},   {44, 10, 10, 9},        {45, 2, 0x66, 0x51},
               {46, 2, 6, 7},     {87, 10, 1, 2},    {88, 2, 0, 1}};
  for (const auto& c : cases) {
    // The unary plus turns the uint8_t into an int, which prints as a number instead of a
    // character.
    EXPECT_TRUE(ask(c.number, c.unit, c.yes)) << +c.number << " at " << c.unit;
    EXPECT_FALSE(ask(c.number, c.unit, c.no)) << +c.number << " at " << c.unit;
  }
  // Question 0 does not fit the table, because here the unit and not the value makes the
  // difference.
  EXPECT_TRUE(ask(0, 7, 0));
  EXPECT_FALSE(ask(0, 3, 0));
  // One word back from syllable 4 is the two-syllable word that starts at 2. One word on from
  // syllable 7 there is nothing, which is reported as no_syllable.
  EXPECT_EQ(cnq_word_start(sentence, 4, -1), 2);
  EXPECT_EQ(cnq_word_start(sentence, 7, 1), no_syllable);
  EXPECT_EQ(cnq_relative_position(sentence, 5, cn_level_word, cn_level_phrase, 100), 50U);
}

// Units 0, 15 and 9999 lie outside the sentence and get no from all 256 questions. Units 1 and 14
// are the outer silences, which have a phone but no content, so just the questions about phones
// may say yes there.
TEST_F(Sentence, SaysNoAtTheEdgeAndBeyond) {
  // Both counters are int although the question and value are bytes. A uint8_t is below 256
  // whatever it holds and would wrap from 255 to 0, so the loop would not end.
  for (int number = 0; number < 256; ++number) {
    const bool about_phones = (number >= 2 && number <= 7) || number == 36 || number == 87;
    const bool has_slot = number <= 52 || number == 87 || number == 88;
    for (int value = 0; value < 256; ++value) {
      ASSERT_FALSE(ask(number, 0, value) || ask(number, 15, value) || ask(number, 9999, value));
      ASSERT_FALSE(!about_phones && (ask(number, 1, value) || ask(number, 14, value))) << number;
      ASSERT_FALSE(!has_slot && ask(number, 7, value)) << number;
    }
  }
  EXPECT_FALSE(ask(1, 2, 200));
}

// A word of n syllables is coded as n, -1, down to -(n - 1). The six characters written as one
// word are thus 6, -1, -2, -3, -4, -5, and grouping cuts them into words of two and four.
TEST(WordGroups, OverlongWordsAreCutAndRareSinglesJoined) {
  chinese_pack pack;
  pack.prosodic_words = true;
  // The change is made after the segment has ended and before the words are grouped, so it
  // replaces exactly what grouping reads. A new stage for each call keeps the cases apart.
  const auto codes_after = [&pack](std::string_view text, auto change) {
    direct_stage direct(pack);
    cn_word_area& area = direct.feed(piece_kind::chinese, text).sentence().area;
    cnm_end_segment(direct.context(), direct.lexicon(), area, 0);
    change(area);
    cnlex_group_words(direct.context(), direct.lexicon(), area, 0);
    return std::vector<int>(area.word_codes, area.word_codes + area.syllable_count);
  };
  const auto six_in_one = [](cn_word_area& area) { cn_write_word(area.word_codes, 0, 6, 6); };
  EXPECT_EQ(codes_after("二三四五六七"_gbk, six_in_one), (std::vector{2, -1, 4, -1, -2, -3}));
  EXPECT_EQ(codes_after("二三四五六七"_gbk,
                        [&](cn_word_area& area) {
                          six_in_one(area);
                          // A word start at index 3, inside the six, moves the cut: the result is
                          // three and three instead of two and four.
                          area.word_codes[3] = 1;
                        }),
            (std::vector{3, -1, -2, 3, -1, -2}));
  EXPECT_EQ(codes_after("把被爱是"_gbk,
                        [](cn_word_area& area) {
                          // With word level on all four syllables they go into the merge as single
                          // words. The first two stay single, and the last two come out as one
                          // word of two.
                          for (int i = 0; i < 4; ++i) area.syllables[i].level = cn_level_word;
                          cnlex_merge_syllables(area);
                        }),
            (std::vector{1, 1, 2, -1}));
}

}  // namespace
}  // namespace tts
