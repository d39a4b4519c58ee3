/*
 * Checks the English dictionary from two sides: index bytes laid out by hand pin down the stored
 * format, and dictionaries made by write_english_dictionary must read back as they were written. A
 * pack holding the index is opened by a word_reader, which is then asked for candidates, the
 * entries that can begin a text, or for one whole word through look_up. Since look_up picks its
 * entry from the same candidates, a change in the search shows in both. Further tests cover the
 * candidate limit, compounds and failed reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/tts/english/word/word_reader.h"

namespace tts {
namespace {

using pack_writer::english_word;
using pack_writer::write_english_dictionary;
using testing::ElementsAre;
using testing::ElementsAreArray;

// "length:kind" for each candidate.
std::string describe(const edict_candidates& candidates) {
  // Each candidate is written with a space before it, and the final erase drops the first one.
  // With no candidates the string is empty, where erasing at position 0 is still allowed and gives
  // "".
  std::string line;
  for (const edict_candidate& found : candidates) {
    line += " " + std::to_string(found.length) + ":" + std::to_string(found.kind);
  }
  return line.erase(0, 1);
}

// The words differ in text alone and share one phone and one stress, so this suits tests that look
// at which entries are found and not at what they hold.
pack_writer::pack pack_of(const std::vector<std::string>& texts) {
  std::vector<english_word> words;
  for (const std::string& text : texts) words.push_back({text, "ax", "y"});
  return pack_with(write_english_dictionary(words));
}

TEST(EnglishDictionary, ReadsHandWrittenBytes) {
  const std::string index = trie_of_one_block(
      'h', {0,                                               // no tail records
            0x108B, 0xADC0, 0x8C04, 0x8091, 0x9969, 0xE000,  // (h)ello
            0x0500, 0x87C1, 0xE403, 0x90F0});  // (h)i, with the class in its rank word
  std::vector<uint16_t> whole_keys{1, 0x0303, 0x6120, 0x0062, 0x87D5, 0x8109, 0xC800};  // "a b"
  // The unused rest of the block is filled with zero words, up to 16 in all.
  whole_keys.resize(16);
  word_reader reader(pack_with({index, bytes_of(whole_keys), {}}));

  // A second_primary of 255 means that there is none; "A b" has primary stress on phone 0 and
  // again on phone 1. The capitals are there because look-up must ignore case, in single words and
  // in keys with a space.
  const struct {
    std::string_view text, phones;
    uint8_t primary, second_primary, word_class, rank;
  } cases[] = {{"Hello", "hh ax l ow", 1, 255, 1, 1},
               {"hI", "hh ay", 0, 255, 18, 200},
               {"A b", "ey", 0, 1, 40, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const edict_word word = reader.look_up(c.text);
    EXPECT_EQ(phone_text(word.phones), c.phones);
    EXPECT_EQ(word.primary, c.primary);
    EXPECT_EQ(word.second_primary, c.second_primary);
    EXPECT_EQ(word.word_class, c.word_class);
    EXPECT_EQ(word.rank, c.rank);
  }
}

TEST(EnglishDictionary, AnExtendedIndexHasASyllableListBeforeTheRankWord) {
  std::string head = "ENGLISHDICTRES";
  head.resize(1024);
  head[39] = 1;
  // The last two words are those of (h)i in the test above, so class 18 and rank 200 must come out
  // again, although the syllable list now stands before them.
  const std::string body =
      trie_of_one_block('h', {0, 0x0500, 0x87C1, 0x8205, 0x8700, 0xE403, 0x90F0});
  word_reader reader(pack_with({head + body, {}, {}}));

  const edict_word word = reader.look_up("hi");
  EXPECT_EQ(phone_text(word.phones), "hh ay");
  EXPECT_THAT(std::vector(word.syllable_starts.begin(), word.syllable_starts.end()),
              ElementsAre(5, 7));
  // Class and tag are read straight from the entry reference, without look_up. The tag is the same
  // 200 that the test above sees as the rank.
  const uint32_t entry = reader.candidates("hi")[0].entry;
  EXPECT_EQ(edict_entry_class(reader.context(), reader.dictionary, entry), 18);
  EXPECT_EQ(edict_entry_tag(reader.context(), reader.dictionary, entry), 200);
}

TEST(EnglishDictionary, EveryKindOfEntryReadsBack) {
  // Sixteen phones, given to two entries so that long phone lists are read back too.
  const std::string most_phones = "s ch sh th f p t k hh r uw ur uh iy ir ih";
  const std::vector<english_word> words{
      {"one", "w ah n", "y", 15, 255, {0}},      {"two", "t uw", "zay", 16, 0, {0, 1, 2}},
      {"six", "s", "aya", 142, 7, {0, 1, 2, 3}}, {"internationalisations", most_phones, "ya", 1},
      {"o'clock", most_phones, "ay", 31},        {"new york", "n uw", "yy", 32}};
  word_reader reader(pack_with(write_english_dictionary(words)));
  for (const english_word& written : words) {
    SCOPED_TRACE(written.text);
    const edict_word word = reader.look_up(written.text);
    EXPECT_EQ(phone_text(word.phones), written.phones);
    // Stress is written with one letter for each phone: y is primary, z secondary and a none.
    // "zay" therefore has its secondary stress at 0 and its primary at 2.
    EXPECT_EQ(word.primary, written.stress.find('y'));
    // Without a z, find returns npos, which the cast cuts to 255, the reader's value for no
    // secondary stress.
    EXPECT_EQ(word.secondary, static_cast<uint8_t>(written.stress.find('z')));
    EXPECT_EQ(word.word_class, written.word_class);
    EXPECT_EQ(word.rank, written.rank);
    EXPECT_THAT(written.syllable_starts,
                ElementsAreArray(word.syllable_starts.data(), word.syllable_starts.size()));
  }
}

TEST(EnglishDictionary, AnEntryMayLeaveItsPhonesToTheLetterTrees) {
  // The entry has a stress but no phones. look_up passes the letter model and the text along with
  // the entry, and the phones are worked out from the letters of "box".
  word_reader reader(pack_with(write_english_dictionary({{"box", "", "y"}})));
  EXPECT_EQ(phone_text(reader.look_up("box").phones), "b ah k s");
}

TEST(EnglishDictionary, FindsWholeKeysWordsAndStems) {
  word_reader reader(pack_of({"be", "happy", "knife", "leaf", "make", "new", "new york", "news",
                              "newspaper", "y", "yes"}));
  // Kind 1 is a word found in full; the others are stems that lost their ending. "making" holds
  // "mak" of "make" (3:2), "happiest" holds "happ" of "happy" (4:4), "leaves" holds "lea" of
  // "leaf" (3:8) and "knives" holds "kni" of "knife" (3:16). A stem needs something after it, so
  // "mak" alone finds nothing. A listed word comes alone: "newspaper man" gives 9:1 without "new"
  // or "news". "yo" shows that a stem can even have length 0, from "y" without its y.
  const struct {
    std::string_view text, candidates;
  } cases[] = {
      {"New York.", "8:1"}, {"new yorker", "3:1"}, {"new yor", "3:1"}, {"newspaper man", "9:1"},
      {"happiest", "4:4"},  {"leaves", "3:8"},     {"making", "3:2"},  {"knives", "3:16"},
      {"maker", "4:1 3:2"}, {"bing", "1:2"},       {"yo", "1:1 0:4"},  {"mak", ""},
      {"mad", ""},          {"zoo", ""},           {"1st", ""},        {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(describe(reader.candidates(c.text)), c.candidates) << c.text;
}

TEST(EnglishDictionary, FindsTheSamePrefixesAsASet) {
  // The fixed seed makes each run use the same words, so a failure can be repeated.
  std::mt19937 random(1);
  std::set<std::string> texts;
  while (texts.size() < 4000) texts.insert(random_word(random));
  std::vector<english_word> words;
  for (const std::string& text : texts) words.push_back({text, "ax", "y"});
  const auto dictionary = write_english_dictionary(words);
  word_reader reader(pack_with(dictionary));

  for (int round = 0; round < 3000; ++round) {
    const std::string text = random_word(random);
    // One entry for each length is enough here. The words use the letters a, b, c and z, so none
    // ends in the e, y or f that a stem can lose, and at most nine prefixes stay below the limit
    // of 16 candidates.
    std::map<size_t, uint32_t> expected;
    for (size_t length = 1; length <= text.size(); ++length) {
      const auto word = dictionary.references.find(text.substr(0, length));
      if (word != dictionary.references.end()) expected[length] = word->second;
    }
    std::map<size_t, uint32_t> found;
    for (const edict_candidate& each : reader.candidates(text)) found[each.length] = each.entry;
    // A text that is itself a word need not list its shorter prefixes, so just the full length is
    // compared. For other texts the whole set of prefixes must agree.
    if (texts.contains(text)) {
      ASSERT_EQ(found[text.size()], expected[text.size()]) << text;
    } else {
      ASSERT_EQ(found, expected) << text;
    }
  }
}

TEST(EnglishDictionary, KeepsNoMoreThanSixteenCandidates) {
  std::vector<std::string> texts;
  for (size_t length = 1; length <= 14; ++length) {
    // The plain runs of a would give 14 candidates, too few to reach the limit. The forms in e and
    // y have those same runs as stems, which takes the number of possible matches past 16.
    for (const char* ending : {"", "e", "y"}) texts.push_back(std::string(length, 'a') + ending);
  }
  EXPECT_EQ(word_reader(pack_of(texts)).candidates(std::string(300, 'a')).size(), 16U);
}

TEST(EnglishDictionary, TellsCompoundsOfTwoAndThreeWords) {
  std::vector<english_word> words;
  for (const char* text : {"a", "b", "c", "d", "e", "f", "g"}) words.push_back({text, "ax", "y"});
  // The pair a+e is left out on purpose, while the triple a+e+d is listed, so a triple has to be
  // found without its first pair.
  const auto dictionary = write_english_dictionary(words, {{"a", "b"},
                                                           {"a", "c"},
                                                           {"a", "d"},
                                                           {"a", "f"},
                                                           {"a", "g"},
                                                           {"a", "b", "c"},
                                                           {"a", "e", "d"}});
  word_reader reader(pack_with(dictionary));
  // Takes the first candidate of a one-letter text, so the letter must be a word of the dictionary
  // or the list would be empty.
  const auto entry = [&](char letter) { return reader.candidates({&letter, 1})[0].entry; };

  const struct {
    std::string_view words;
    // Counts the words joined to the first one. "abd" gives 1, since a+b is listed but a+b+d is
    // not; "aec" gives 0, since a+e alone is no compound.
    size_t joined;
  } cases[] = {{"abc", 2}, {"aed", 2}, {"abd", 1}, {"aga", 1}, {"aec", 0}, {"bca", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(edict_compound_test(reader.context(), reader.dictionary, entry(c.words[0]),
                                  entry(c.words[1]), entry(c.words[2])),
              c.joined)
        << c.words;
  }
}

TEST(EnglishDictionary, FindsNothingWithoutAnIndexOrAfterAFailedRead) {
  EXPECT_TRUE(word_reader(pack_writer::base_pack()).candidates("news").empty());

  const pack_writer::pack pack = pack_of({"new", "new york", "news"});
  // Fails the first read of the look-up, then the second, and so on, until a round ends before its
  // failing read is reached. That last round checks the normal result, so the loop needs no known
  // number of reads.
  for (int64_t read = 0;; ++read) {
    // With caching on, a look-up might not reach the pack, and the chosen read would not fail.
    word_reader reader(pack, {.cached = false});
    reader.pack.failing_read = reader.pack.reads + read;
    const size_t found = reader.candidates("newspaper").size();
    const bool failed = reader.pack.reads > reader.pack.failing_read;
    EXPECT_EQ(reader.context().ok(), !failed);
    // The two are "new" and "news"; "new york" does not fit "newspaper". After a failure even the
    // candidates already found must be dropped.
    EXPECT_EQ(found, failed ? 0U : 2U);
    if (!failed) break;
  }
}

TEST(EnglishDictionary, AStressPatternWithoutARowKeepsItsPrimaryStress) {
  // The y stands at position 2 of the pattern, and that position must survive although the word
  // has a single phone.
  word_reader reader(pack_with(write_english_dictionary({{"a", "ax", "aayay"}})));
  EXPECT_EQ(reader.look_up("a").primary, 2);
}

}  // namespace
}  // namespace tts
