/*
 * Checks that the `_gbk` literals turn text into GBK bytes with a zero behind them, and a single
 * character into its code at compile time.
 */
#include "gbk_literal.h"

#include <gtest/gtest.h>

namespace {

TEST(GbkLiteral, YieldsTerminatedGbkBytes) {
  const struct {
    std::string_view literal, bytes;
  } cases[] = {{""_gbk, ""},
               {"你好"_gbk, "\xC4\xE3\xBA\xC3"},
               {"a丂·z"_gbk, "a\x81\x40\xA1\xA4z"},
               {"；"_gbk, "\xA3\xBB"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.literal, c.bytes);
    EXPECT_EQ(c.literal.data()[c.literal.size()], '\0');
  }
  static_assert(u'一'_gbk == 0xD2BB && u'a'_gbk == 'a');
}

}  // namespace
