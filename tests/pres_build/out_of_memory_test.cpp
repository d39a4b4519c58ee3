// Fails the first allocation of a call, then the second, and so on. Each call gives the right bytes
// or an error, and the next one works.
#include <gmock/gmock.h>

#include "tests/failing_allocations.h"
#include "tests/pres_build/readable.h"
#include "tests/pres_build/test_host.h"

// TinyXML holds its text and the node it is parsing by bare pointers, and loses them when one of
// its own allocations throws. No caller can free those.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libtinyxml";
}

namespace pres {
namespace {

using testing::AnyOf;

const std::string input = gbk("张伟经理\n北京台二");
const pres_infile infile{0, input.data(), static_cast<int32_t>(input.size())};

TEST(OutOfMemory, DuringStartUpAndShutdown) {
  const std::string expected = test_host().build("contacts", utf8(input)).bytes;
  const installation files;
  const std::string config = files.config();

  bool failed = true;
  for (long number = 0; failed; ++number) {
    int status = 0;
    void* instance = nullptr;
    failed = failing_allocation(number, [&] {
      status = pres_build_init(config.c_str());
      instance = pres_build_createinst();
    });
    ASSERT_THAT(status, AnyOf(PRES_OK, PRES_ERR_EXCEPTION, PRES_ERR_INIT_FAILED)) << number;
    if (instance != nullptr) {
      ASSERT_TRUE(build(instance, "contacts", utf8(input)).bytes == expected) << number;
    }
    failing_allocation(0, pres_build_fini);
  }
  EXPECT_THAT(files.log(), testing::HasSubstr("Exception: std::bad_alloc, per_res_build, 266!"));
}

class OutOfMemoryIn : public testing::TestWithParam<const char*> {};

// Every round starts the library anew, so that the making of pooled objects fails too.
TEST_P(OutOfMemoryIn, ABuild) {
  const std::string expected = test_host().build(GetParam(), utf8(input)).bytes;
  ASSERT_NE(expected, "");
  const installation files;

  bool failed = true;
  for (long number = 0; failed; ++number) {
    ASSERT_EQ(pres_build_init(files.config().c_str()), PRES_OK);
    void* instance = pres_build_createinst();
    const pres_outfile* outputs = nullptr;
    int count = 0;
    int status = 0;
    failed = failing_allocation(number, [&] {
      status = pres_build(instance, GetParam(), nullptr, &infile, &outputs, &count);
    });
    if (status == PRES_OK) {
      const std::string_view bytes(static_cast<const char*>(outputs->data), outputs->size);
      ASSERT_TRUE(bytes == expected) << number;
    } else {
      ASSERT_THAT(status, AnyOf(PRES_ERR_EXCEPTION, PRES_ERR_BUILD_FAILED)) << number;
    }
    ASSERT_TRUE(build(instance, GetParam(), utf8(input)).bytes == expected) << number;
    pres_build_fini();
  }
}

INSTANTIATE_TEST_SUITE_P(EachType, OutOfMemoryIn,
                         testing::Values("contacts", "tvchannels", "personal_dict", "contacts_lm"),
                         [](const auto& type) { return type.param; });

TEST(OutOfMemory, FailedBuildsDoNotUseUpTheResourceObjects) {
  const test_host host;
  ASSERT_EQ(host.build("contacts", "王小明").status, PRES_OK);
  const pres_outfile* outputs = nullptr;
  int count = 0;
  for (int round = 0; round < 200; ++round) {
    int status = 0;
    failing_allocation(0, [&] {
      status = pres_build(host.instance, "plain", nullptr, &infile, &outputs, &count);
    });
    ASSERT_EQ(status, PRES_ERR_EXCEPTION);
  }
  EXPECT_EQ(host.build("contacts", "王小明").status, PRES_OK);
}

}  // namespace
}  // namespace pres
