// Dictionary texts and their resources. The sizes and checksums were worked out from the format.
#include "gc/dict/dict.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "little_endian.h"
#include "tests/gc/test_host.h"

namespace gc {
namespace {

using little_endian::load;
using namespace std::string_literals;

// Five numbers of 8 bytes, texts of 128, 128, 1024 and 128 bytes, and two more numbers: 40 + 1408
// + 16 = 1464.
constexpr size_t header_size = 1464;

// Runs a whole compile through a handle, so the result has the header as well as the trie. The
// source path is fixed because the header records it, and the checks on exact bytes depend on it.
std::string compiled(const std::string& text) {
  const InitialisedCompiler compiler;
  TestHost host;
  host.sources["/contacts.lst"] = text;
  EXPECT_EQ(host.compile({}, {"/contacts.lst"}), 0) << host.error().details;
  return host.outputs["/contacts.dic"];
}

// Numbers in the header take 8 bytes, lowest byte first, while those at the head of the trie take
// 4.
std::string number(uint64_t value) {
  std::string bytes;
  little_endian::append<uint64_t>(bytes, value);
  return bytes;
}

// resize() fills the rest with NUL bytes, so a comparison also covers the padding after a text.
std::string field(std::string text, size_t size) {
  text.resize(size);
  return text;
}

TEST(Dict, SmallestResourceIsExactInEveryField) {
  const std::string resource = compiled(dictionary_text("$b=a;"));
  // The header of 1464 bytes and the 101 bytes that follow it. Both figures appear again as the
  // last two numbers of the header.
  ASSERT_EQ(resource.size(), 1565u);
  EXPECT_EQ(resource.substr(0, header_size),
            number(1464) + number(1565) + number(0x89599177) + number(0x03010001) + number(2200) +
                field("Zorvane Resource File", 128) + field("nlp_dict", 128) +
                field("/contacts.lst", 1024) + field("normal", 128) + number(1464) + number(101));
  // The first 32 bytes after the header, read as eight words. The first repeats the 101 that ends
  // the header.
  const uint32_t head[] = {101, 32, 72, 84, 96, 0xC8A7C904, 0x99730002, 40};
  for (size_t i = 0; i < std::size(head); ++i) {
    EXPECT_EQ(load<uint32_t>(&resource[header_size + 4 * i]), head[i]) << i;
  }
}

TEST(Dict, TriesHaveTheKnownChecksums) {
  const struct {
    const char* body;
    size_t size;
    uint32_t checksum;
  } cases[] = {{"$LST_contacts=张三 | 李四;", 1675, 0x6A2A16F1},
               {"$x=a|b|c|d|e|f|g|h;", header_size + 397, 0x4793D68A}};
  for (const auto& c : cases) {
    const std::string resource = compiled(dictionary_text(c.body));
    ASSERT_EQ(resource.size(), c.size) << c.body;
    // Offset 20 is the sixth word after the header, the place of 0xC8A7C904 in the smallest
    // resource.
    EXPECT_EQ(load<uint32_t>(&resource[header_size + 20]), c.checksum) << c.body;
  }
}

TEST(Dict, ReadsEveryFreedomOfTheSyntax) {
  // Longer than an entry can hold: 2047 bytes of the 3000 are kept, and the line is still read
  // without an error.
  const std::string long_word(3000, 'w');
  const std::string text =
      "\xEF\xBB\xBF #dict 1.0 utf-8;\r\n\n# note\n// note\n;type \t basicword ;\n#DICT "
      "HEAD-END;\r\n"
      "\n#$no=1;\n//$no=2;\n $A_1 \t= x || y z |\t; ignored\n$b=" +
      long_word + ";\n$A_1=x;\n#zorv_wuk_res_end;\nnever read";
  DictSource source;
  ErrorRecord error;
  ASSERT_EQ(read_dict_source("/d", text, source, error), 0) << error.details();
  EXPECT_EQ(source.type, "basicword");
  // A_1 is defined twice but named once, at its first place. Its second definition still adds an
  // entry.
  EXPECT_THAT(source.list_names, testing::ElementsAre("A_1", "b"));
  // Each entry is a word, a comma and its list. The empty alternatives in "x || y z |" make no
  // entries, and neither does what follows the ';' or the end flag, which is recognised here in
  // small letters.
  EXPECT_EQ(std::string_view(source.entries),
            "x,A_1\ny z,A_1\n" + long_word.substr(0, 2047) + ",b\nx,A_1\n");
  // The type stands after five numbers and the texts of 128, 128 and 1024 bytes: 40 + 1280 = 1320.
  EXPECT_EQ(compiled(text).substr(1320, 128), field("basicword", 128));
}

TEST(Dict, ReportsEachFaultWithItsLine) {
  const std::string first = "#DICT 1.0 UTF-8;\n";
  const std::string head_end = "#DICT HEAD-END;\n";
  const struct {
    std::string text;
    int code, line;
    std::string details;
  } cases[] = {
      {first, 30002, 0, "No dictionary head: No head end flag!"},
      {head_end, 30002, 0, "No dictionary head: /d"},
      {first + "#DICT HEAD-END; x", 30009, 0, "Invalid dictionary head: #DICT HEAD-END; x"},
      {"#DICT 1.0 UTF8;\n" + head_end, 30009, 0, "Invalid dictionary head: #DICT 1.0 UTF8;"},
      {first + "\ntypenormal\n" + head_end, 30009, 2, "Invalid dictionary head: typenormal"},
      {first + "type normal\ntype x\n" + head_end, 30014, 2, "Type is redefined: \"type x\"."},
      {first + "type Normal;\n" + head_end, 30015, 1, "Invalid type: \"Normal\"."},
      {first + head_end, 30010, 0, "No dict data."},
      {dictionary_text(""), 30010, 0, "No dict data."},
      {first + head_end + "$a=b;", 30003, 0, "No dictionary end flag."},
      {dictionary_text("$a=b;") + "x", 30008, 4,
       "Invalid dictionary line: line 4: \"#ZORV_WUK_RES_END;x\"."},
      {dictionary_text("\n$a"), 30005, 4, "No = at dictionary data line: file /d, line 4, $a"},
      {dictionary_text("$a=b=c"), 30011, 3, "Too many '='s: file /d, line 3, $a=b=c"},
      {dictionary_text("$a=%s"), 30006, 3, "No ; at dictionary data line: file /d, line 3, $a=%s"},
      {dictionary_text("a=b;;"), 30012, 3, "Too many ';'s. file /d, line 3, a=b;;"},
      {dictionary_text("ab =b;"), 30007, 3, "Invalid dictionary word name: \"ab\"."},
      {dictionary_text("$=b;"), 30007, 3, "Invalid dictionary word name: \"$\"."},
      {dictionary_text("$a;=b"), 30007, 3, "Invalid dictionary word name: \"$a;\"."},
      {dictionary_text("$a= | ;"), 30008, 3, "Invalid dictionary line: line 3: \"$a= | ;\"."},
      {dictionary_text("$a=b\0|c;"s), 30008, 3, "Invalid dictionary line: line 3: \"$a=b\"."},
  };
  for (const auto& c : cases) {
    // A new Dict for each case, so that no code, line or text is left from the one before.
    Dict dict;
    // Whatever the fault, load() returns 30000; the code that tells faults apart is in the error
    // record.
    EXPECT_EQ(dict.load("/d", c.text), 30000) << c.text;
    EXPECT_EQ(dict.error().code(), c.code) << c.text;
    EXPECT_EQ(dict.error().line(), c.line) << c.text;
    EXPECT_EQ(dict.error().file(), "/d");
    // The source line is quoted as it stands, so the "%s" in "$a=%s" must not be taken for a
    // conversion. The case with a NUL needs its s suffix to keep the bytes after it, and its
    // quotation ends before the NUL.
    EXPECT_EQ(dict.error().details(), "Error: C" + std::to_string(c.code) + ": " + c.details);
  }
}

TEST(Dict, BuildsOnceAndOnlyWhatTheTrieTakes) {
  Dict dict;
  std::string_view first, second;
  // An empty text or path is refused by the return value alone, and the record stays at 0.
  EXPECT_EQ(dict.load("/d", ""), 10027);
  EXPECT_EQ(dict.load("", "x"), 10027);
  EXPECT_EQ(dict.error().code(), 0);
  // With nothing loaded, build() fails in the same way as for entries that the trie refuses.
  EXPECT_EQ(dict.build(first), 40000);
  EXPECT_EQ(dict.error().code(), 40012);

  dict.reset();
  // A comma also parts the word from its list in an entry, so the word ",b" would make the line
  // ",b,a". Loading accepts it and only the build fails.
  ASSERT_EQ(dict.load("/d", dictionary_text("$a=,b;")), 0);
  EXPECT_EQ(dict.build(first), 40000);
  EXPECT_EQ(dict.error().code(), 40012);

  dict.reset();
  ASSERT_EQ(dict.load("/contacts.lst", dictionary_text("$b=a;")), 0);
  ASSERT_EQ(dict.build(first), 0);
  ASSERT_EQ(dict.build(second), 0);
  // Equal addresses, not just equal bytes, show that the second call hands back the first result.
  EXPECT_EQ(first.data(), second.data());
  // The path given to load() has to be the one that compiled() uses, or the headers would differ.
  EXPECT_EQ(second, compiled(dictionary_text("$b=a;")));
  EXPECT_THAT(dict.list_names(), testing::ElementsAre("b"));
}

}  // namespace
}  // namespace gc
