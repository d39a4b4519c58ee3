// The dist directory, copied as it would be to a device and loaded from there. Only its speech pack
// is replaced, by the small one.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include "little_endian.h"
#include "tests/pres_build/image_reader.h"
#include "tests/pres_build/readable.h"
#include "tests/pres_build/test_host.h"

namespace pres {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Loads the built library as a program on a device would, with dlopen and dlsym, and checks its
// defaults, its choice of configuration, its log and its unloading. SetUp gives each test of the
// fixture its own scratch copy of DIST_DIRECTORY, so a test may rewrite the configuration or the
// log without touching another's. Those tests start the library through init, and most then read
// pres_build.log in the copy. On ARM one more test reads ELF section names straight from
// DIST_DIRECTORY, without loading anything.
class Dist : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy(DIST_DIRECTORY, device.path(), fs::copy_options::recursive);
    // A log copied along with the directory would mix with what the test itself causes, and one
    // test expects an empty log.
    fs::remove(device.path("pres_build.log"));
    device.write("speech.pack", small_speech_pack());
    // RTLD_NOW resolves the library's functions at load, so a missing dependency fails here with
    // dlerror's message and not at some later call.
    library = dlopen(device.path("libpres_build.so").c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
  }

  template <typename Function>
  Function* find(const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
  }
  int init(const char* path) { return find<decltype(pres_build_init)>("pres_build_init")(path); }
  int fini() { return find<decltype(pres_build_fini)>("pres_build_fini")(); }

  std::string output_of(const char* type, std::string_view input) {
    void* instance = find<decltype(pres_build_createinst)>("pres_build_createinst")();
    // The loaded library's pres_build is handed to the helper, which calls made with three
    // arguments leave to its default.
    return build(instance, type, input, find<decltype(pres_build)>("pres_build")).bytes;
  }

  scratch_directory device;
  void* library = nullptr;
};

TEST_F(Dist, BuildsEveryTypeWithItsDefaults) {
  ASSERT_EQ(init(nullptr), PRES_OK);
  EXPECT_EQ(utf8(output_of("contacts_lm", "王经理\n王小明")), "王经理\n王小明;小明\n");

  const struct {
    const char *type, *entry, *variant, *list;
  } cases[] = {{"contacts", "张伟经理", "张经理", "LST_contacts"},
               {"tvchannels", "CCTV-1", "中央一台", "LST_tvchannels"},
               {"personal_dict", "《第三章》", "第3章", "LST_personal_dict"}};
  for (const auto& c : cases) {
    const image_reader image(output_of(c.type, c.entry));
    // The variant is looked up, not the entry, so this holds only if the expansion ran: CCTV-1
    // must be found as 中央一台.
    EXPECT_EQ(image.lists_of(c.variant), c.list);
    EXPECT_NE(image.fuzzy_index(), "");
  }
  EXPECT_EQ(fini(), PRES_OK);
  EXPECT_EQ(device.read("pres_build.log"), "");
}

TEST_F(Dist, OnlyTheAbsolutePathOfAFileReplacesTheDefaultConfiguration) {
  const scratch_directory elsewhere;
  // These files exist in the directory that becomes the current one, so a library that opened
  // relative names would find them. The names with a colon or backslashes look absolute elsewhere
  // but are relative here.
  const std::string empty_config = elsewhere.write("other.cfg", "");
  elsewhere.write("a:other.cfg", "");
  elsewhere.write("\\\\other.cfg", "");
  const fs::path before = fs::current_path();
  fs::current_path(elsewhere.path());
  for (const std::string& path :
       {std::string("other.cfg"), std::string("a:other.cfg"), std::string("\\\\other.cfg"),
        elsewhere.path(), elsewhere.path("missing.cfg")}) {
    // A rejected path is no failure: start-up goes on with the default configuration, and the log
    // names both.
    EXPECT_EQ(init(path.c_str()), PRES_OK) << path;
    fini();
    EXPECT_THAT(device.read("pres_build.log"),
                HasSubstr("pres_build_init | " + path + " is not the absolute path of a file: " +
                          "reading " + device.path("pres_build.cfg")));
  }
  // An empty path counts as none given and is not logged. The two spaces in the text below are
  // where the empty path would stand.
  EXPECT_EQ(init(""), PRES_OK);
  fini();
  fs::current_path(before);
  EXPECT_THAT(device.read("pres_build.log"), Not(HasSubstr("|  is not the absolute")));

  // This path is absolute and names a file, so it is used although it is empty; falling back to
  // the default would return PRES_OK.
  EXPECT_EQ(init(empty_config.c_str()), PRES_ERR_NO_SPEECH_PACK);
  EXPECT_THAT(device.read("pres_build.log"), HasSubstr("not exist"));
}

// Each of these leaves start-up without a speech pack, and the log says why.
TEST_F(Dist, AConfigurationThatCannotBeUsedIsNamed) {
  const std::string config = device.path("pres_build.cfg");
  const std::string usual = device.read("pres_build.cfg");
  // The third case is a first line of exactly 1000 bytes, a '#' and 999 dashes. In the fourth,
  // [ttsws] comes only after the long line, so start-up fails only if the lines after it are
  // dropped too.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, "the configuration " + config + " cannot be read"},
      {"", "the configuration " + config + " names no [ttsws] resource"},
      {"#" + std::string(999, '-') + "\n" + usual,
       "line 1 of the configuration " + config + " is 1000 bytes or longer"},
      {usual.substr(0, usual.find("[ttsws]")) + std::string(1200, ';') + "\n" + usual,
       "of the configuration " + config + " is 1000 bytes or longer: it and the lines after it"}};
  for (const auto& [text, logged] : cases) {
    fs::remove(config);
    // Without this, a message left by an earlier case could satisfy the check below.
    fs::remove(device.path("pres_build.log"));
    if (text) device.write("pres_build.cfg", *text);
    EXPECT_EQ(init(nullptr), PRES_ERR_NO_SPEECH_PACK) << logged;
    EXPECT_THAT(device.read("pres_build.log"), HasSubstr(logged));
  }
}

#if defined(__arm__)
template <typename T>
T number_at(const std::string& elf, size_t at) {
  if (!little_endian::fits(elf.size(), at, 1, sizeof(T))) throw std::runtime_error("not ELF");
  return little_endian::load<T>(elf.data() + at);
}

// The names of the sections of a 32-bit little-endian ELF file.
std::set<std::string> section_names(const std::string& elf) {
  const auto headers = number_at<uint32_t>(elf, 32);
  const auto header_size = number_at<uint16_t>(elf, 46);
  const auto count = number_at<uint16_t>(elf, 48);
  // The number at 50 is the index of the section that holds the names; 16 bytes into its header is
  // where its contents begin in the file.
  const auto names =
      number_at<uint32_t>(elf, headers + number_at<uint16_t>(elf, 50) * header_size + 16);
  std::set<std::string> sections;
  for (size_t i = 0; i < count; ++i) {
    sections.insert(elf.c_str() + names + number_at<uint32_t>(elf, headers + i * header_size));
  }
  return sections;
}

TEST(DistOnADevice, HoldsAStrippedLibraryWithItsDebugInformationApart) {
  const std::set<std::string> library =
      section_names(file_bytes(DIST_DIRECTORY "/libpres_build.so.1"));
  EXPECT_TRUE(library.contains(".gnu_debuglink"));
  EXPECT_FALSE(library.contains(".debug_info"));
  EXPECT_FALSE(library.contains(".symtab"));
  // Stripping must leave .dynsym, since dlsym finds the exports through it.
  EXPECT_TRUE(library.contains(".dynsym"));
  const std::set<std::string> apart =
      section_names(file_bytes(DIST_DIRECTORY "/libpres_build.so.1.debug"));
  EXPECT_TRUE(apart.contains(".debug_info"));
}
#endif

TEST_F(Dist, AThreadThatHasBuiltMayEndAfterDlclose) {
  ASSERT_EQ(init(nullptr), PRES_OK);
  // The thread ends after the library is closed, so whatever the library left to run at thread
  // exit must still work. The join keeps the fixture alive until then.
  std::jthread([this] {
    EXPECT_NE(output_of("contacts", "王小明"), "");
    EXPECT_EQ(fini(), PRES_OK);
    EXPECT_EQ(dlclose(library), 0);
  }).join();
}

}  // namespace
}  // namespace pres
