// Contacts through the exports with everything that dist holds: its configuration, its lists and
// its speech pack.
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/pres_build/readable.h"
#include "tests/pres_build/test_host.h"

namespace pres {
namespace {

class DefaultContacts : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(DIST_DIRECTORY, device.path(), std::filesystem::copy_options::recursive);
    ASSERT_EQ(pres_build_init(device.path("pres_build.cfg").c_str()), PRES_OK);
    instance = pres_build_createinst();
  }
  void TearDown() override { pres_build_fini(); }

  // The variants on the contact's line of the language-model text.
  std::vector<std::string> variants_of(std::string_view contact) const {
    const build_result result = build(instance, "contacts_lm", contact);
    EXPECT_EQ(result.status, PRES_OK) << contact;
    std::vector<std::string> variants;
    support::split_tokens(utf8(result.bytes), variants, ";\n");
    return variants;
  }

  scratch_directory device;
  void* instance = nullptr;
};

// A surname of two characters and a given name of one.
TEST_F(DefaultContacts, AShortNameAfterALongSurname) {
  using testing::Contains;
  using testing::Not;
  const struct {
    std::string_view contact;
    std::vector<std::string_view> holds, lacks;
  } cases[] = {{"诸葛亮", {"诸葛"}, {"葛亮"}},
               {"北京电力诸葛亮", {"诸葛亮", "诸葛"}, {"葛亮"}},
               {"欧阳锋经理", {"欧阳锋", "欧阳", "欧阳经理"}, {"阳锋", "欧经理", "阳锋经理"}},
               {"上官云老师", {"上官云", "上官", "上官老师"}, {"官云", "上老师", "官云老师"}}};
  for (const auto& c : cases) {
    const std::vector<std::string> variants = variants_of(c.contact);
    for (const std::string_view variant : c.holds) {
      EXPECT_THAT(variants, Contains(variant)) << c.contact;
    }
    for (const std::string_view variant : c.lacks) {
      EXPECT_THAT(variants, Not(Contains(variant))) << c.contact;
    }
  }
}

}  // namespace
}  // namespace pres
