#include "support/files.h"

#include <gmock/gmock.h>

#include "tests/scratch_directory.h"

namespace support {
namespace {

using namespace std::literals;

TEST(Files, ReadsLines) {
  const scratch_directory scratch;
  const struct {
    std::string_view bytes;
    bool skip_bom;
    std::vector<std::string_view> lines;
  } cases[] = {{"a\r\nb\n", false, {"a", "b", ""}},
               {"\n\na", false, {"a"}},
               {"", false, {}},
               {"a\0\nb"sv, false, {"a"}},
               {"\xEF\xBB\xBFx\ry", true, {"x", "y"}},
               {"\xEF\xBB\xBFx", false, {"\xEF\xBB\xBFx"}}};
  std::vector<std::string_view> lines;
  for (const auto& c : cases) {
    const auto buffer = read_lines(scratch.write("file", c.bytes), lines, c.skip_bom);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(lines, c.lines);
    // Comparing data() as a C string shows that every line ends with a zero byte in the buffer.
    // The views point into that buffer, which must outlive them.
    for (const std::string_view line : lines) EXPECT_EQ(line.data(), line);
  }
  EXPECT_EQ(read_lines(scratch.path("missing"), lines), nullptr);
  EXPECT_EQ(read_lines(scratch.path(), lines), nullptr);
}

TEST(Files, FindsTheLineOfAZeroByte) {
  const scratch_directory scratch;
  const struct {
    std::string_view bytes;
    // Lines count from 1, and 0 means none. Zero bytes that only pad the end do not count: "a\0\0"
    // gives 0, but one followed by more text or a line break does.
    size_t line;
  } cases[] = {{"a\nb\n", 0},       {"", 0},        {"a\n\0b"sv, 2},
               {"\0a"sv, 1},        {"a\0\0"sv, 0}, {"a\r\nb\n\0\n"sv, 3},
               {"a\nb\0c\0\0"sv, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(line_with_zero_byte(scratch.write("file", c.bytes)), c.line) << c.bytes;
  }
  EXPECT_EQ(line_with_zero_byte(scratch.path("missing")), 0U);
}

TEST(Files, ReadFileEndsTheLastLineAndReportsFailures) {
  const scratch_directory scratch;
  std::string buffer;
  size_t length = 0;
  for (const std::string_view bytes : {"x", "x\n"}) {
    EXPECT_EQ(read_file(scratch.write("file", bytes), buffer, length), 0);
    EXPECT_EQ(buffer, "x\n");
    // The length is that of the file, without the line break added to "x": 1 there, 2 for "x\n".
    EXPECT_EQ(length, bytes.size());
  }

  // A failure is told by the status alone; nothing may reach standard error.
  testing::internal::CaptureStderr();
  EXPECT_EQ(read_file("/no/such", buffer, length), 100);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Files, AShortReadIsAFailure) {
  // The kernel gives such a file the size of a page, whatever it holds.
  const std::string path = "/sys/devices/system/cpu/online";
  if (!file_exists(path)) GTEST_SKIP() << "no sysfs";
  std::string buffer;
  size_t length = 0;
  // The read ends before that size is reached, which gives the same status as a missing file.
  EXPECT_EQ(read_file(path, buffer, length), 100);
}

}  // namespace
}  // namespace support
