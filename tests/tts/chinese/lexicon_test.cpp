// The readers of the character table and the domain dictionary: against bytes written by hand, and
// against what the writer was given.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "gbk_literal.h"
#include "little_endian.h"
#include "tests/tts/chinese/chinese_engine.h"
#include "tts/chinese/tables/parts_of_speech.h"

namespace tts {
namespace {

using namespace std::string_literals;
using little_endian::append;
using little_endian::store;
using pack_writer::lexicon_entry;

// Low byte first: 17 and 36 become 11 00 24 00.
std::string units(std::initializer_list<uint16_t> values) {
  std::string bytes;
  for (const uint16_t value : values) append<uint16_t>(bytes, value);
  return bytes;
}

// A table whose only entry is that of 你. Tag list 0 is "r" and list 16 "nvbd"; class list 1 is
// "xm".
chinese_pack pack_with_entry(const std::string& entry) {
  // Eight bytes of header, then 72 * 95 index slots of four bytes, one for each lead byte from B0
  // and each second byte from A1. 好 is BA C3, so its slot is (C3 - A1) * 72 + (BA - B0) = 34 * 72
  // + 10. 你 is C4 E3: 66 * 72 + 20 = 4772, and 8 + 4 * 4772 = 19096.
  std::string table(8 + 4 * 72 * 95, '\0');
  // Must run before the entry is appended, as the size at this moment is where the entry will
  // begin.
  store<uint32_t>(&table[19096], table.size());
  // With the top bit set the slot holds a reading itself, syllable 116 with tone 3, in place of an
  // offset. So 好 can be read without an entry.
  store<uint32_t>(&table[8 + 4 * (34 * 72 + 10)], 0x80000000 | (116 << 4 | 3));  // 好 hao3
  table += entry;
  store<uint32_t>(&table[0], table.size());
  // Offsets count from the start of this block. Before the letters stand 2 + 2 + 30 + 2 = 36
  // bytes, so "r" is at 36 and "nvbd", two bytes on, at 38. In the class block below, "xm" follows
  // two units and so is at 4.
  table += units({17, 36}) + std::string(30, '\0') + units({38}) + "r\0nvbd\0"s;
  store<uint32_t>(&table[4], table.size());
  table += units({0, 4}) + "xm\0"s;

  chinese_pack pack;
  pack.raw = {{mandarin_table_id, table}};
  return pack;
}

// Tags are kept as codes and need turning into letters, while classes are letters already. Each is
// followed by its weight, so v with 10 gives "v10".
std::string spelled(const cn_weighted_list& list, bool as_tags) {
  std::string text;
  for (size_t i = 0; i < list.count; ++i) {
    text += as_tags ? cnlex_pos_letter(list.items[i]) : static_cast<char>(list.items[i]);
    text += std::to_string(list.weights[i]);
  }
  return text;
}

// The first byte, 0x28, is the cost 40 of 你 alone, and 0x3C further on is the cost 60 of 你好. In
// the readings a third tone turns into a second before another third tone, so just the last 你
// keeps ni3. The lone 好 has no entry to take tags from and comes out as n.
TEST(CharacterTable, ReadsAPlainEntry) {
  const chinese_pack pack = pack_with_entry("\x28\x10\x00\x02\xB3\x0D\x3C\x00\xBA\xC3"s);
  direct_stage direct(pack);
  const cn_char_match match =
      cnlex_char_entry(direct.context(), direct.lexicon().characters, "你好"_gbk);
  EXPECT_EQ(match.words[0].cost, 40);
  EXPECT_EQ(match.words[1].cost, 60);
  EXPECT_EQ(chinese_engine(pack).readings("你好好你"_gbk), "你ni2好hao2|好hao2|你ni3"_gbk);
  EXPECT_EQ(chinese_engine(pack).tags("你好好"_gbk), "r-n");
}

TEST(CharacterTable, ReadsEscapesWeightsAndReadingIndexes) {
  constexpr uint16_t hao = 0xC3BA;
  direct_stage direct(pack_with_entry(
      // Escaped tags, two readings of which it takes the second, classes, and byte-sized lists.
      units({0xAF28, 0x0501, 0x0F0A, 0x4601, 0x3264, 0x0004, 0x0DB3, 0x0DB2}) +
      // 你好, with reading indexes 1 and 2 and classes in one unit.
      units({0x703C, hao, 0x9101, 0x8101}) +
      // 你好好, divided after 1, with reading indexes, then classes.
      units({0x3045, hao, hao, 0x80C1, 0x8301, 0x8004})));
  tts_context& ctx = direct.context();
  const cn_char_table& table = direct.lexicon().characters;
  // Slot i of the words is for i + 1 characters. The text has four, so that the last slot is asked
  // for a word the table lacks; such a slot has code 0.
  const cn_char_match match = cnlex_char_entry(ctx, table, "你好好好"_gbk);
  const auto& [character, pair, triple, none] = match.words;

  EXPECT_EQ(spelled(cnlex_entry_tags(ctx, table, character.reference), true), "n0v10n20d30");
  EXPECT_EQ(spelled(cnlex_entry_classes(ctx, table, character.reference), false), "x200m100");
  EXPECT_EQ(cnlex_syllable_parts(ctx, table, match.readings, character.reading_index(0)).tone, 6);
  // Reading indexes take three bits a character, the first character lowest, which is why they are
  // written in octal: 021 is index 1 for 你 and 2 for 好.
  EXPECT_EQ(pair.reading_indexes, 021);
  EXPECT_EQ(spelled(cnlex_entry_tags(ctx, table, pair.reference), true), "r1");
  EXPECT_EQ(spelled(cnlex_entry_classes(ctx, table, pair.reference), false), "x2m2");
  EXPECT_TRUE(cnlex_char_flag(ctx, table, pair.reference));
  EXPECT_FALSE(cnlex_char_flag(ctx, table, triple.reference));
  EXPECT_EQ(triple.code, 19);
  EXPECT_EQ(triple.cost, 20);
  // From the right: index 1 for the first character, 0 for the second, 3 for the third.
  EXPECT_EQ(triple.reading_indexes, 0301);
  EXPECT_EQ(spelled(cnlex_entry_classes(ctx, table, triple.reference), false), "x6m8");
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(cnlex_char_entry_alt(ctx, table, "你好好"_gbk).words[1].code, 0);
  // Reference 0 stands for no entry and still yields a usable list, a noun of weight 0.
  EXPECT_EQ(spelled(cnlex_entry_tags(ctx, table, 0), true), "n0");
}

// Counts through the characters from B0A1, 94 to a lead byte: 0 is B0A1, 93 is B0FE, 94 is B1A1.
// Numbers from 72 * 94 on would leave the area that the index covers.
std::string character(size_t number) {
  return {static_cast<char>(0xB0 + number / 94), static_cast<char>(0xA1 + number % 94)};
}

// Even weights, in the order in which the writer keeps tags.
std::vector<pack_writer::weighted_letter> random_letters(std::mt19937& random, std::string_view all,
                                                         size_t count, int first, int step) {
  std::vector<pack_writer::weighted_letter> letters;
  // Takes neighbouring letters, so none comes twice. The start is at most 7, and a run that
  // reaches the end of `all` is cut short, which makes `count` an upper limit.
  for (const char letter : all.substr(random() % 8, count)) {
    letters.push_back({letter, static_cast<uint8_t>(first)});
    // Weights must stay within a byte. With the arguments below, nine classes climb from 100 to at
    // most 180, and eight Cantonese tags fall from 128 to no less than 93.
    first += step * static_cast<int>(1 + random() % 5);
  }
  return letters;
}

// Has the same form as the reader's `spelled`, so that lists can be compared as strings and a
// mismatch is easy to read.
std::string spelled(const std::vector<pack_writer::weighted_letter>& letters) {
  std::string text;
  for (const auto& each : letters) text += each.letter + std::to_string(each.weight);
  return text;
}

// The first characters have lists of all sizes, and so of every count format.
TEST(CharacterTable, GivesBackWhatTheWriterWasGiven) {
  for (const cn_table_kind kind : {cn_table_kind::mandarin, cn_table_kind::cantonese}) {
    const bool cantonese = kind == cn_table_kind::cantonese;
    std::mt19937 random(132);
    const auto random_word = [&random] {
      // Half of the words start with character 0, a quarter with character 1, and so on. The bit
      // 0x400 is set so that the count of zeros ends at 10, even for a random number of 0.
      std::string text = character(std::countr_zero(random() | 0x400));
      for (size_t left = random() % 4; left > 0; --left) text += character(random() % 24 * 50);
      return text;
    };
    std::map<std::string, lexicon_entry> entries;
    for (int i = 0; i < 2500; ++i) {
      lexicon_entry entry{random_word()};
      for (size_t at = 0; at < entry.text.size(); at += 2) {
        // Seven tones of one syllable keep a character at seven different readings or fewer,
        // however many words it is in. Eight are refused, as the test of the writer below shows.
        entry.readings.push_back("ban" + std::to_string(1 + random() % 7));
      }
      entry.cost = random() % 64 * 4;
      entry.tags = random_letters(random, pos_letters, 2 + random() % 7, cantonese ? 128 : 0,
                                  cantonese ? -1 : 2);
      entry.classes = random_letters(random, "abcdefghijklmnopq", random() % 10, 100, 2);
      // A word drawn twice keeps its first entry, since the writer gets each text once and the
      // checks below look for that very entry.
      entries.emplace(entry.text, entry);
    }
    chinese_pack pack;
    pack.kind = kind;
    // Leaves the table with nothing but the random entries, so a word absent from `entries` must
    // be absent from the table.
    pack.lexicon.clear();
    for (const auto& [text, entry] : entries) pack.lexicon.push_back(entry);
    direct_stage direct(pack);
    tts_context& ctx = direct.context();
    const cn_char_table& table = direct.lexicon().characters;

    for (const auto& [text, entry] : entries) {
      const cn_word_match word = cnlex_char_entry(ctx, table, text).words[text.size() / 2 - 1];
      ASSERT_EQ(cn_code_length(word.code), text.size() / 2);
      ASSERT_EQ(word.cost, entry.cost);
      ASSERT_EQ(spelled(cnlex_entry_tags(ctx, table, word.reference), true), spelled(entry.tags));
      ASSERT_EQ(spelled(cnlex_entry_classes(ctx, table, word.reference), false),
                spelled(entry.classes));
      // A word stores no readings of its own, just an index for each character into that
      // character's list. So the list comes from looking up the character by itself, and the index
      // from the word.
      for (size_t i = 0; i < entry.readings.size(); ++i) {
        const cn_reading_list list = cnlex_char_entry(ctx, table, text.substr(2 * i, 2)).readings;
        ASSERT_EQ(cnlex_syllable_parts(ctx, table, list, word.reading_index(i)),
                  py_decode_as(kind, py_parse(kind, entry.readings[i])));
      }
    }
    // New words from the same generator start with the same few characters, so the search goes
    // through well-filled lists and still has to find nothing. Single characters are passed over.
    for (int i = 0; i < 2500; ++i) {
      const std::string text = random_word();
      if (text.size() == 2 || entries.contains(text)) continue;
      ASSERT_EQ(cnlex_char_entry(ctx, table, text).words[text.size() / 2 - 1].code, 0);
    }
  }
}

// Among the limits tried are a word of five characters, where a match has slots for four, a
// reading that is no syllable, and a character with eight readings.
TEST(CharacterTable, TheWriterRefusesWhatTheFormatCannotHold) {
  const std::vector<lexicon_entry> cases[] = {
      {{gbk("喆"_gbk)}},
      {{gbk("王喆"_gbk)}, {gbk("王喆"_gbk)}},
      {{gbk("王偉"_gbk), {"wang2"}}},
      {{gbk("王玥"_gbk)}},
      {{gbk("一二三四五"_gbk)}},
      {{gbk("王"_gbk), {"wng2"}}},
      {{gbk("王"_gbk), {"a1", "a2", "a3", "a4", "a5", "o1", "o2", "o3"}}}};
  for (const auto& entries : cases) {
    EXPECT_THROW(pack_writer::write_character_table(entries), std::invalid_argument)
        << &entries - cases;
  }
}

std::string dwords(std::initializer_list<uint32_t> values) {
  std::string bytes;
  for (const uint32_t value : values) append<uint32_t>(bytes, value);
  return bytes;
}

// One place name, 你好是, whose last character reads "ma2", in parts of one and two characters.
std::string hand_written_dictionary(uint32_t sibling) {
  // The five numbers are where the sections begin: the header ends at 20, the syllable names at
  // 27, the tag section at 37, the first characters at 39 and their links at 43, where the nodes
  // start. Links count from there, so 你 leads to node 0, the one for 好是. 0xFFFFFFFF is a link to
  // nothing. The last units pick syllable 0, "ma", and tone '2'.
  return dwords({20, 27, 37, 39, 43}) + units({1, 0}) + "ma\0"s + dwords({1}) + units({'s'}) +
         dwords({1}) + gbk("你"_gbk) + dwords({0}) + "\x02" + gbk("好是"_gbk) +
         dwords({0xFFFFFFFF, sibling}) + "\x09" + units({0, '2'}) + "\x04";
}

// 你 keeps its third tone before 好 because the two are in different parts of the name. The tag s
// belongs to the whole match and shows on its first character; the words after it have their own.
TEST(DomainDictionary, ReadsHandWrittenBytesAndSurvivesARing) {
  chinese_pack pack;
  pack.raw = {{mode_domain_dictionary_ids[0], hand_written_dictionary(0xFFFFFFFF)}};
  EXPECT_EQ(chinese_engine(pack).readings("你好是"_gbk), "你ni3|好hao3是ma2"_gbk);
  EXPECT_EQ(chinese_engine(pack).tags("你好是你是"_gbk), "s--rv");

  // Node 0 is now its own sibling. 你 leads to it, 好是 does not fit 是, and the next node to try is
  // the same again. The search has to give up with an error on the context.
  pack.raw = {{mode_domain_dictionary_ids[0], hand_written_dictionary(0)}};
  direct_stage direct(pack);
  EXPECT_FALSE(pdict_longest_match(direct.context(), direct.lexicon().domain, "你是"_gbk));
  EXPECT_FALSE(direct.context().ok());
}

// Weights differ from word to word, so a value left over from a longer or shorter candidate shows.
// 一二三七 goes as far as 一二三, which begins three words but is none, and must fall back to 一二 with its
// weight of 10.
TEST(DomainDictionary, TagAndCostBelongToTheMatch) {
  chinese_pack pack;
  pack.domain[0] = {{gbk("一二"_gbk), 's', 10},     {gbk("一二三四"_gbk), 's', 20},
                    {gbk("一二三五"_gbk), 's', 30}, {gbk("一二三六"_gbk), 'v', 40},
                    {gbk("七"_gbk), 's', 50},       {gbk("七八九"_gbk), 's', 60},
                    {gbk("七八"_gbk), 'v', 70}};
  const struct {
    std::string_view text;
    int length, pos, weight;
  } cases[] = {{"一二三七"_gbk, 2, pos_place, 10},
               {"一二三六"_gbk, 4, pos_verb, 40},
               {"一二三四"_gbk.substr(0, 6), 2, pos_place, 10},
               {"七"_gbk, 1, pos_place, 50},
               {"七八九"_gbk, 3, pos_place, 60},
               {"七八九十"_gbk, 2, pos_verb, 70},
               {"一"_gbk, pdict_no_match, pdict_no_value, 0}};
  // One dictionary serves the whole list, and it holds the result of the last search. The case of
  // 一, which begins words but is none, comes after matches and so shows that their values are
  // cleared.
  direct_stage direct(pack);
  pdict& dictionary = direct.lexicon().domain;
  for (const auto& c : cases) {
    EXPECT_EQ(pdict_longest_match(direct.context(), dictionary, c.text), c.length > 0);
    EXPECT_EQ(pdict_match_chars(dictionary), c.length) << &c - cases;
    EXPECT_EQ(pdict_match_pos(dictionary), c.pos) << &c - cases;
    EXPECT_EQ(pdict_match_weight(dictionary), c.weight) << &c - cases;
  }
}

TEST(DomainDictionary, FindsTheLongestWordAsAPlainSearchDoes) {
  std::mt19937 random(149);
  // With just three characters to draw from, B0A1, B1A2 and B2A3, many words begin alike or
  // contain one another.
  const auto random_text = [&random] {
    std::string text;
    for (size_t left = 1 + random() % 16; left > 0; --left) text += character(random() % 3 * 95);
    return text;
  };
  std::map<std::string, pack_writer::domain_word> words;
  for (int i = 0; i < 200; ++i) {
    // The cost is the number of the draw, below 200, so it tells which word was matched.
    pack_writer::domain_word word{random_text(), 'n', static_cast<uint8_t>(i)};
    for (size_t at = 0; at < word.text.size(); at += 2) {
      word.readings.push_back(random() % 2 == 0 ? "" : std::string(py_name(random() % 400)) + "3");
    }
    words.emplace(word.text, word);
  }
  chinese_pack pack;
  for (const auto& [text, word] : words) pack.domain[0].push_back(word);
  direct_stage direct(pack);
  pdict& dictionary = direct.lexicon().domain;

  for (int i = 0; i < 1000; ++i) {
    // Even rounds start with a listed word, which ensures a match; in odd rounds there may be
    // none.
    std::string text =
        (i % 2 == 0 ? pack.domain[0][random() % words.size()].text : "") + random_text();
    // Has to come before the loop, which then shortens the text one character at a time until it
    // is a listed word: the plain search.
    const bool found = pdict_longest_match(direct.context(), dictionary, text);
    while (!text.empty() && !words.contains(text)) text.resize(text.size() - 2);
    ASSERT_EQ(found, !text.empty());
    if (!found) continue;

    const size_t length = text.size() / 2;
    ASSERT_EQ(pdict_match_chars(dictionary), static_cast<int>(length));
    ASSERT_EQ(pdict_match_weight(dictionary), words[text].cost);
    // Up to four characters make one segment; beyond that it is one for every two, rounded down,
    // so 5 give 2 and 7 give 3.
    ASSERT_EQ(pdict_segment_count(direct.context(), dictionary), length <= 4 ? 1 : length / 2);
    char buffer[8];
    for (size_t k = 0; k < length; ++k) {
      // An empty reading has size 0. The buffer has room for the longest ones, such as "zhuang3"
      // with its 7 characters.
      const int size = pdict_char_reading(direct.context(), dictionary, k, buffer);
      ASSERT_EQ(std::string(buffer, size), words[text].readings[k]);
    }
    ASSERT_EQ(pdict_char_reading(direct.context(), dictionary, length, buffer),
              pdict_past_the_match);
  }
}

}  // namespace
}  // namespace tts
