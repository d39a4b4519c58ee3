// Fails the first allocation of a call, then the second, and so on. Each call gives the right bytes
// or an error, and the next one works.
#include <gmock/gmock.h>

#include "tests/failing_allocations.h"
#include "tests/pres_build/readable.h"
#include "tests/pres_build/test_host.h"

// TinyXML holds the node that it is parsing by a bare pointer, and loses it when one of
// its own allocations throws. No caller can free that.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libtinyxml";
}

namespace pres {
namespace {

using testing::AnyOf;

const std::string input = gbk("张伟经理\n北京台二");
const pres_infile infile{0, input.data(), static_cast<int32_t>(input.size())};

constexpr const char* types[] = {"contacts", "tvchannels", "personal_dict", "contacts_lm"};

// Counts down to the failing allocation across several calls, and not what the test does between.
class countdown {
 public:
  explicit countdown(long number) : left_(number) {}

  bool has_struck() const { return left_ < 0; }

  // The call that meets the failure may answer with an error, and is then made again.
  template <typename Call>
  int persist(Call call) {
    if (has_struck()) return call();
    allocations_left = left_;
    const int status = call();
    left_ = std::exchange(allocations_left, -1);
    memory_exhausted = false;
    if (status == PRES_OK || !has_struck()) return status;
    EXPECT_THAT(status, AnyOf(PRES_ERR_EXCEPTION, PRES_ERR_INIT_FAILED, PRES_ERR_BUILD_FAILED));
    return call();
  }

 private:
  long left_;
};

// From start-up to shutdown, so that pooled objects are made anew. Returns the outputs.
std::string whole_life(const std::string& config, countdown& failure) {
  EXPECT_EQ(failure.persist([&] { return pres_build_init(config.c_str()); }), PRES_OK);
  void* instance = nullptr;
  failure.persist([&] {
    instance = pres_build_createinst();
    return instance != nullptr ? PRES_OK : PRES_ERR_EXCEPTION;
  });

  std::string bytes;
  for (const char* type : types) {
    const pres_outfile* output = nullptr;
    int count = 0;
    const auto build = [&] {
      return pres_build(instance, type, nullptr, &infile, &output, &count);
    };
    EXPECT_EQ(failure.persist(build), PRES_OK) << type;
    if (count == 1) bytes.append(static_cast<const char*>(output->data), output->size);
  }
  EXPECT_EQ(failure.persist([&] { return pres_build_destroyinst(instance); }), PRES_OK);
  EXPECT_EQ(failure.persist(pres_build_fini), PRES_OK);
  return bytes;
}

// Either one allocation fails, or all from that one until the call returns.
class FailingAllocation : public testing::TestWithParam<bool> {};

TEST_P(FailingAllocation, AnywhereFromStartUpToShutdown) {
  const installation files;
  files.write("phone_costs.txt", "# zh ang\n# 0 1 1\nzh 1 0 1\n");  // Read at every start-up.
  countdown never(-1);
  const std::string expected = whole_life(files.config(), never);

  failure_lasts = GetParam();
  for (long number = 0;; ++number) {
    countdown failure(number);
    EXPECT_TRUE(whole_life(files.config(), failure) == expected);
    ASSERT_FALSE(HasFailure()) << "allocation " << number;
    if (!failure.has_struck()) break;
  }
  if (std::exchange(failure_lasts, false)) return;  // Then the log may have had no memory either.
  EXPECT_THAT(files.log(), testing::HasSubstr("Exception: std::bad_alloc, per_res_build, 266!"));
}

INSTANTIATE_TEST_SUITE_P(, FailingAllocation, testing::Bool(),
                         [](const auto& lasts) { return lasts.param ? "AndAllAfterIt" : "Alone"; });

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
