// The trie's loader, writer and reader: against bytes written by hand, and against a std::map.
#include "gc/net/suffix_trie.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "gc/net/suffix_trie_format.h"
#include "gc/net/suffix_trie_reader.h"
#include "little_endian.h"
#include "support/text/conversion.h"

namespace gc {
namespace {

using little_endian::load;
using namespace std::string_literals;
using Values = std::vector<std::u16string>;
using Model = std::map<std::u16string, Values>;

std::string words(std::initializer_list<uint32_t> values) {
  std::string bytes;
  for (const uint32_t value : values) little_endian::append<uint32_t>(bytes, value);
  return bytes;
}

std::string image_of(const std::string& lines) {
  std::string image;
  EXPECT_EQ(append_suffix_trie(lines, image), TrieOutcome::built);
  return image;
}

std::string utf8(const std::u16string& text) {
  std::string bytes(3 * text.size() + 1, '\0');
  bytes.resize(support::ucs2_to_utf8(text.c_str(), bytes.data()));
  return bytes;
}

uint32_t find_child(std::string_view table, uint32_t block, char16_t character) {
  SuffixTrieMemory memory = {table.size(), table.data()};
  return suffix_trie_find_child(block, {nullptr, nullptr, &memory}, character);
}

// Looks words up as the user of an image does, and notes the kinds of block that it meets.
class Lookup {
 public:
  explicit Lookup(std::string image) : image_(std::move(image)) {}

  Values values(const std::u16string& word) {
    const std::string_view table = std::string_view(image_).substr(32);
    uint32_t node = 0;
    for (const char16_t character : word) {
      const auto block = load<uint32_t>(&table[node + 4]);
      if (block == 0) return {};
      note_kind(&table[block]);
      node = find_child(table, block, character);
      if (node == 0) return {};
      EXPECT_EQ(load<uint16_t>(&table[node]), character);
    }
    const auto list = load<uint32_t>(&table[node + 8]);
    EXPECT_EQ(load<uint8_t>(&table[node + 2]), list != 0 ? 0xFF : 0);
    return list != 0 ? read_list(&image_[list]) : Values();
  }

  std::set<std::string> kinds;

 private:
  void note_kind(const char* block) {
    const char* const names[] = {"direct", "hashed", "list"};
    const auto kind = load<uint16_t>(block + 2);
    kinds.insert(kind == 1 && load<uint32_t>(block + 4) > load<uint16_t>(block) ? "overflowed"
                                                                                : names[kind]);
  }

  Values read_list(const char* list) const {
    Values texts(load<uint32_t>(list));
    for (std::u16string& text : texts) {
      list += 8;
      const auto size = load<uint32_t>(list - 4);
      const char* units = &image_[load<uint32_t>(list)];
      for (uint32_t at = 0; at + 2 < size; at += 2) text += load<uint16_t>(units + at);
    }
    return texts;
  }

  std::string image_;
};

// The head of the block that lists `count` characters behind the prefix.
std::string block_head(const std::u16string& prefix, uint32_t count) {
  std::string lines;
  for (uint32_t i = 0; i < count; ++i)
    lines += utf8(prefix + static_cast<char16_t>(0x100 + i)) + ",v\n";
  const std::string table = image_of(lines).substr(32);
  auto block = load<uint32_t>(&table[4]);
  if (!prefix.empty()) block = load<uint32_t>(&table[find_child(table, block, prefix[0]) + 4]);
  EXPECT_NE(find_child(table, block, 0x100 + count - 1), 0u);
  return table.substr(block, 4);
}

TEST(SuffixTrie, EmptyImage) {
  EXPECT_EQ(image_of(" \r\n\n"),
            words({57, 32, 44, 56, 56, 0, 0x99730002, 12}) + std::string(25, '\0'));
}

// Two nodes 'b' of one depth, a node below the top part, a shared text, a repeated key, no value.
TEST(SuffixTrie, ImageMatchesBytesLaidOutByHand) {
  constexpr uint32_t ends = 0xFF0000, list = 0x20000;
  const std::string image = image_of("cb,v\nabcde,\ncb,v\n");
  EXPECT_EQ(image.substr(0, 20), words({281, 32, 232, 244, 276}));
  EXPECT_EQ(
      image.substr(24),
      words({0x99730002, 160, 0,   72,         0,   'a', 96,   0,    'c', 112, 0,  // Root, a, c
             'b',        128, 0,   'b' | ends, 0,   244, 'c',  144,  0,            // ab, cb, abc
             list,       2,   'a', 12,         'c', 24,  list, 1,    'b', 36,  list,
             1,          'b', 48,  list,       1,   'c', 60,   list, 1,   'd', 160,
             'd',        184, 0,   'e' | ends, 0,   264, list, 1,    'e', 172, 0,
             0,          0,   2,   4,          277, 4,   277,  1,    0,   0}) +
          "\0v\0\0\0"s);
}

TEST(SuffixTrie, HashTakesBytesAsSigned) {
  EXPECT_EQ(suffix_trie_hash(u'a', 0x8000), 1552);
  EXPECT_EQ(suffix_trie_hash(u'é', 0x8000), 352);
  EXPECT_EQ(suffix_trie_hash(u'中', 0x8000), 798);
}

TEST(SuffixTrie, KindOfBlockFollowsTheNumberOfChildren) {
  constexpr uint32_t hashed = 0x10000;
  EXPECT_EQ(block_head(u"", 7), words({0x20000}));
  EXPECT_EQ(block_head(u"", 8), words({hashed | 8}));
  EXPECT_EQ(block_head(u"", 999), words({hashed | 1024}));
  EXPECT_EQ(block_head(u"", 1000), words({0}));
  EXPECT_EQ(block_head(u"a", 1000), words({hashed | 1024}));
  EXPECT_EQ(block_head(u"a", 32769), words({hashed | 32768}));
}

TEST(SuffixTrie, FindsEveryWordOfRandomListsAndNothingElse) {
  std::mt19937 random(7);
  std::set<std::string> kinds;
  for (const uint32_t alphabet : {3, 8, 40, 3000}) {
    const auto random_word = [&] {
      std::u16string word(1 + random() % 6, u'\0');
      for (char16_t& c : word) c = 0x4E00 + random() % alphabet * (alphabet == 8 ? 0x100 : 7);
      return word;
    };
    Model model;
    std::string lines;
    for (int i = 0; i < 3000; ++i) {
      const std::u16string word = random_word();
      const std::u16string name = u"表" + std::u16string(random() % 5, u'x');
      model[word].push_back(name);
      lines += utf8(word) + ',' + utf8(name) + '\n';
    }
    Lookup lookup(image_of(lines));
    for (const auto& [word, names] : model) ASSERT_EQ(lookup.values(word), names) << utf8(word);
    for (const auto& [word, names] : model) {
      for (const std::u16string& other : {random_word(), word.substr(0, word.size() - 1),
                                          word + u'a', word + u'\0', word + u'\xFFFF'}) {
        ASSERT_EQ(lookup.values(other), model.contains(other) ? model[other] : Values())
            << utf8(other);
      }
    }
    kinds.merge(lookup.kinds);
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"direct", "hashed", "list", "overflowed"}));
}

TEST(SuffixTrie, CutsLinesAtTheFirstCommaAndMergesKeysThatDecodeAlike) {
  Lookup lookup(image_of(" a , b,c \r\n\xC3\xA9,1\n\xE9,2\nlong," + std::string(5000, 'v')));
  EXPECT_EQ(lookup.values(u"a "), Values{u" b,c"});
  EXPECT_EQ(lookup.values(u"é"), (Values{u"1", u"2"}));
  EXPECT_EQ(lookup.values(u"long"), Values{std::u16string(4090, u'v')});
}

TEST(SuffixTrie, ABadLineEndsTheLoadAndAWriteEndsTheHandle) {
  for (const std::string bad : {"ab", ",b", "a\xC0\x80,b", "a\xEF\xBF\xBF,b"}) {
    SuffixTrie* trie = nullptr;
    ASSERT_EQ(SuffixTrie_create_handle(&trie), 0);
    EXPECT_EQ(SuffixTrie_load_resource(trie, "z,0", 0), -1);
    EXPECT_EQ(SuffixTrie_load_resource(trie, ("x,1\n" + bad + "\ny,2").c_str(), 1), -1) << bad;
    EXPECT_EQ(SuffixTrie_load_resource(trie, "w,3", 1), 0);
    char* image = nullptr;
    int size = 0;
    ASSERT_EQ(SuffixTrie_write_handle(trie, &image, &size), 0);
    EXPECT_EQ(std::string(image, size), image_of("x,1\nw,3"));
    EXPECT_EQ(SuffixTrie_free_buffer(trie, &image), 0);
    EXPECT_EQ(SuffixTrie_load_resource(trie, "z,4", 4), -1);
    EXPECT_EQ(SuffixTrie_write_handle(trie, &image, &size), -1);
    EXPECT_EQ(SuffixTrie_destroy_handle(trie), 0);
  }
}

TEST(SuffixTrieReader, ReleasesWhatItReadsAndFindsNothingWhenAReadFails) {
  struct Device {
    std::string table = image_of("a,b").substr(32);
    std::string calls;
    size_t failing_read = 0;
    int failing_status = 0;
  } device;
  const SuffixTrieReader reader = {
      [](void* user_data, const char** bytes, uint32_t offset, uint32_t) {
        auto& self = *static_cast<Device*>(user_data);
        self.calls += 'r';
        if (self.calls.size() == self.failing_read) return self.failing_status;
        *bytes = &self.table[offset];
        return 0;
      },
      [](void* user_data, const char*) { static_cast<Device*>(user_data)->calls += '-'; }, &device};
  const struct {
    size_t failing_read;
    int status;
    uint32_t child;
    const char* calls;
  } cases[] = {{0, 0, 12, "rr--"}, {1, -1, 0, "r"}, {2, 256, 0, "rr-"}, {2, 0, 0, "rr-"}};
  for (const auto& c : cases) {
    device.calls.clear();
    device.failing_read = c.failing_read;
    device.failing_status = c.status;
    EXPECT_EQ(suffix_trie_find_child(24, reader, u'a'), c.child);
    EXPECT_EQ(device.calls, c.calls);
  }
}

TEST(SuffixTrieReader, FindsNothingInADamagedBlock) {
  const std::string blocks[] = {
      words({0x30000, 1, 'a', 12}),                        // An unknown kind.
      words({0x20000, 0xFFFFFFFF, 'a', 12}),               // A count that wraps.
      words({0, 12, 12, 12}),                              // A direct block cut short.
      words({0x10000, 1, 'a', 12}),                        // No buckets.
      words({0x10001, 1, 0xFFFF, 0xFFFFFFFF}),             // A group outside the block.
      words({0x10001, 2, 0xFFFF, 1, 0xFFFF, 9, 'a', 12}),  // A group that runs out of it.
  };
  for (const std::string& block : blocks) EXPECT_EQ(find_child(block, 0, u'a'), 0u);
}

}  // namespace
}  // namespace gc
