// How text and transcriptions fill an English sentence, its limits, and its tags.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "pack_writer/english/sentence_models.h"
#include "tests/tts/chinese/prosody/model_rig.h"
#include "tests/tts/english/sentence_rig.h"
#include "tts/english/sentence/syllable_groups.h"
#include "tts/english/sentence/tagger.h"
#include "tts/english/sentence/transcription.h"
#include "tts/english/sentence/unit_access.h"
#include "tts/english/word/tags.h"

namespace tts {
namespace {

TEST(EnglishSentence, TextBecomesSyllablesAndBoundaries) {
  // Some rows show which mark or bracket wins. In "#bit#*Tom#" the star after the second # leaves
  // a plain word boundary, and the marks at both ends vanish. In the last row both "[=bi]" have no
  // word directly before them and change nothing, while the unclosed "[=a" still replaces the
  // sounds of "it".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"salad dog", "s aa l . aa d | d ah g"},
      {"Radar RW", "r aa d . aa r | aa . d ah b . l y uw"},
      {"dog's Ida's it'sy", "d ah g s | ih d . aa z | ih t | s ih"},
      {"a", "ey"},
      {"a dog a b a", "aa | d ah g | ey | b iy | ey"},
      {"!, #dog#bit#*Tom#", "d ah g sp # b ih t | t ah m"},
      {"dog,, bit,", "d ah g , sil , b ih t"},
      {"dog; bit", "d ah g"},
      {"dog [=\xCA\xC8i\xCF] bit", "t s d z iy | b ih t"},
      {"[=bi] dog, [=bi] it [=] [=a", "d ah g , sil , aa"},
  };
  for (const auto& [text, sounds] : cases) EXPECT_EQ(sounds_of(built_sentence(text)), sounds);
}

TEST(EnglishSentence, ALongRunOfLettersIsCutAfterSixteen) {
  // There are 19 letters before the apostrophe, so 16 go to the first word and "aba's" to the
  // second. The cut flag is on the piece that is continued, not on the one that ends the run.
  const built_sentence sentence("abababababababababa's");
  ASSERT_EQ(sentence.word_count, 2u);
  EXPECT_EQ(sentence.words[0].length, 16);
  EXPECT_TRUE(sentence.words[0].cut);
  EXPECT_EQ(sentence.words[1].letters(), "aba's");
  EXPECT_FALSE(sentence.words[1].cut);
}

TEST(EnglishSentence, AFullOneStopsBeforeTheWordThatDoesNotFit) {
  // Different limits stop the rows. "b," makes three words a time, so 32 of them are 96 words.
  // "aeaeaeaeae" has ten syllables, so 25 of them take 250 of the 251 free ones, and 16 spelled
  // letters a word allow 15 words, or 240 syllables.
  const struct {
    std::string_view word;
    size_t fitting;
  } cases[] = {
      {"b ", 95},
      {"b,", 32},                 // A comma is two more words.
      {"ww's#", 60},              // 13 phones each, which leaves no room for most of the markers.
      {"aeaeaeaeae ", 25},        // 251 syllables are free.
      {"XXXXXXXXXXXXXXXX ", 15},  // The same, spelled.
      {"axtaxtaxtaxtaxt ", 35},   // 20 phones each, and 90 must be free.
  };
  for (const auto& c : cases) {
    std::string text;
    // A hundred repeats are more than the largest expected count, 95, so the text never runs out
    // before the sentence is full.
    for (int i = 0; i < 100; ++i) text += c.word;
    const built_sentence sentence(text);
    // Adding one gives the same count whether the cursor stands on the separator or just behind
    // it: for "b ", both 189 and 190 lead to 95.
    EXPECT_EQ((sentence.text_cursor - text.data() + 1) / c.word.size(), c.fitting) << c.word;
    EXPECT_LT(sentence.real_end(), no_syllable);
    EXPECT_LT(sentence.phone_count, en_unit_capacity);
    // The Tail in the last place but one shows that closing still found its room in a full
    // sentence.
    EXPECT_EQ(sentence.phones[sentence.phone_count - 2], en_phone::tail);
  }
}

TEST(EnglishSentence, ABracketStopsWhenTheSentenceIsFull) {
  // The vowels use up the syllables, while the consonants below add phones without opening
  // syllables and so reach the limit on phones first.
  const std::string vowels = "dog[=" + std::string(1000, 'e') + "]";
  EXPECT_EQ(built_sentence(vowels).real_end(), 254u);
  const std::string consonants = "dog[=" + std::string(1000, '\xCA') + "]";
  EXPECT_EQ(built_sentence(consonants).phone_count, 784u);
}

TEST(EnglishSentence, ATranscriptionIsGroupedSixteenPhonesAtATime) {
  // An empty text leaves the sentence open, so a transcription can be added before it is closed.
  // The three syllables it already has are the margin.
  built_sentence sentence("");
  EXPECT_EQ(sentence.syllable_count, 3u);
  EXPECT_EQ(ens_unit_access(sentence, nullptr).last_unit(&sentence), 0);
  EXPECT_EQ(ens_read_transcription(sentence, "bedbedbedbedbedbedbe"), 20u);
  ens_close_sentence(sentence);
  // The first sixteen phones are "b eh d b" and four times "eh d b", 4 + 12. The last four form a
  // group of their own, hence the word boundary in the middle of the run.
  EXPECT_EQ(sounds_of(sentence), "b eh d b . eh d b . eh d b . eh d b . eh d b | eh d b . eh");

  built_sentence full("");
  // Each e is one syllable, so the count of letters taken must equal the syllables added, even
  // when the sentence fills before the input ends.
  const size_t taken = ens_read_transcription(full, std::string(288, 'e'));
  EXPECT_EQ(full.syllable_count, 3 + taken);
  EXPECT_LT(full.syllable_count, no_syllable);
}

TEST(EnglishSentence, SyllablesTakeTheirStressFromAString) {
  using namespace en_phone;
  const uint8_t phones[] = {hh, ax, l, ow};
  // The stresses run beside the phones, with the values on the two vowels. In the second grouping
  // the 10 is on the second phone of "l ow", which shows that a syllable's stress need not come
  // from its first phone.
  const uint8_t stresses[] = {0, 9, 0, 10};
  const uint8_t starts[] = {2};
  en_syllable syllables[2];
  ASSERT_EQ(ena_group_syllables(syllables, phones, stresses), 2u);
  EXPECT_EQ(std::tuple(syllables[0].stress, syllables[1].stress, syllables[1].first_phone),
            std::tuple(9, 10, 3));
  ASSERT_EQ(ena_group_syllables_at(syllables, 4, stresses, starts), 2u);
  EXPECT_EQ(std::tuple(syllables[0].stress, syllables[1].stress, syllables[1].first_phone),
            std::tuple(9, 10, 2));
  // With the last phone left out there is one syllable, and its stress becomes monosyllable in
  // place of the 9 from the string.
  ASSERT_EQ(ena_group_syllables(syllables, {phones, 3}, stresses), 1u);
  EXPECT_EQ(syllables[0].stress, en_stress::monosyllable);
}

TEST(EnglishSentence, ARangeStandsAloneAndIsPutBack) {
  built_sentence sentence("salad dog# TV bit");
  const unit_access access = ens_unit_access(sentence, nullptr);
  // This copies just the en_sentence_body part, which is what the comparison below needs.
  const en_sentence_body before = sentence;
  const auto is_as_before = [&] {
    // Phones are compared up to phone_count, so bytes left behind the end do not matter, but
    // phone_syllables is compared in full.
    return sentence.phone_count == before.phone_count &&
           std::memcmp(sentence.phones, before.phones, before.phone_count) == 0 &&
           std::ranges::equal(sentence.phone_syllables, before.phone_syllables) &&
           std::ranges::equal(sentence.syllables, before.syllables, [](auto& a, auto& b) {
             return a.stress == b.stress && a.level == b.level && a.first_phone == b.first_phone;
           });
  };
  access.isolate_segment(&sentence, 5, 6);
  // Head and Tail overwrite the neighbours at units 4 and 7, the l and the d, and the phone count
  // stays the same. Restoring has to bring those two phones back, and is given the same range.
  EXPECT_EQ(sounds_of(sentence), "s aa Head , aa d , Tail ah g sp # t iy . v iy | b ih t");
  access.restore_segment(&sentence, 5, 6);
  EXPECT_TRUE(is_as_before());

  for (uint16_t first = 2; first <= 17; ++first) {
    for (uint16_t last = first; last <= 18; ++last) {
      const en_framed_range range = ens_insert_breaks_around(sentence, first, last);
      EXPECT_TRUE(en_is_marker(sentence.phones[range.first_unit]));
      EXPECT_TRUE(en_is_marker(sentence.phones[range.last_unit]));
      // The sp at unit 10 and the Tail at 18 already close a range that ends on them, so no unit
      // is inserted there. The flag must be passed on to the removal, which would otherwise take
      // out a unit too many or too few.
      EXPECT_EQ(range.inserted, last != 10 && last != 18);
      ens_remove_breaks_around(sentence, first, last, range.inserted);
      // An assertion that stops is needed here, as the next range starts from the sentence this
      // one leaves.
      ASSERT_TRUE(is_as_before()) << first << " " << last;
    }
  }
}

TEST(EnglishSentence, AReadingIsCutToItsRoom) {
  built_sentence sentence("TV# dog");
  const std::string_view whole = "((t iy)1) ((v iy)1)";
  // A reading of one syllable takes 9 characters and both take 19 with the blank. Room for 11
  // therefore gives 9: a syllable that does not fit is dropped whole, along with the blank before
  // it, and an exact fit needs no byte for a terminator.
  const std::pair<size_t, std::string_view> cases[] = {
      {2, ""}, {9, "((t iy)1)"}, {11, "((t iy)1)"}, {19, whole}, {40, whole}};
  for (const auto& [room, expected] : cases) {
    std::vector<char> reading(room);
    std::array<char, tag_area::extent> tag{};
    reading.resize(
        ens_unit_access(sentence, nullptr).unit_pronunciation(&sentence, 3, 2, reading, tag));
    EXPECT_EQ(std::string(reading.begin(), reading.end()), expected);
  }
}

std::vector<uint8_t> tags_for(const std::vector<uint8_t>& classes, model_rig& rig) {
  built_sentence sentence("");
  // A word's tag field holds its class at first, and the tagger replaces it with the tag in place.
  for (const uint8_t word_class : classes) sentence.words[sentence.word_count++].tag = word_class;
  ena_tag_pos(rig.ctx, &rig.stream, sentence);
  std::vector<uint8_t> tags;
  for (size_t i = 0; i < classes.size(); ++i) tags.push_back(sentence.words[i].tag);
  return tags;
}

TEST(EnglishTagger, NeighboursDecideAndTheFirstTagWinsATie) {
  using namespace en_tag;
  using namespace en_class;
  using list = std::vector<uint8_t>;
  // A sequence costs the sum over each tag with the two before it, padded with zeros at both ends.
  // For the first row, nnp vb nn costs 9 + 3 + 9 + 9 + 9 = 39 against 45 with nn. A final vb saves
  // one through {vb, 0, 0}, and the zeros in the fourth row have the same effect.
  model_rig rig(pack_writer::write_english_pos_model({{{0, nnp, vb}, 3}, {{vb, 0, 0}, 8}}, 9));
  EXPECT_EQ(tags_for({proper_noun, noun_or_verb, noun}, rig), (list{nnp, vb, nn}));
  EXPECT_EQ(tags_for({determiner, noun_or_verb, noun}, rig), (list{dt, nn, nn}));
  EXPECT_EQ(tags_for({determiner, noun_or_verb}, rig), (list{dt, vb}));
  EXPECT_EQ(tags_for({noun_or_verb, 0, 0, noun}, rig), (list{vb, 0, 0, nn}));

  // The longest stretch: 96 words of five tags each.
  EXPECT_EQ(tags_for(list(96, 98), rig).back(), vb);
  EXPECT_TRUE(rig.ctx.ok());

  model_rig unreadable("");
  // Words with a single possible tag are settled without the model, so this has to leave the
  // context in order. The ambiguous word below needs the model, and keeps its class when it cannot
  // be read.
  EXPECT_EQ(tags_for({determiner, noun}, unreadable), (list{dt, nn}));
  EXPECT_TRUE(unreadable.ctx.ok());
  EXPECT_EQ(tags_for({determiner, noun_or_verb}, unreadable), (list{dt, noun_or_verb}));
  EXPECT_FALSE(unreadable.ctx.ok());
}

TEST(EnglishTagger, FindsTheCheapestOfAllSequences) {
  std::mt19937 random(180);
  std::string cube(34 * 34 * 34, '\0');
  for (char& cost : cube) cost = static_cast<char>(random());
  const auto cost_of = [&](const std::vector<uint8_t>& tags) {
    size_t at = 0;
    int sum = 0;
    for (size_t i = 0; i < tags.size() + 2; ++i) {
      // The remainder by 1156, which is 34 squared, drops the oldest of three tags. For the single
      // tag 5 the places are 5, 170 and 5780, the last two being the zeros after the end.
      at = at % 1156 * 34 + (i < tags.size() ? tags[i] : 0);
      // Plain char may be signed, and costs above 127 would then count as negative.
      sum += static_cast<uint8_t>(cube[at]);
    }
    return sum;
  };
  model_rig rig(cube);
  for (int round = 0; round < 300; ++round) {
    std::vector<uint8_t> classes(1 + random() % 8);
    size_t sequences = 1;
    for (uint8_t& word_class : classes) {
      word_class = 1 + random() % (random() % 2 == 0 ? 11 : 142);
      sequences *= en_class_members(word_class).size();
    }
    int cheapest = INT32_MAX;
    for (size_t number = 0; number < sequences; ++number) {
      std::vector<uint8_t> tags;
      // The number is read as digits, one for each word, in the base of its class size. With
      // classes of 2 and 3 tags, 5 gives member 1 and then member 2, and the numbers 0 to 5 cover
      // all pairs.
      size_t rest = number;
      for (const uint8_t word_class : classes) {
        const auto members = en_class_members(word_class);
        tags.push_back(members[rest % members.size()]);
        rest /= members.size();
      }
      cheapest = std::min(cheapest, cost_of(tags));
    }
    const std::vector<uint8_t> tags = tags_for(classes, rig);
    ASSERT_TRUE(std::ranges::equal(classes, tags, ena_pos_in_class)) << round;
    // Costs are compared and not tags, since several sequences may share the lowest cost.
    ASSERT_EQ(cost_of(tags), cheapest) << round;
  }
}

}  // namespace
}  // namespace tts
