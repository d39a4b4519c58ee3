/*
 * Feeds short settings files to two readers, ini_config and ini_parser, and checks what they
 * accept, refuse and answer. A text is written to a.cfg in the test's scratch directory, loaded by
 * path and then queried. ini_config carries its sections from one load to the next and converts
 * values, with fallbacks. ini_parser returns numbered statuses, and keeps the details of a failure
 * for describe(). The two differ in syntax, so a text that suits one may be an error to the other.
 */
#include <gmock/gmock.h>

#include "support/config/ini_config.h"
#include "support/config/ini_parser.h"
#include "tests/scratch_directory.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Ini : public testing::Test {
 protected:
  // Every text goes to the same a.cfg and replaces the one before.
  std::string file(std::string_view text) { return scratch.write("a.cfg", text); }
  // The result of get_section is dropped, so a missing section and an empty one look alike here;
  // tests that care call it directly.
  ini_section section(std::string_view name) {
    ini_section pairs;
    config.get_section(name, pairs);
    return pairs;
  }

  scratch_directory scratch;
  ini_config config;
  ini_parser parser;
};

TEST_F(Ini, ConfigReadsTheSyntax) {
  ASSERT_EQ(config.load(file("early=1\n[Main]\r\n\t# note\n;note\n  #k=v\n Key = 'x y' \r\n"
                             "[empty]\n[MAIN] note\nkey=a=b\nbare\n=x\nq=\"\nh=\"x")),
            0);
  // Both headers feed one section, whatever their case, and text behind the bracket is ignored.
  // Keys keep their case. "#k=v" stays a pair although "# note" is skipped, and a quote without a
  // partner stays in the value unless it is all there is.
  EXPECT_THAT(section("main"),
              ElementsAre(Pair("#k", "v"), Pair("Key", "x y"), Pair("key", "a=b"), Pair("bare", ""),
                          Pair("", "x"), Pair("q", ""), Pair("h", "\"x")));
  ini_section pairs;
  // A header without pairs counts as no section. Names are stored in lower case and get_section
  // compares them as given, so "Main" needs the variant that lowers the request.
  EXPECT_FALSE(config.get_section("empty", pairs));
  EXPECT_FALSE(config.get_section("Main", pairs));
  EXPECT_TRUE(config.get_section_lower("Main", pairs));
}

TEST_F(Ini, ConfigStopsAtALineOfAThousandBytes) {
  const std::string value(997, 'v');
  size_t long_line = 99;
  config.load(file("[a]\nk=" + value + "\nkk=" + value + "\nlate=1\n"), long_line);
  EXPECT_THAT(section("a"), ElementsAre(Pair("k", value)));
  EXPECT_EQ(long_line, 3U);
  config.load(file("[a]\nk=" + value), long_line);
  EXPECT_EQ(long_line, 0U);
}

TEST_F(Ini, ConfigLoadsAddUpAndTheCompilersLoaderIsStricter) {
  config.load(file("[a]\nk=1\n[b]\nk=1\n[c]\nk=1\n"));
  // A section found by load_gc replaces the one from an earlier load, so a loses its k. A blank
  // behind the bracket keeps "[b] " from counting as b, and an empty [c] leaves the old c alone.
  // The missing file after it changes nothing either.
  config.load_gc(file("[A]\nj=2\n[b] \nk=2\n[c]\n"));
  EXPECT_EQ(config.load(scratch.path("missing")), -1);
  EXPECT_THAT(section("a"), ElementsAre(Pair("j", "2")));
  EXPECT_THAT(section("b"), ElementsAre(Pair("k", "1")));
  EXPECT_THAT(section("c"), ElementsAre(Pair("k", "1")));

  // load_section finds the header in any case and accepts the blank behind it, but stores the
  // pairs under the name as asked, "B".
  config.load_section(scratch.path("a.cfg"), "B");
  EXPECT_THAT(section("B"), ElementsAre(Pair("k", "2")));
  ini_section pairs;
  EXPECT_EQ(ini_config::parse_file_relative(pairs, "a.cfg", "a", nullptr), -1);
  EXPECT_EQ(ini_config::parse_file_relative(pairs, "a.cfg", "a", scratch.path().c_str()), 0);
  EXPECT_THAT(pairs, ElementsAre(Pair("j", "2")));
}

// Each header is a text of its own that names the same section; copying the section once for each
// of them took seconds, as bench/ measures.
TEST_F(Ini, ConfigLoadsManyHeadersOfOneSection) {
  // The 16 letters stand for the 16 bits of k, a set bit giving a capital: 5 gives
  // "AbCdefghijklmnop". As 40,000 is below 65,536, no spelling repeats.
  constexpr int headers = 40'000;
  std::string text;
  std::string gc_text;
  for (int k = 0; k < headers; ++k) {
    text += "[a]" + std::to_string(k) + "\nk=" + std::to_string(k) + "\n";
    std::string name = "abcdefghijklmnop";
    for (size_t bit = 0; bit < name.size(); ++bit) {
      if ((k >> bit) & 1) name[bit] = static_cast<char>(name[bit] - 'a' + 'A');
    }
    gc_text += "[" + name + "]\nk=" + std::to_string(k) + "\n";
  }
  const struct {
    int (ini_config::*load)(const std::string&);
    std::string text;
    const char* section;
  } cases[] = {{&ini_config::load, text, "a"}, {&ini_config::load_gc, gc_text, "abcdefghijklmnop"}};
  for (const auto& c : cases) {
    ini_config loaded;
    ASSERT_EQ((loaded.*c.load)(file(c.text)), 0);
    ini_section pairs;
    ASSERT_TRUE(loaded.get_section(c.section, pairs));
    // Within one load, repeated headers add up and equal keys are all kept, for load_gc too.
    ASSERT_EQ(pairs.size(), size_t{headers});
    EXPECT_THAT(pairs.back(), Pair("k", std::to_string(headers - 1)));
  }
}

TEST_F(Ini, ConfigAnswersByType) {
  config.load(file("[s]\nhex=0x1F\nHEX=2\nempty=\nquoted=\"x\nreal=-2.5e1x\non=TRUE\nyes=yes\n"));
  std::string text = "before";
  // An empty value counts as found, yet without a default it leaves the caller's text alone.
  EXPECT_TRUE(config.get_string("s", "empty", text, nullptr));
  EXPECT_EQ(text, "before");
  EXPECT_FALSE(config.get_string("s", "missing", text, "fallback"));
  EXPECT_EQ(text, "fallback");
  // The typed getter drops the unpaired quote that get_section keeps.
  config.get_string("s", "QUOTED", text);
  EXPECT_EQ(text, "x");

  int number = 0;
  // Keys match in any case and the first one wins, so "Hex" finds 0x1F and not the later HEX=2.
  EXPECT_TRUE(config.get_int("s", "Hex", number));
  EXPECT_EQ(number, 31);
  EXPECT_TRUE(config.get_int("s", "empty", number, 7));
  EXPECT_EQ(number, 7);
  float real = 0;
  EXPECT_TRUE(config.get_float("s", "real", real));
  EXPECT_EQ(real, -25);

  for (const auto& [key, expected] : {std::pair("on", true), {"hex", true}, {"yes", false}}) {
    // Starting from the opposite shows that the getter really wrote its answer. The empty value
    // read next must then leave it as it is.
    bool flag = !expected;
    EXPECT_TRUE(config.get_bool_lower("S", key, flag));
    EXPECT_TRUE(config.get_bool("s", "empty", flag));
    EXPECT_EQ(flag, expected) << key;
  }
  EXPECT_TRUE(str_to_bool("yes", true));
  EXPECT_FALSE(str_to_bool("0", true));

  // The value 31 is cut to 10, and the default for a missing key is raised from 0 to 1; but for a
  // missing section the default comes back as given, outside the range.
  EXPECT_EQ(config.get_int_range("S", "hex", 5, 1, 10), 10);
  EXPECT_EQ(config.get_int_range("s", "missing", 0, 1, 10), 1);
  EXPECT_EQ(config.get_int_range("missing", "hex", 0, 1, 10), 0);
}

TEST_F(Ini, ParserDescribesWhatItRejects) {
  // Names are trimmed before they are compared, so "[ main ]" repeats "[main]", while a lone blank
  // still passes as a name. One semicolon does not start a comment, two do.
  const struct {
    std::string_view text;
    int status;
    std::string_view description;
  } cases[] = {{"[main]\n[ main ]", 35, "error 35, Section name redefined\n, Name is[main]\n. \n"},
               {"[]", 34, "error 34, No section name in [ ]\n, . \n"},
               {"k=a=", 36, "error 36, key value format error\n, content is[k=a=]\n. \n"},
               {";note", 36, "error 36, key value format error\n, content is[;note]\n. \n"},
               {"\xEF\xBB\xBF\n;;note\n#note\n[ ]\n=v\n[last]\n", 0, "everything is ok\n"}};
  for (const auto& c : cases) {
    EXPECT_EQ(parser.load(file(c.text)), c.status);
    EXPECT_EQ(parser.describe(), c.description);
  }
  EXPECT_THAT(parser.lines(), ElementsAre("[ ]", "=v", "[last]"));
  EXPECT_EQ(parser.load("/no/a.ini"), 33);
  EXPECT_EQ(parser.describe(), "error 33, file not found\n, cannot locate file [/no/a.ini]\n. \n");
  // Asking for an unknown code becomes an error of its own and replaces the description.
  EXPECT_EQ(parser.format_detail(99), 2);
  EXPECT_EQ(parser.describe(), "error 2, error code not exist\n, unsupported code = 99\n. \n");
}

TEST_F(Ini, ParserKeepsFirstValuesAndItsLastFailure) {
  ASSERT_EQ(parser.load(file("\xEF\xBB\xBFk = \" v\"\n[s]\nn=010x\nn=2\nnone=\nb=TRUE\nt=true")),
            0);
  std::string text;
  int number = 0;
  bool flag = false;
  // Section names are compared with their case, so "S" fails where "s" finds n.
  EXPECT_EQ(parser.get_value("S", "n", text), 39);
  EXPECT_EQ(parser.get_value("s", "none", text), 40);
  // Only lower-case "true" is taken here, unlike in ini_config, and a refused value leaves the
  // flag untouched.
  EXPECT_EQ(parser.get_bool("s", "b", flag), 37);
  EXPECT_FALSE(flag);
  EXPECT_EQ(parser.get_bool("s", "t", flag), 0);
  EXPECT_TRUE(flag);
  EXPECT_EQ(parser.get_value("", "k", text), 0);
  EXPECT_EQ(text, "v");
  // The first n counts, read as decimal up to the x: 010x gives 10, not the octal 8.
  EXPECT_EQ(parser.get_int("s", "n", number), 0);
  EXPECT_EQ(number, 10);
  // The three successful reads since the failed get_bool have not cleared its description.
  EXPECT_EQ(parser.describe(),
            "error 37, value is not bool\n, section=[s], key = [b], value=[TRUE]\n. \n");
}

}  // namespace
}  // namespace support
