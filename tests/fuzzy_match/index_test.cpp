/*
 * Builds index images from text lines and compares them with bytes assembled by hand, then damages
 * those bytes and checks that loading refuses them. An image is a run of little-endian words with
 * two blocks of text near its end, and words() writes such runs. load_each_way sends the same
 * bytes through the buffer, file and stream loaders, so that a case covers the three together. The
 * byte offsets in the damage tables refer to the layout in hand_written_image and have to change
 * with it.
 */
#include "fuzzy_match/index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "fuzzy_match/instance.h"
#include "fuzzy_match/text.h"
#include "gbk_literal.h"
#include "tests/fuzzy_match/default_matcher.h"
#include "tests/scratch_directory.h"

namespace fuzzy_match {
namespace {

using testing::ElementsAre;

// Repeats the whole list, not its single values: words({2}, 12) gives 48 bytes.
std::string words(std::initializer_list<uint32_t> values, size_t repeats = 1) {
  std::string bytes;
  while (repeats-- > 0) {
    for (const uint32_t value : values) little_endian::append<uint32_t>(bytes, value);
  }
  return bytes;
}

std::vector<uint32_t> values_of(Words run) {
  std::vector<uint32_t> values;
  for (size_t k = 0; k < run.size(); ++k) values.push_back(run[k]);
  return values;
}

// 张三, with s = 2, zh = 5, an = 17 and ang = 20 among 118 units.
std::string hand_written_image() {
  // The first count is the sum of the other four: 122 = 118 + 4. Next comes the start of each
  // list: 0 for units 0 to 2, then 1 up to unit 5, 2 up to 17, 3 up to 20 and 4 for the 97 left.
  // So s, zh, an and ang own one posting each. A posting has its count in the top byte and the
  // item below. Then follow the item count, the forms' end and their 32 bytes, the texts' end and
  // their 16, the main entry 0 and the code total 4.
  return words({122, 118, 4, 0, 0}) + words({0}, 3) + words({1}, 3) + words({2}, 12) +
         words({3}, 3) + words({4}, 97) + words({0x01000000}, 4) + words({1, 32}) +
         std::string("张/zhang1;三/san1;"_gbk) + std::string(14, '\0') + words({16}) +
         std::string("张三"_gbk) + std::string(12, '\0') + words({0, 4});
}

// What the three loaders make of the bytes: the image, or their status.
std::vector<std::string> load_each_way(const std::string& bytes) {
  const scratch_directory directory;
  const std::string path = directory.write("index", bytes);
  const auto outcome = [](auto load, auto... source) {
    FuzzyIndex* index = nullptr;
    const int status = load(source..., &index);
    // Takes ownership before the status is looked at; after a failed load the pointer is still
    // null and nothing is freed.
    const OwnedIndex owner(index, FreeIndex);
    // The image is copied into a string because the index is freed on return.
    return status == ok ? std::string(index->image()) : std::to_string(status);
  };
  return {outcome(LoadIndexFromBuf, bytes.data(), static_cast<int>(bytes.size())),
          outcome(LoadIndexFromFile, path.c_str()),
          outcome(LoadIndexFromStream, File(std::fopen(path.c_str(), "rb")).get())};
}

TEST(FuzzyIndexImage, MatchesTheHandWrittenBytes) {
  FuzzyMatchState state;
  state.phone_map = {{"#", gap_id}, {"s", 2}, {"zh", 5}, {"an", 17}, {"ang", 20}};
  while (state.vocabulary() < 118) state.phone_map.emplace(std::to_string(state.vocabulary()), 0);

  std::ostringstream stream;
  ASSERT_EQ(FuzzyMatchInst(state).build_index_to_stream({"张/zhang1;三/san1;\t张三"_gbk}, stream),
            ok);
  EXPECT_EQ(stream.str().size(), 576U);
  EXPECT_EQ(stream.str(), hand_written_image());
  EXPECT_THAT(load_each_way(stream.str()), testing::Each(stream.str()));
}

TEST(FuzzyIndexImage, WithoutItemsEndsAfterTheItemCount) {
  const std::string image = DefaultMatcher().image_of({});
  // The 120 zeros are 119 list starts and the item count; without items, nothing follows the
  // count.
  EXPECT_EQ(image, words({119, 119, 0, 0, 0}) + words({0}, 120));
  EXPECT_THAT(load_each_way(image), testing::Each(image));
}

TEST(FuzzyIndexImage, NumbersItemsAndCountsTheirCodes) {
  FuzzyMatchState state;
  state.phone_map = {{"#", gap_id}, {"m", 0}, {"a", 1}};  // 65 units: too few for Ａ, code 66.
  // The first three lines of the build, with three fields, with an overlong form and empty, yield
  // no items and use up no numbers.
  const std::string overlong = std::string(3001, 'x') + "\tlong";
  std::string many_times;
  for (int i = 0; i < 257; ++i) many_times += "阿/a1;"_gbk;
  many_times += "\tmany";

  FuzzyIndex index;
  ASSERT_EQ(FuzzyMatchInst(state).build_index(
                {"a\tb\tc", overlong, "", "妈妈/ma1ma1;\t\tmother\tＡ/;妈/ma1;\talias"_gbk,
                 "妈/ma1;;\tbroken"_gbk, many_times},
                index),
            ok);

  std::vector<std::tuple<std::string_view, uint32_t, int>> items;
  for (size_t item = 0; item < index.item_count(); ++item) {
    auto& [text, main_entry, phones] = items.emplace_back();
    index.item_text(item, text);
    index.phone_count(item, phones);
    main_entry = index.main_entry(item);
  }
  // Texts on one line share the main entry of the first, so alias points to item 0. A form that
  // cannot be read keeps its item, with 0 codes. Ａ counts among alias's 3 codes although it has no
  // list.
  EXPECT_EQ(items, (decltype(items){
                       {"mother", 0, 4}, {"alias", 0, 3}, {"broken", 2, 0}, {"many", 3, 257}}));

  Words postings;
  ASSERT_EQ(index.posting_list(1, postings), ok);
  // mother has the phone twice, hence 0x02 in the top byte. The 257 occurrences in item 3 leave 1
  // in that single byte, while phone_count still gives 257.
  EXPECT_THAT(values_of(postings), ElementsAre(0x02000000, 0x01000001, 0x01000003));
  EXPECT_EQ(index.posting_list(65, postings), out_of_range);
  std::string_view form;
  EXPECT_EQ(index.seg_form(4, form), out_of_range);
}

TEST(FuzzyIndexImage, GivesTheExtraDataOfAPosting) {
  FuzzyIndex index;
  // The first count is again the sum: 9 = 2 + 2 + 2 + 3. Posting 0 has the data from offset 0 up
  // to 1, which is 7; the last posting runs from offset 1 to the end of the data, which gives 8
  // and 9.
  ASSERT_EQ(index.attach(words({9,          2,
                                2,          2,
                                3,          /*lists*/ 0,
                                1,          /*postings*/ 1,
                                0,          /*offsets*/ 0,
                                1,
                                /*data*/ 7, 8,
                                9,          /*items*/ 2,
                                0,          0,
                                0,          0,
                                0,          1,
                                0,          0})),
            ok);
  uint32_t item = 0;
  Words data;
  ASSERT_EQ(index.posting_data(0, 0, item, data), ok);
  EXPECT_EQ(item, 1U);
  EXPECT_THAT(values_of(data), ElementsAre(7));
  ASSERT_EQ(index.posting_data(1, 0, item, data), ok);
  EXPECT_THAT(values_of(data), ElementsAre(8, 9));
  EXPECT_EQ(index.posting_data(1, 1, item, data), out_of_range);
}

TEST(FuzzyIndexImage, DamageIsRefused) {
  const std::string sound = hand_written_image();
  // Overwrites whole words from byte offset at, so the size stays the same and just the named
  // damage is tested.
  const auto with = [&](size_t at, std::initializer_list<uint32_t> values) {
    return std::string(sound).replace(at, 4 * values.size(), words(values));
  };
  // Some values are picked to pass a check done in 32 bits: two counts of 0x80000000 add 0 to the
  // sum, 0xC0000000 lists take 0 bytes modulo 2^32, and 0x40000001 items look like one. Offset 20
  // is the first list start, 488 the last, 492 the first posting, 508 the item count and 568 the
  // main entry.
  const struct {
    const char* damage;
    std::string image;
  } cases[] = {
      {"empty", ""},
      {"cut short", sound.substr(0, 575)},
      {"wrong sum", with(0, {121})},
      {"sum that wraps", with(12, {0x80000000, 0x80000000})},
      {"enormous lists", with(0, {0xC0000004, 0xC0000000})},
      {"lists out of order", with(20, {1})},
      {"list beyond the postings", with(488, {5})},
      {"unknown item", with(492, {0x01000001})},
      {"enormous item count", with(508, {0x40000001})},
      {"enormous forms", with(512, {0xFFFFFFF0})},
      {"unknown main entry", with(568, {1})},
      {"ends out of order", words({0, 0, 0, 0, 0, 2, 4, 0, 0, 0, 0, 1, 0, 0})},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(load_each_way(c.image), testing::Each("-1")) << c.damage;
    EXPECT_EQ(FuzzyIndex().attach(c.image), bad_index_image) << c.damage;
  }
  // A stream may go on behind the image; a block may not.
  EXPECT_THAT(load_each_way(sound + 'x'), ElementsAre("-1", sound, sound));
}

TEST(FuzzyIndexImage, AStreamIsRefusedAsSoonAsItsCountsAreWrong) {
  const std::string sound = hand_written_image();
  // read_up_to is the end of the first word that gives the damage away. 0x20000000 lists of 4
  // bytes make 2 GiB, as do 0x08000000 items with four words each. 0x7FFFFFF0 bytes of text pass
  // that size once the 552 bytes before them are added.
  const struct {
    const char* damage;
    std::string head;
    long read_up_to;
  } cases[] = {
      {"wrong sum", words({121, 118, 4, 0, 0}), 20},
      {"sum that wraps", words({0, 0x80000000, 0x80000000, 0, 0}), 20},
      {"more lists than 2 GiB hold", words({0x20000000, 0x20000000, 0, 0, 0}), 20},
      {"more items than 2 GiB hold", sound.substr(0, 508) + words({0x08000000}), 512},
      {"more forms than 2 GiB hold", words({0, 0, 0, 0, 0, 1, 0xFFFFFFF0}), 28},
      {"more texts than 2 GiB hold", sound.substr(0, 548) + words({0x7FFFFFF0}), 552},
      {"sound", sound, 576},
  };
  const scratch_directory directory;
  // Filler behind the head: a loader that reads on would move the stream's position past
  // read_up_to.
  const std::string endless(1 << 20, '\x7F');
  for (const auto& c : cases) {
    const File stream(std::fopen(directory.write("index", c.head + endless).c_str(), "rb"));
    FuzzyIndex index;
    EXPECT_EQ(index.read(stream.get()), c.head == sound ? ok : bad_index_image) << c.damage;
    EXPECT_EQ(std::ftell(stream.get()), c.read_up_to) << c.damage;
  }
}

TEST(FuzzyIndexImage, IsBuiltFromFileToFile) {
  const DefaultMatcher matcher;
  const scratch_directory directory;
  const std::string line("张/zhang1;\t张"_gbk);
  // The leading space, the CR, the blank line and the missing last newline must leave no trace in
  // the image.
  const std::string input = directory.write("in", " " + line + "\r\n\n" + line);
  const std::string output = directory.path("out");

  ASSERT_EQ(BuildIndexToFile(matcher.get(), input.c_str(), output.c_str()), ok);
  EXPECT_EQ(file_bytes(output), matcher.image_of({line, line}));
  EXPECT_EQ(BuildIndexToFile(matcher.get(), directory.path("none").c_str(), output.c_str()), 9);
  EXPECT_EQ(BuildIndexToFile(matcher.get(), input.c_str(), directory.path().c_str()), 7);
  // /dev/full can be opened but refuses writes, so the status has to cover the writing as well.
  EXPECT_EQ(BuildIndexToFile(matcher.get(), input.c_str(), "/dev/full"), 7);
  EXPECT_EQ(BuildIndexToFile(nullptr, input.c_str(), output.c_str()), 1);
}

}  // namespace
}  // namespace fuzzy_match
