// Contacts written with ideographs that GBK has and GB 2312 lacks, built through the exports with
// the configuration and the speech pack of dist.
#include <algorithm>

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

  // The output of a build of GBK text, which may hold what UTF-8 cannot.
  std::string build_gbk(const char* type, std::string_view text) const {
    const pres_infile infile{0, text.data(), static_cast<int32_t>(text.size())};
    const pres_outfile* outputs = nullptr;
    int count = 0;
    EXPECT_EQ(pres_build(instance, type, nullptr, &infile, &outputs, &count), PRES_OK);
    return count == 1 ? std::string(static_cast<const char*>(outputs->data),
                                    static_cast<size_t>(outputs->size))
                      : "";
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

// What a character would give in a contact, given to its homophone: its stand-in, or a common
// character of its sound for one that stands in as no surname.
TEST_F(RareCharacters, GiveTheVariantsOfTheirHomophones) {
  const struct {
    std::string_view contact, twin, rare, homophone;
  } cases[] = {
      {"玥海集团李娜经理", "悦海集团李娜经理", "玥", "悦"},  // not the surname 岳
      {"珅海公司王伟", "深海公司王伟", "珅", "深"},          // not 申
      {"燊海公司王伟", "深海公司王伟", "燊", "深"},
      {"祎达公司李明经理", "漪达公司李明经理", "祎", "漪"},  // not 伊 or 依
      {"王滉经理", "王晃经理", "滉", "晃"},                  // no other character reads huang4
      {"华为公司于夐", "华为公司于雄", "夐", "雄"},          // none reads xiong4
      {"赵一〇八", "赵一零八", "〇", "零"},
  };
  for (const auto& c : cases) {
    support::text_set twin;
    for (const std::string& variant : variants(c.twin)) {
      twin.insert(support::replace_all(variant, c.homophone, c.rare));
    }
    EXPECT_EQ(variants(c.contact), twin) << c.contact;
  }
}

TEST_F(RareCharacters, StandInNoSurnameAndNoNumber) {
  using testing::Contains;
  using testing::IsSupersetOf;
  using testing::Not;
  EXPECT_THAT(variants("玥海集团李娜经理"), IsSupersetOf({"玥海集团", "李经理", "李娜经理"}));
  EXPECT_THAT(variants("璟华公司张三经理"), IsSupersetOf({"璟华公司", "张经理", "张三经理"}));
  EXPECT_THAT(variants("王滉经理"), Contains("王经理"));
  EXPECT_THAT(variants("华为公司于夐"), IsSupersetOf({"华为公司", "华为公司的于夐"}));
  const support::text_set dormitory = variants("一〇八宿舍王伟");
  EXPECT_THAT(dormitory, IsSupersetOf({"王伟", "一〇八宿舍"}));
  EXPECT_THAT(dormitory, Not(Contains("一八宿舍")));
}

// Codes left to the user, codes never assigned, and the forms of radicals at FE50 to FEA0.
TEST_F(RareCharacters, CodesOfNoCharacterKeepTheirPlaceInEveryForm) {
  for (const std::string_view code :
       {"\xAA\xA1", "\xF8\xA1", "\xA1\x40", "\xA2\xAB", "\xFE\x50", "\xFE\x80"}) {
    const std::string name = gbk("李") + std::string(code);
    EXPECT_EQ(build_gbk("contacts_lm", name), name + "\n") << utf8(name);
    // The name, and its surname with the title, in byte order.
    const std::string titled = gbk("王") + std::string(code) + gbk("经理");
    const std::string person = gbk("王") + std::string(code);
    const std::string addressed = gbk("王经理");
    EXPECT_EQ(build_gbk("contacts_lm", titled), titled + ";" + std::min(person, addressed) + ";" +
                                                    std::max(person, addressed) + "\n");

    EXPECT_EQ(image_reader(build_gbk("contacts", name)).fuzzy_index(),
              fuzzy_match::DefaultMatcher().image_of(
                  {gbk("李/li3;") + std::string(code) + "/;\t" + name}));
  }
}

TEST_F(RareCharacters, KeepTheirOwnFormAndReadingInTheIndex) {
  const build_result result = build(instance, "contacts", "王喆");
  ASSERT_EQ(result.status, PRES_OK);
  EXPECT_EQ(image_reader(result.bytes).fuzzy_index(),
            fuzzy_match::DefaultMatcher().image_of({gbk("王喆/wang2zhe2;\t王喆")}));
}

}  // namespace
}  // namespace pres
