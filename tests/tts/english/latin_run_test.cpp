/*
 * Checks how Latin letters in a word area become phones, syllables and stress codes. A latin_area
 * supplies the area from buffers of its own and turns the result back into text to compare.
 * enw_pronounce_word consumes the pending run with the help of a dictionary and a model, while
 * enw_syllabify_phones and enw_add_syllables start from phones and from transcription symbols. The
 * area's capacities bound what any of them may write.
 */
#include "tts/english/latin_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pack_writer/english/letter_trie.h"
#include "tests/tts/english/word/word_reader.h"
#include "tts/english/latin/syllables.h"
#include "tts/english/word/spelling.h"

namespace tts {
namespace {

// A word area of its own, with no more syllable records than it may write.
class latin_area : public cn_word_area {
 public:
  // The base holds pointers into text_ and records_, so a copied area would still point into the
  // first one. The extra record is an end mark: a syllable's phones run up to the first_unit of
  // the next record, even for the last syllable.
  explicit latin_area(std::string_view run, uint8_t most_syllables = 40, uint16_t most_phones = 200)
      : cn_word_area{}, text_(run), records_(most_syllables + 1) {
    text_ += '\0';
    text = text_.data();
    text_capacity = text_.size();
    pending_bytes = run.size();
    syllables = records_.data();
    syllable_capacity = most_syllables;
    phone_capacity = most_phones;
  }

  std::string syllable_text(size_t at) const {
    std::vector own(phones + syllables[at].first_unit, phones + syllables[at + 1].first_unit);
    for (uint8_t& phone : own) phone = en_from_shared_phone(phone);
    return phone_text(own);
  }

  // Each syllable's phones and stress code, with '.' between syllables and '|' between words.
  std::string describe() const {
    std::string line;
    for (size_t i = 0; i < syllable_count; ++i) {
      // The first syllable of a word, or of a chunk of a long one, holds a positive length; the
      // others do not.
      line += word_lengths[i] > 0 ? '|' : '.';
      line += syllable_text(i) + std::to_string(syllables[i].tone);
    }
    return line.erase(0, 1);
  }

 private:
  std::string text_;
  std::vector<cn_syllable> records_;
};

class LatinWords : public testing::Test {
 protected:
  void pronounce(latin_area& area, uint8_t word_mode = en_word_mode::automatic) {
    const enw_reader reader{engine.list, nullptr, engine.dictionary, engine.model, word_mode};
    enw_pronounce_word(engine.context(), reader, area);
  }

  // Declared before engine, which is built from it.
  const pack_writer::english_dictionary dictionary =
      pack_writer::write_english_dictionary({{"cat", "k ae t", "y"},
                                             {"happy", "hh ae p iy", "ya"},
                                             {"leaf", "l iy f", "y"},
                                             {"make", "m ey k", "y"},
                                             {"record", "r ax k ao r d", "ay"},
                                             {"the", "dh ax", "a"},
                                             {"us", "ah s", "y"},
                                             {"war", "w ao r", "y"}});
  word_reader engine{pack_with(dictionary)};
};

TEST_F(LatinWords, AreLookedUpGuessedOrSpelled) {
  // Code 2 marks the main stress, 1 a syllable without stress and 4 a word of one unstressed
  // syllable, such as "the". "making" is found as make without its e, and "leaves" as leaf with f
  // turned to v. "anti-war" stays one word where "cat-US" becomes two, and US is looked up at the
  // start of the run but spelled after "cat-".
  const struct {
    std::string_view run, syllables;
    uint8_t word_mode = en_word_mode::automatic;
  } cases[] = {
      {"the", "dh ax4"},
      {"leaves", "l iy v z2"},
      {"making", "m ey2.k ih ng1"},
      {"unhappy", "ah n1.hh ae2.p iy1"},
      {"unrecord", "ah n3.r ax1.k ao r d2"},
      {"anti-war", "ae n1.t ih1.w ao r2"},
      {"-cat's", "k ae t s2"},
      {"cat-US", "k ae t2|y uw2.eh s2"},
      {"US-cat", "ah s2|k ae t2"},
      {"bobo", "b ah2.b ah1"},
      {"BOBO", "b iy2.ow2.b iy2.ow2"},
      {"BOBO", "b ah2.b ah1", en_word_mode::spell_without_vowel},
      {"W", "d ah b2.l y uw1"},
      {"o-k", "ow2|k ey2", en_word_mode::spell_all},
      {"cat5", ""},
  };
  for (const auto& c : cases) {
    latin_area area(c.run);
    pronounce(area, c.word_mode);
    EXPECT_EQ(area.describe(), c.syllables) << c.run;
  }
}

TEST_F(LatinWords, AreEnteredWithTheirTextAndEntry) {
  latin_area area("happy-TV");
  pronounce(area);
  ASSERT_EQ(area.syllable_count, 4);
  // All 8 bytes are consumed. T stands at 6, after 1 break byte for the hyphen, and both syllables
  // of TV carry that offset because they are one word. Every syllable here has two phones, so
  // phone 2 * i + 1 belongs to syllable i.
  EXPECT_EQ(area.run_start, 8);
  EXPECT_EQ(area.entry_references[0], dictionary.references.at("happy"));
  EXPECT_EQ(area.entry_references[2], 0U);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(area.syllables[i].text_offset, i < 2 ? 0 : 6);
    EXPECT_EQ(area.break_bytes[i], i < 2 ? 0 : 1);
    EXPECT_EQ(area.phone_syllables[2 * i + 1], i);
  }
}

TEST_F(LatinWords, OfMoreThanFifteenSyllablesAreStoredInChunks) {
  // Nine letters of two syllables each make 18. The first chunk takes 15: its first syllable
  // stores the length, and its last, 14 further on, stores -14.
  latin_area area("WWWWWWWWW");
  pronounce(area);
  ASSERT_EQ(area.syllable_count, 18);
  EXPECT_EQ(area.word_lengths[0], 15);
  EXPECT_EQ(area.word_lengths[14], -14);
  EXPECT_EQ(area.word_lengths[15], 3);
}

TEST_F(LatinWords, NeverTakeMoreRoomThanTheAreaHas) {
  for (uint8_t syllables = 0; syllables <= 6; ++syllables) {
    for (uint16_t phones = 0; phones <= 14; ++phones) {
      latin_area words("happy-W-bobo", syllables, phones);
      pronounce(words);
      latin_area transcribed("", syllables, phones);
      enw_add_syllables(transcribed, "bibibibibibibibi");
      for (const latin_area* area : {&words, &transcribed}) {
        EXPECT_LE(area->syllable_count, syllables);
        // The area starts zeroed, so a phone written just past the capacity would show.
        EXPECT_EQ(area->phones[phones], 0);
      }
      // The three words need 2 + 2 + 2 syllables and 4 + 6 + 4 phones; with less room, some of the
      // run is left pending.
      EXPECT_EQ(words.run().empty(), syllables == 6 && phones == 14);
    }
  }
}

TEST(LatinSyllables, AreCutBeforeTheirOnsets) {
  for (const std::string expected : {"s t aa p", "eh k s.t r ax", "s ih ng.er", "ax.p l ay",
                                     "b ay y er", "ae m.r ow", "ae.s r ow", "iy.ow", "s t"}) {
    std::string names = expected;
    // The input is the expected answer without its cuts, which the pass must put back. "s t" has
    // no vowel and is still one syllable.
    std::ranges::replace(names, '.', ' ');
    const std::vector<uint8_t> phones = pack_writer::parse_english_phones(names);
    latin_area area("");
    std::ranges::transform(phones, area.phones, en_to_shared_phone);

    std::string cut;
    const size_t count = enw_syllabify_phones(area, 0, 0, phones.size(), {});
    for (size_t i = 0; i < count; ++i) cut += '.' + area.syllable_text(i);
    EXPECT_EQ(cut, '.' + expected);
  }
}

TEST(LatinTranscriptions, GiveSyllablesWithTheStressOfTheirMarks) {
  const struct {
    std::string_view symbols, syllables;
  } cases[] = {{"h\xC1\xCDl\xC1u", "hh ax1.l ow2"},
               {"\xCEi\xC1\xCA", "ir t s3"},
               {"'s\xC3 a", "s oo2"},
               {"!", ""}};
  for (const auto& c : cases) {
    latin_area area("");
    enw_add_syllables(area, c.symbols);
    EXPECT_EQ(area.describe(), c.syllables);
    // A transcription leaves a single "?" as the text of its word, or nothing when it gave no
    // syllable.
    EXPECT_EQ(std::string_view(area.text, area.pending_bytes), c.syllables.empty() ? "" : "?");
  }
}

}  // namespace
}  // namespace tts
