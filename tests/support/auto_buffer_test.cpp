#include "support/auto_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>

namespace support {
namespace {

TEST(AutoBuffer, GrowsExactlyAndKeepsItsGuard) {
  AutoBuffer buffer;
  const char* inline_area = buffer.data();
  const std::string page(4096, 'a');
  buffer.append(page);
  EXPECT_EQ(buffer.data(), inline_area);
  EXPECT_STREQ(buffer.data() + 4096, "AutoBufferGuard");

  buffer.append("b");
  EXPECT_EQ(buffer.capacity(), 4097U);
  EXPECT_STREQ(buffer.data() + 4097, "AutoBufferGuard");
  buffer.append(buffer.view());
  EXPECT_EQ(buffer.view(), page + 'b' + page + 'b');

  buffer.assign(buffer.view().substr(4095, 2));
  buffer.resize(3);
  EXPECT_EQ(buffer.view(), std::string("ab\0", 3));
  buffer.clear();
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(buffer.capacity(), 8194U);
  EXPECT_EQ(buffer.reset(), 4096U);
  EXPECT_EQ(buffer.data(), inline_area);
}

TEST(AutoBuffer, ClearGivesUpABlockBeyondTheKeepLimit) {
  AutoBuffer buffer(5000);
  buffer.reserve(5000);
  buffer.clear();
  EXPECT_EQ(buffer.capacity(), 5000U);
  buffer.reserve(5001);
  buffer.clear();
  EXPECT_EQ(buffer.capacity(), 4096U);
}

TEST(AutoBuffer, SizesThatWouldWrapThrowAndChangeNothing) {
  AutoBuffer buffer;
  buffer.append("kept");
  EXPECT_THROW(buffer.reserve(UINT32_MAX - 15), std::bad_alloc);
  EXPECT_THROW(buffer.append("x", SIZE_MAX - 2), std::bad_alloc);
  EXPECT_THROW(buffer.assign("x", UINT32_MAX), std::bad_alloc);
  EXPECT_EQ(buffer.view(), "kept");
  EXPECT_EQ(buffer.capacity(), 4096U);
}

}  // namespace
}  // namespace support
