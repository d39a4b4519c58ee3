// The library at the limits that the system sets: address space, and a log that takes no bytes.
#include <sys/resource.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "tests/pres_build/image_reader.h"
#include "tests/pres_build/readable.h"
#include "tests/pres_build/test_host.h"
#include "tests/process_memory.h"

namespace pres {
namespace {

// The sanitizers end the process when a mapping fails, and the emulator ignores the limit.
#if defined(__x86_64__)
constexpr bool address_space_can_be_limited = !sanitized;
#else
constexpr bool address_space_can_be_limited = false;
#endif

class scoped_limit {
 public:
  scoped_limit(int resource, rlim_t value) : resource_(resource) {
    getrlimit(resource, &before_);
    const rlimit lowered{value, before_.rlim_max};
    EXPECT_EQ(setrlimit(resource, &lowered), 0);
  }
  ~scoped_limit() { setrlimit(resource_, &before_); }

 private:
  int resource_;
  rlimit before_{};
};

rlim_t address_space_in_use() {
  rlim_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

// Exactly `size` bytes of names, each a surname and two of the commoner ideographs.
std::string names(size_t size) {
  const std::string surnames = gbk("张王李");
  std::mt19937 random(1);
  std::string text;
  while (text.size() + 7 <= size) {
    text.append(surnames, random() % 3 * 2, 2);
    for (int i = 0; i < 2; ++i) {
      text += static_cast<char>(0xB0 + random() % 39);
      text += static_cast<char>(0xA1 + random() % 94);
    }
    text += '\n';
  }
  text.resize(size, '\n');
  return text;
}

// The output stays with the instance, so that the test itself needs no memory.
int build_in_place(const test_host& host, const char* type, std::string_view text,
                   std::string_view& output) {
  const pres_infile infile{0, text.data(), static_cast<int32_t>(text.size())};
  const pres_outfile* outputs = nullptr;
  int count = 0;
  const int status = pres_build(host.instance, type, nullptr, &infile, &outputs, &count);
  if (status == PRES_OK) output = {static_cast<const char*>(outputs->data), size_t(outputs->size)};
  return status;
}

TEST(MemoryLimit, StopsTheLargestInputAndNotTheNextBuild) {
  if (!address_space_can_be_limited) GTEST_SKIP();
  const std::string largest = names(PRES_MAX_INPUT_SIZE);
  const test_host host;
  for (const char* type : {"contacts", "tvchannels", "personal_dict", "contacts_lm"}) {
    const std::string expected = host.build(type, "王小明").bytes;
    const scoped_limit limit(RLIMIT_AS, address_space_in_use() + (64 << 20));
    std::string_view output;
    EXPECT_EQ(build_in_place(host, type, largest, output), PRES_ERR_EXCEPTION) << type;
    EXPECT_EQ(host.build(type, "王小明").bytes, expected) << type;
  }
  EXPECT_THAT(host.files.log(), testing::HasSubstr("Exception: std::bad_alloc"));
}

// This also reaches what comes from malloc, such as the speech engine's blocks.
TEST(MemoryLimit, GivesTheSameCodeWhereverABuildMeetsIt) {
  if (!address_space_can_be_limited) GTEST_SKIP();
  const std::string input = names(50'000);
  const test_host host;
  std::string_view output;
  int status = PRES_ERR_EXCEPTION;
  rlim_t limit_value = address_space_in_use();
  int refusals = -1;
  for (; status == PRES_ERR_EXCEPTION; limit_value += 64 << 10, ++refusals) {
    const scoped_limit limit(RLIMIT_AS, limit_value);
    status = build_in_place(host, "contacts", input, output);
  }
  if (refusals == 0) GTEST_SKIP() << "earlier tests of this process left room in its heap";
  ASSERT_EQ(status, PRES_OK) << "after " << refusals << " refusals";
  const std::string first(output);
  EXPECT_TRUE(host.build("contacts", utf8(input)).bytes == first);
}

// Takes a minute and 2 GiB, so ctest passes over it; CI runs it by name, on the release build.
TEST(LargestInput, DISABLED_Builds) {
  const test_host host;
  std::string_view output;
  const std::string largest = names(PRES_MAX_INPUT_SIZE);
  reset_peak_mebibytes();
  const double before = process_mebibytes("VmRSS:");
  ASSERT_EQ(build_in_place(host, "contacts", largest, output), PRES_OK);
  // For these names the build's own peak stays within twice the image; others have taken more, as
  // the README says. The sanitizers keep what is freed.
  if (!sanitized) {
    const double image_size = static_cast<double>(output.size()) / (1 << 20);
    EXPECT_LE(process_mebibytes("VmHWM:") - before, 2 * image_size + 16);
  }
  const image_reader image{std::string(output)};
  for (const size_t at : {size_t{0}, (largest.size() / 7 - 1) * 7}) {
    EXPECT_EQ(image.lists_of(utf8(largest.substr(at, 6))), "LST_contacts");
  }
}

// A build that succeeds and one that fails, each of which has lines to write at this level.
void expect_usual_results(const test_host& host, const std::string& image) {
  EXPECT_TRUE(host.build("contacts", "王小明").bytes == image);
  EXPECT_EQ(host.build("contacts", "# no entry").status, PRES_ERR_BUILD_FAILED);
}

TEST(UnwritableLog, ChangesNoResult) {
  const std::string image = test_host().build("contacts", "王小明").bytes;
  const scratch_directory directory;
  std::filesystem::create_symlink("/dev/full", directory.path("full"));
  for (const std::string& file : {std::string("/proc/none/test.log"), directory.path("full"),
                                  directory.write("file", "") + "/test.log", directory.path()}) {
    SCOPED_TRACE(file);
    expect_usual_results(test_host("[logger]\nlevel = all\nflush = 1\nfile = " + file), image);
  }
}

TEST(UnwritableLog, LosesOnlyTheLinesOfThatTime) {
  const std::string image = test_host().build("contacts", "王小明").bytes;
  const test_host host("[logger]\nlevel = all\nflush = 1");
  const std::string before = host.files.log();
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  {
    const scoped_limit full_disk(RLIMIT_FSIZE, before.size());
    expect_usual_results(host, image);
  }
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(host.files.log(), before);

  EXPECT_EQ(pres_build_destroyinst(nullptr), PRES_ERR_INVALID_HANDLE);
  EXPECT_THAT(host.files.log(), testing::HasSubstr("pres_build_destroyinst@ invalid handle."));
}

}  // namespace
}  // namespace pres
