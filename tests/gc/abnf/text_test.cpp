// Trimming and UTF-8 validation, and the input table's dump.
#include "gc/abnf/text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "gbk_literal.h"
#include "little_endian.h"
#include "support/files.h"
#include "tests/gc/test_host.h"

namespace gc {
namespace {

using namespace std::string_view_literals;

TEST(TrimText, NeverCutsAPairInGbkMode) {
  EXPECT_EQ(trim_text("\x01; a; b\t;", " ;"), "a; b");
  EXPECT_EQ(trim_text(" \t "), "");
  EXPECT_EQ(trim_text("　 张　三　"_gbk, " ", true), "张　三"_gbk);
  EXPECT_EQ(trim_text("@\x81@", "@", true), "\x81@");
  EXPECT_EQ(trim_text("@\x81@", "@", false), "\x81");
}

TEST(ValidateUtf8, ChecksTheShapeOfEverySequence) {
  for (const auto text : {"aé张😀"sv, "\xC0\x80"sv, "\xFC\x80\x80\x80\x80\x80"sv}) {
    EXPECT_TRUE(validate_utf8(text)) << text;
  }
  for (const auto text : {"a\0b"sv, "\x80"sv, "\xE5\xBC"sv, "\xE5\xBCz"sv, "\xC3\xA9\xA9"sv,
                          "\xC3\xC3\xA9"sv, "\xFE\x80\x80\x80\x80\x80\x80"sv}) {
    EXPECT_FALSE(validate_utf8(text)) << text;
  }
}

TEST(InputTable, IsDumpedIntoTheWorkingDirectoryOnRequest) {
  const InitialisedCompiler compiler;
  const scratch_directory directory;
  TestHost host;
  host.set_param(R"({"show_input_table":true})");
  host.sources["/g.abnf"] = "#ABNF 1.0 UTF-8;\nroot r;\n#ABNF HEAD-END;\ndynamic $v; $r = $v 张 b;";

  const std::filesystem::path dump = directory.write("compile_show_input_table.txt", "");
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dump.parent_path());
  EXPECT_EQ(host.compile({"/g.abnf"}), 0);
  std::filesystem::current_path(previous);

  std::string expected;
  for (const char16_t unit :
       u"=================== input ===================\r\nItem number =3\n"
       u"No.1\t20000001\tT$b\nNo.2\t20000002\tT$张\nNo.3\t30000001\tv\n"sv) {
    little_endian::append<uint16_t>(expected, unit);
  }
  EXPECT_EQ(support::read_bytes(dump), expected);
}

}  // namespace
}  // namespace gc
