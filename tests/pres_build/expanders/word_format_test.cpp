// Normalising personal words by the [format] options.
#include "pres_build/expanders/word_format.h"

#include <gtest/gtest.h>

#include "tests/pres_build/readable.h"
#include "tests/scratch_directory.h"

namespace pres {
namespace {

// Builds a word_format from option lines and checks what it makes of sample words. The options
// pass through a GBK file and the configuration reader, so that the reading of their values is
// tested together with the normalising.
word_format format_of(std::string_view options) {
  const scratch_directory files;
  support::ini_config config;
  config.load(files.write("config", "[format]\n" + gbk(options)));
  return word_format::from(config);
}

TEST(WordFormat, Options) {
  const struct {
    std::string_view options, word, normalised;
  } cases[] = {
      {"", "ＡB 樓１", "ab楼1"},
      {"", "甲；乙", "甲乙"},
      {"halfchar = True", "ＡB；", "Ａb；"},
      {"lowchar = 1", "ＡB", "AB"},
      {"simplified = false", "樓", "樓"},
      {"trim_space = false", "a b", "a b"},
      {"trim_ch = !@\ntrim_gb = 《》", "《丂!！》", "丂"},
      {"", "a\u3000\u3000b\u30001", "a\u3000b\u30001"},
      {"", "\u3000a\u3000甲\u3000b\u3000", "a甲b"},
      {"", "丄\u3000b", "丄b"},  // The second byte of 丄 is 'A'.
  };
  // An ideographic space lasts only between ASCII letters or digits, and a run of them shrinks to
  // one.
  for (const auto& c : cases) {
    EXPECT_EQ(utf8(format_of(c.options).normalise(gbk(c.word))), c.normalised) << c.word;
  }
  // The pair A3 A0 becomes a plain space, which remains because trimming is off.
  EXPECT_EQ(format_of("trim_space = no").normalise("x\xA3\xA0y"), "x y");
}

}  // namespace
}  // namespace pres
