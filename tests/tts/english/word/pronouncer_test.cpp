/*
 * Checks how a word is taken apart into a prefix, a dictionary stem and a suffix, and how those
 * parts change each other's sounds and class. The pronouncer tests run ena_pronounce_word on small
 * dictionaries and compare whole lists of analyses, written as text by analyse, so order and
 * scores count as well. The affix tests call the matching and phone rules directly on stems made
 * by stem_of, without a dictionary. Affixes are named by their row number throughout, and row 0
 * means that there is none.
 */
#include "tts/english/word/pronouncer.h"

#include <gtest/gtest.h>

#include "pack_writer/english/letter_trie.h"
#include "tests/tts/english/word/word_reader.h"

namespace tts {
namespace {

using namespace en_class;

// Just "cat" has a rank. It is subtracted from the score, which is why the results for "cat" below
// are 6 lower than those of other nouns.
pack_writer::pack sample_pack() {
  const struct {
    const char* text;
    uint8_t word_class;
    uint8_t rank = 0;
  } stems[] = {{"a", determiner},    {"act", verb},
               {"box", noun},        {"cat", noun, 6},
               {"happy", adjective}, {"knife", noun},
               {"leaf", noun},       {"love", verb},
               {"make", verb},       {"stop", verb},
               {"rich", adjective},  {"war", noun},
               {"fast", adjective},  {"hung", past_or_participle}};
  std::vector<pack_writer::english_word> words;
  for (const auto& stem : stems)
    words.push_back({stem.text, "ax", "y", stem.word_class, stem.rank});
  return pack_with(write_english_dictionary(words));
}

// "prefix row/stem length/suffix row>end=score" for each analysis, and ">end" for a filler.
std::string analyse(word_reader& reader, std::string_view word) {
  using std::to_string;
  std::string line;
  for (const en_analysis& each : ena_pronounce_word(reader.context(), reader.dictionary, word)) {
    // An entry of 0 marks a filler, a stretch of letters without a stem, and its score is always
    // 255.
    if (each.entry == 0) {
      EXPECT_EQ(each.score, 255);
      line += " >" + to_string(each.end);
    } else {
      line += " " + to_string(each.prefix.row) + "/" + to_string(each.stem_length) + "/" +
              to_string(each.suffix.row) + ">" + to_string(each.end) + "=" + to_string(each.score);
    }
  }
  return line.erase(0, 1);
}

// Builds a stem straight from phone names, so that an affix rule can be tested with sounds and
// classes that no entry has.
edict_word stem_of(const std::string& phones, uint8_t word_class) {
  edict_word stem;
  stem.phones.append(pack_writer::parse_english_phones(phones));
  stem.word_class = word_class;
  return stem;
}

TEST(EnglishPronouncer, AnAnalysisOfTheWholeWordComesAlone) {
  word_reader reader(sample_pack());
  // The scores add up from parts: 256 for a stem, 64 more for a suffix and 79 more for a prefix,
  // less the rank. "cats" gives 256 + 64 - 6 = 314 and "unmaking" 256 + 64 + 79 = 399. A hyphen
  // after the prefix saves its 79, so "anti-war" has 256. The stem length leaves out changed and
  // doubled letters: "knives" has a stem of 3, and the second p of "stopping" belongs to the
  // suffix.
  const struct {
    std::string_view word, analysis;
  } cases[] = {
      {"Cat.", "0/3/0>3=250"},       {"cats", "0/3/2>4=314"},      {"cat's", "0/3/3>5=314"},
      {"boxes", "0/3/4>5=320"},      {"leaves", "0/3/6>6=320"},    {"knives", "0/3/6>6=320"},
      {"making", "0/3/49>6=320"},    {"stopping", "0/4/49>8=320"}, {"stopped", "0/4/25>7=320"},
      {"loved", "0/4/25>5=320"},     {"fastest", "0/4/37>7=320"},  {"action", "0/3/46>6=320"},
      {"happiness", "0/4/45>9=320"}, {"anti-war", "24/3/0>8=256"}, {"antiwar", "24/3/0>7=335"},
      {"unmaking", "3/3/49>8=399"},  {"enrich", "4/4/0>6=335"},
  };
  for (const auto& c : cases) EXPECT_EQ(analyse(reader, c.word), c.analysis) << c.word;
}

TEST(EnglishPronouncer, PartsComeInTheOrderOfFindingAndThenTheFillers) {
  word_reader reader(sample_pack());
  // An analysis that stops early pays for it. In "happiest" the two additions are 68 and 84, and
  // 320 + 68 + 84 = 472. In "warest" the cut after 3 letters adds the first kind alone, 256 + 84 =
  // 340. Among the fillers the one for the whole word comes first, then the shorter ones from 3
  // letters up. A word in which no stem is found gets no fillers either, as "zoo" shows.
  const struct {
    std::string_view word, analyses;
  } cases[] = {
      // 320 + 4 * (24 - 7), and 4 * (24 - 3) for a cut near the end.
      {"happiest", "0/4/5>7=472 >8 >3 >4"},
      {"catalogue", "0/3/19>5=390 0/3/0>3=418 >9 >3 >4 >5"},
      {"axe", "0/1/0>1=293 >3"},
      // Suffixes and prefixes that the stem's ending or class does not admit.
      {"boxs", "0/3/0>3=428 >4"},
      {"cates", "0/3/0>3=422 >5"},
      {"warest", "0/3/0>3=340 >6"},
      {"hungan", "0/4/0>4=424 >6"},
      {"enact", ""},
      {"zoo", ""},
      {"-cat", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(analyse(reader, c.word), c.analyses) << c.word;
}

TEST(EnglishPronouncer, AFullListDropsTheFillersThatDoNotFit) {
  std::vector<pack_writer::english_word> words;
  // Makes eight words, from "co" to the one of 16 letters, each a prefix of the next.
  for (std::string text = "co"; text.size() <= 16; text += "co") words.push_back({text, "k", "y"});
  word_reader reader(pack_with(write_english_dictionary(words)));
  std::string word;
  while (word.size() < 300) word += "co";
  const en_analyses analyses = ena_pronounce_word(reader.context(), reader.dictionary, word);
  // The list is full at 24. The stems take 16 places, which leaves 8 for the fillers.
  ASSERT_EQ(analyses.size(), 24U);
  EXPECT_NE(analyses[15].entry, 0U);  // Eight stems, and the same eight after the prefix "co".
  // The first filler stops at 24 letters, although the word has 300. The next ones end at 3, 4 and
  // so on, so the eighth ends at 9 and longer ones are dropped.
  EXPECT_EQ(analyses[16].end, 24);
  EXPECT_EQ(analyses[23].end, 9);
}

TEST(EnglishPronouncer, AFailedReadLeavesNoAnalyses) {
  const pack_writer::pack pack = sample_pack();
  // Moves the failing read on by one each round, until the analysis finishes before reaching it.
  for (int64_t read = 0;; ++read) {
    word_reader reader(pack, {.cached = false});
    reader.pack.failing_read = reader.pack.reads + read;
    const std::string analyses = analyse(reader, "enriches");
    const bool failed = reader.pack.reads > reader.pack.failing_read;
    // Nothing found before the failure may remain. The complete result has both affixes, hence
    // 399.
    EXPECT_EQ(analyses, failed ? "" : "4/4/4>8=399");
    if (!failed) break;
  }
}

TEST(EnglishAffixes, MarksLetTheStemsLastLetterTakePart) {
  // The text is what follows the stem, and stem_end is the stem's last letter. With + that letter
  // may be doubled: after p, "PINGs" matches all four letters of "ping", whatever follows. With -
  // the stem's e may serve as the e of the suffix, so "d" matches "-ed" with length 1. The sign #
  // allows both. A length of 0 means no match.
  const struct {
    std::string_view text, pattern;
    uint8_t stem_end;
    size_t length;
  } cases[] = {{"PINGs", "+ing", 'p', 4}, {"ing", "+ing", 'i', 3}, {"ping", "ing", 'p', 0},
               {"ng", "+ing", 'i', 0},    {"d", "#ed", 'e', 1},    {"ped", "#ed", 'p', 3},
               {"d", "-ed", 'e', 1},      {"ed", "-ed", 'e', 2},   {"ped", "-ed", 'p', 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ena_match_affix(c.text, c.stem_end, c.pattern), c.length) << c.text << c.pattern;
  }
}

TEST(EnglishAffixes, SuffixesAdaptToTheStem) {
  const struct {
    uint8_t row;
    std::string_view text;
    // The bar separates the stem's phones from the suffix's. A rule may also change the stem:
    // "lea" loses its f and the suffix brings v z, and "act" loses its t before sh.
    std::string before, after;
  } cases[] = {
      {2, "judge", "jh", "jh|ih z"},
      {2, "month", "th", "th|s"},
      {2, "dog", "g", "g|z"},
      {3, "boss", "s", "s|"},
      {3, "dog", "g", "g|s"},
      {25, "want", "t", "t|ih d"},
      {25, "stop", "p", "p|t"},
      {25, "berth", "th", "th|d"},
      {6, "lea", "iy f", "iy|v z"},
      {46, "act", "t", "sh|ax n"},
      {67, "depart", "t", "ch|ax"},
      {67, "seiz", "z", "jh|ax"},
      {41, "music", "k", "sh|ax n"},
      {17, "real", "iy l", "iy|l iy"},
      {49, "staR", "aa", "aa|r ih ng"},
      {49, "star", "aa r", "aa r|ih ng"},
      {49, "bottl", "t el", "t l|ih ng"},
  };
  for (const auto& c : cases) {
    // The rule alters the stem in place, so each case needs its own, and its phones can be
    // compared only after the call.
    edict_word stem = stem_of(c.before, noun);
    const affix_phones suffix = ena_apply_suffix_rule(c.row, c.text, stem);
    EXPECT_EQ(phone_text(stem.phones) + "|" + phone_text(suffix), c.after) << c.text;
  }
}

TEST(EnglishAffixes, PrefixesAdaptToTheStem) {
  const struct {
    // The prefix depends on the first phone of the stem. Row 14 ends in r before aa but not before
    // s. Row 16 ends in z before ae and in s before ay, so being a vowel does not settle it.
    uint8_t row;
    std::string stem, phones;
  } cases[] = {{14, "aa r m", "f ao r"},
               {14, "s iy", "f ao"},
               {16, "ae k t", "t r ae n z"},
               {16, "ay", "t r ae n s"},
               {26, "ae k t", "ow v er"}};
  for (const auto& c : cases) {
    edict_word stem = stem_of(c.stem, noun);
    EXPECT_EQ(phone_text(ena_prefix_phones(c.row, stem)), c.phones) << c.stem;
  }
}

TEST(EnglishAffixes, TheFirstTagThatAStemCanHaveGivesItsNewClass) {
  // Row 2 gives plural_noun for a noun and third_person for a verb. A stem that can be both
  // becomes plural_noun, because the noun is tried first.
  const struct {
    uint8_t row, before, after;
  } cases[] = {{2, noun_or_verb, plural_noun},
               {2, verb, third_person},
               {2, adverb, noun},
               {8, verb, adjective},
               {37, noun, noun}};
  for (const auto& c : cases) {
    edict_word stem = stem_of("t", c.before);
    ena_apply_suffix_rule(c.row, "t", stem);
    EXPECT_EQ(stem.word_class, c.after) << +c.row;
  }
  // Prefix rules change the class as well: row 4, the prefix found in "enrich", makes a verb of
  // the adjective.
  edict_word rich = stem_of("r ih ch", adjective);
  ena_prefix_phones(4, rich);
  EXPECT_EQ(rich.word_class, verb);
}

}  // namespace
}  // namespace tts
