/*
 * Checks the English word list, a trie that maps whole words to phones, tags and stresses. A small
 * block written by hand fixes the stored format, and thousands of random words written by
 * write_word_list are compared with a std::map. read_entry carries out the full sequence for both:
 * it looks up a record and then reads the phones, tags and stresses from it. The last test covers
 * a pack without a list and a list without words.
 */
#include "pack_writer/english/word_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tests/tts/english/word/word_reader.h"

namespace tts {
namespace {

using pack_writer::listed_word;
using testing::ElementsAre;

pack_writer::pack pack_of(std::string list) {
  return pack_writer::base_pack().add(english_word_list_id, std::move(list));
}

struct listed_entry {
  std::vector<uint8_t> phones;
  std::vector<uint8_t> tags;
  std::vector<uint8_t> stresses;
};

listed_entry read_entry(word_reader& reader, std::string_view word) {
  tts_context& ctx = reader.context();
  const uint32_t record = ewl_lookup(ctx, reader.list, word);
  // Record 0 means that the word is not listed; the entry readers are not called with it, and the
  // result is an empty entry.
  if (record == 0) return {};

  listed_entry entry;
  for (const uint8_t phone : ewl_entry_phones(ctx, reader.list, record)) {
    entry.phones.push_back(phone);
  }
  // Both calls below write into this one array, the tags into pos and the stresses into tone. It
  // starts zeroed, so a field that neither fills reads as 0.
  cn_syllable syllables[3] = {};
  const size_t tags = ewl_entry_tags(ctx, reader.list, record, syllables);
  for (size_t i = 0; i < tags; ++i) entry.tags.push_back(syllables[i].pos);
  ewl_entry_stress(ctx, reader.list, record, syllables);
  // All three stresses are kept, while the tags stop at the number returned, so "hi" has two tags
  // and three stresses.
  for (const cn_syllable& syllable : syllables) entry.stresses.push_back(syllable.tone);
  return entry;
}

TEST(EnglishWordList, ReadsHandWrittenBytes) {
  word_reader reader(pack_of(trie_of_one_block(
      'h', {0x4C80, 0xBC00, 0x87D1, 0x8128,  // (h)eap: the flag, the class in a second word
            0x0408, 0x8ACB, 0x8370})));      // (h)i
  const listed_entry hi = read_entry(reader, "HI");
  EXPECT_THAT(hi.phones, ElementsAre(82, 127));
  EXPECT_THAT(hi.tags, ElementsAre(26, 28));
  EXPECT_THAT(hi.stresses, ElementsAre(2, 0, 3));

  const listed_entry heap = read_entry(reader, "heAp");
  EXPECT_THAT(heap.phones, ElementsAre(91));
  EXPECT_THAT(heap.tags, ElementsAre(22));
  EXPECT_THAT(heap.stresses, ElementsAre(2, 2, 0));

  // A look-up has to match the whole word, unlike the candidates of the dictionary: beginnings
  // such as "hea" and longer words such as "heaps" find nothing.
  for (const char* word : {"", "h", "ha", "hea", "heaps", "hz", "i", "h1", "1"}) {
    EXPECT_EQ(ewl_lookup(reader.context(), reader.list, word), 0U) << word;
  }
}

TEST(EnglishWordList, HoldsTheSameWordsAsAMap) {
  std::mt19937 random(2);
  std::map<std::string, listed_word> model;
  // A text drawn twice replaces its earlier word, so the size counts different texts.
  while (model.size() < 4000) {
    const std::string text = random_word(random);
    model[text] = {text, random() % 2 == 0 ? "s iy" : "w ah n d er",
                   static_cast<uint8_t>(random() % 128), 1};
  }
  model.erase("a");  // A state of no word, with longer words behind it.
  std::vector<listed_word> words;
  // The map hands the words over in alphabetical order.
  for (const auto& [text, word] : model) words.push_back(word);
  word_reader reader(pack_of(pack_writer::write_word_list(words)));

  for (int round = 0; round < 3000; ++round) {
    const std::string text = random_word(random);
    std::vector<uint8_t> phones = read_entry(reader, text).phones;
    // The list stores phones in the shared numbering, and phone_text needs the English one.
    for (uint8_t& phone : phones) phone = en_from_shared_phone(phone);
    // For a text that is not in the map, model[text] adds an empty word, whose "" equals the text
    // of no phones. The list was written before this loop, so these additions do not reach it.
    ASSERT_EQ(phone_text(phones), model[text].phones) << text;
  }
}

TEST(EnglishWordList, MayBeAbsentOrEmpty) {
  // The list is opened here without a resource behind it, and a look-up must then answer 0.
  word_reader without(pack_writer::base_pack());
  EXPECT_FALSE(ewl_probe(without.context(), without.handle()->packs));
  EXPECT_EQ(ewl_lookup(without.context(), without.list, "hi"), 0U);

  // This list exists, so the probe succeeds, but its block has a length of 0 and holds no word.
  word_reader empty_block(pack_of(trie_of_one_block('h', {})));
  EXPECT_TRUE(ewl_probe(empty_block.context(), empty_block.handle()->packs));
  EXPECT_EQ(ewl_lookup(empty_block.context(), empty_block.list, "h"), 0U);
}

}  // namespace
}  // namespace tts
