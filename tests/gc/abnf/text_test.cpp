// Trimming and UTF-8 validation.
#include "gc/abnf/text.h"

#include <gtest/gtest.h>

#include <string_view>

#include "gbk_literal.h"

namespace gc {
namespace {

using namespace std::string_view_literals;

// The third argument turns on GBK mode, where a lead byte and the byte after it count as one
// character.
TEST(TrimText, NeverCutsAPairInGbkMode) {
  EXPECT_EQ(trim_text("\x01; a; b\t;", " ;"), "a; b");
  EXPECT_EQ(trim_text(" \t "), "");
  EXPECT_EQ(trim_text("　 张　三　"_gbk, " ", true), "张　三"_gbk);
  // In GBK mode the last '@' is the second half of the pair \x81@, so only the first is cut.
  EXPECT_EQ(trim_text("@\x81@", "@", true), "\x81@");
  EXPECT_EQ(trim_text("@\x81@", "@", false), "\x81");
}

TEST(ValidateUtf8, ChecksTheShapeOfEverySequence) {
  // Overlong and six-byte forms pass, since lead and continuation bytes alone decide.
  for (const auto text : {"aé张😀"sv, "\xC0\x80"sv, "\xFC\x80\x80\x80\x80\x80"sv}) {
    EXPECT_TRUE(validate_utf8(text)) << text;
  }
  // A NUL fails although it is one whole byte.
  for (const auto text : {"a\0b"sv, "\x80"sv, "\xE5\xBC"sv, "\xE5\xBCz"sv, "\xC3\xA9\xA9"sv,
                          "\xC3\xC3\xA9"sv, "\xFE\x80\x80\x80\x80\x80\x80"sv}) {
    EXPECT_FALSE(validate_utf8(text)) << text;
  }
}

}  // namespace
}  // namespace gc
