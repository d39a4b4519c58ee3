/*
 * Follows a byte buffer from its inline area of 4096 bytes to a heap block and back, checking
 * contents, capacity and the guard text behind the last usable byte. The tests cover exact growth,
 * the memory that growth takes at its peak, the limit up to which clear() keeps a block, and sizes
 * too large to represent. Each test has a buffer of its own, but the memory test reads figures of
 * the whole process.
 */
#include "support/auto_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>

#include "tests/process_memory.h"

namespace support {
namespace {

// The sanitizers' allocators copy on every growth, and the emulator counts its own memory.
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool growth_can_be_measured = true;
#else
constexpr bool growth_can_be_measured = false;
#endif

TEST(AutoBuffer, GrowsExactlyAndKeepsItsGuard) {
  AutoBuffer buffer;
  const char* inline_area = buffer.data();
  const std::string page(4096, 'a');
  // A full page still fits inline, with the guard right behind it.
  buffer.append(page);
  EXPECT_EQ(buffer.data(), inline_area);
  EXPECT_STREQ(buffer.data() + 4096, "AutoBufferGuard");

  // One byte more moves the contents to a block of exactly 4097 bytes, with nothing rounded up.
  buffer.append("b");
  EXPECT_EQ(buffer.capacity(), 4097U);
  EXPECT_STREQ(buffer.data() + 4097, "AutoBufferGuard");
  // The source lies in the very block that has to grow, so its bytes must survive the move. The
  // result is 2 * 4097 = 8194 bytes, the capacity that clear() keeps below.
  buffer.append(buffer.view());
  EXPECT_EQ(buffer.view(), page + 'b' + page + 'b');

  // Again the source is the buffer itself: bytes 4095 and 4096, the last 'a' and the 'b', move to
  // the front. The resize then adds a zero byte.
  buffer.assign(buffer.view().substr(4095, 2));
  buffer.resize(3);
  EXPECT_EQ(buffer.view(), std::string("ab\0", 3));
  buffer.clear();
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(buffer.capacity(), 8194U);
  EXPECT_EQ(buffer.reset(), 4096U);
  EXPECT_EQ(buffer.data(), inline_area);
}

// An image grows by its last section; the sections before it must not be held twice meanwhile.
TEST(AutoBuffer, GrowsALargeBlockWithoutHoldingItsBytesTwice) {
  if (!growth_can_be_measured) GTEST_SKIP();
  constexpr size_t mebibyte = 1 << 20;
  constexpr size_t held = 128 * mebibyte;
  AutoBuffer buffer;
  buffer.resize(held);
  buffer.data()[held - 1] = 'z';
  const std::string section(16 * mebibyte, 's');

  // The section exists before the baseline is taken, so it does not count. Growth may add its 16
  // MiB and 8 of slack; a second copy of the held bytes would add 128 more.
  reset_peak_mebibytes();
  const double before = process_mebibytes("VmRSS:");
  buffer.append(section);
  EXPECT_LT(process_mebibytes("VmHWM:") - before, 16 + 8);
  EXPECT_EQ(buffer.size(), held + section.size());
  EXPECT_EQ(buffer.view().substr(held - 1, 2), "zs");
  EXPECT_STREQ(buffer.data() + buffer.capacity(), "AutoBufferGuard");
}

TEST(AutoBuffer, ClearGivesUpABlockBeyondTheKeepLimit) {
  // The argument is the keep limit: a block of 5000 bytes survives clear(), one of 5001 is given
  // up for the inline area.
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
  // The guard takes 16 bytes with its final zero, and UINT32_MAX - 15 + 16 wraps to 0 in 32 bits.
  EXPECT_THROW(buffer.reserve(UINT32_MAX - 15), std::bad_alloc);
  // With the four bytes already held, this length wraps to 1 in 64 bits. The refusal must come
  // before the source is read, as it has far fewer bytes than claimed.
  EXPECT_THROW(buffer.append("x", SIZE_MAX - 2), std::bad_alloc);
  EXPECT_THROW(buffer.assign("x", UINT32_MAX), std::bad_alloc);
  EXPECT_EQ(buffer.view(), "kept");
  EXPECT_EQ(buffer.capacity(), 4096U);
}

}  // namespace
}  // namespace support
