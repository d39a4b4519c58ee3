// Contacts written with ideographs that GBK has and GB 2312 lacks, built through the exports with
// the configuration and the speech pack of dist.
#include <gmock/gmock.h>

#include "support/text/strings.h"
#include "tests/fuzzy_match/default_matcher.h"
#include "tests/pres_build/image_reader.h"
#include "tests/pres_build/readable.h"
#include "tests/pres_build/test_host.h"

namespace pres {
namespace {

class RareCharacters : public testing::Test {
 protected:
  RareCharacters() {
    EXPECT_EQ(pres_build_init(DIST_DIRECTORY "/pres_build.cfg"), PRES_OK);
    instance = pres_build_createinst();
  }
  ~RareCharacters() override { pres_build_fini(); }

  // The variants of a contact, in UTF-8.
  support::text_set variants(std::string_view contact) const {
    const build_result result = build(instance, "contacts_lm", contact);
    EXPECT_EQ(result.status, PRES_OK) << contact;
    std::vector<std::string> fields;
    support::split_tokens(utf8(result.bytes), fields, ";\n", {.skip_empty = true});
    return {fields.begin(), fields.end()};
  }

  void* instance = nullptr;
};

TEST_F(RareCharacters, AreAnalysedAsCommonCharactersOfTheirSound) {
  using testing::Contains;
  using testing::Not;
  const struct {
    std::string_view contact;
    std::vector<std::string> among, not_among;
  } cases[] = {
      {"李喆经理", {"李喆", "李经理"}, {"李哲", "李哲经理"}},
      {"张玥老师", {"张玥", "张老师"}, {}},
      {"赵志锠医生", {"赵志锠", "志锠", "赵医生"}, {"赵志", "赵志医生"}},
  };
  for (const auto& c : cases) {
    const support::text_set found = variants(c.contact);
    for (const std::string& variant : c.among) EXPECT_THAT(found, Contains(variant)) << c.contact;
    for (const std::string& variant : c.not_among) {
      EXPECT_THAT(found, Not(Contains(variant))) << c.contact;
    }
  }

  // The same variants as for a common given name, with the contact's own character.
  support::text_set twin;
  for (const std::string& variant : variants("华为公司李哲经理")) {
    twin.insert(support::replace_all(variant, "哲", "喆"));
  }
  EXPECT_THAT(twin, Contains("李喆经理"));
  EXPECT_EQ(variants("华为公司李喆经理"), twin);
}

TEST_F(RareCharacters, KeepTheirOwnFormAndReadingInTheIndex) {
  const build_result result = build(instance, "contacts", "王喆");
  ASSERT_EQ(result.status, PRES_OK);
  EXPECT_EQ(image_reader(result.bytes).fuzzy_index(),
            fuzzy_match::DefaultMatcher().image_of({gbk("王喆/wang2zhe2;\t王喆")}));
}

}  // namespace
}  // namespace pres
