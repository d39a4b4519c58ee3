// The variants of TV channel names.
#include "pres_build/expanders/tvchannel_expand.h"

#include <gtest/gtest.h>

#include "pres_build/expanders/numconverter.h"
#include "tests/pres_build/readable.h"
#include "tests/scratch_directory.h"

namespace pres {
namespace {

// Runs the channel expander on sample names and compares the variants it finds. The fixture opens
// the number converter that the whole program shares before each test and closes it after, and a
// helper expands one name and returns its variants as UTF-8 words. The two line strings stay in
// the fixture, so a test can read them after the call.
class TvChannels : public testing::Test {
 protected:
  TvChannels() { the_numconverter.open(); }
  ~TvChannels() override { the_numconverter.close(); }

  support::text_set variants_of(std::string_view name) {
    support::text_set variants;
    // Both lines start again as the bare name, so nothing is carried over from an earlier case.
    short_line = full_line = gbk(name);
    EXPECT_EQ(expander.expand_tvchannel_items(gbk(name), variants, short_line, full_line), 0);
    return readable(variants);
  }

  tvchannel_expand_imp expander;
  std::string short_line, full_line;
};

TEST_F(TvChannels, SpellingsSignsAndNumbers) {
  const struct {
    std::string_view name, variants;
  } cases[] = {
      {"AB-1", "AB1 ab1 ab-1 AB杠1 ab杠1 AB一 ab一 AB-一 ab-一 AB杠一 ab杠一"},
      {"湖南卫视", ""},
      {"東方衛視", "东方卫视"},
      {"ＴＶ 台", "TV台 tv台"},
      {"新闻(高清)", "新闻高清"},
      {"5+", "五+ 5加 五加"},
      {"二十三台", "23台"},
      {"一百零一台", ""},
      {"五台2套", "5台2套"},
      {"3台101套7", "三台101套7"},
      {"1台1台1台1台1台1台1台1台1台1台1", "一台一台一台一台一台一台一台一台一台一台1"},
      {"我会", ""},
      {"我会1", "我会一"},
      {"甲；乙", "甲乙"},
      {"!!", ""},
  };
  // The name itself is not among its variants: 湖南卫视 gives an empty set.
  for (const auto& c : cases) EXPECT_EQ(variants_of(c.name), words(c.variants)) << c.name;
}

TEST_F(TvChannels, TheShortLineHasOnlyTheSpellings) {
  variants_of("A-B");
  EXPECT_EQ(utf8(short_line), "A-B;AB;a-b;ab");
  EXPECT_EQ(utf8(full_line), "A-B;AB;A杠B;a-b;ab;a杠b");
}

TEST_F(TvChannels, SynonymsComeFromTheLastGroupThatListsASpelling) {
  const scratch_directory files;
  const std::string dictionary = gbk("HBO; 家庭影院 ;;\r\n\r\n甲台;乙台\n甲台;丙台2\n");
  ASSERT_EQ(expander.init(files.write("channels", dictionary)), 0);

  EXPECT_EQ(variants_of("H B O"), words("HBO hbo 家庭影院"));
  // 甲台 stands in two groups and takes only the later one's 丙台2, while 乙台 still finds 甲台 in the
  // first.
  EXPECT_EQ(variants_of("甲台"), words("丙台2"));
  EXPECT_EQ(variants_of("乙台"), words("甲台"));
  EXPECT_EQ(variants_of("!"), words(""));

  expander.fini();
  EXPECT_EQ(variants_of("甲台"), words(""));
  EXPECT_EQ(expander.init(files.path()), -1);
}

}  // namespace
}  // namespace pres
