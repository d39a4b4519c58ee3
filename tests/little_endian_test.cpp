/*
 * Checks that integers are stored lowest byte first, also at odd offsets, and that the range test
 * is exact at its limits.
 */
#include "little_endian.h"

#include <gtest/gtest.h>

#include <string>

namespace little_endian {
namespace {

TEST(LittleEndian, WritesAndReadsAtOddOffsetsWithSign) {
  std::string bytes = "x";
  append<uint32_t>(bytes, 0x89ABCDEF);
  append<int16_t>(bytes, -2);
  EXPECT_EQ(bytes, "x\xEF\xCD\xAB\x89\xFE\xFF");
  EXPECT_EQ(load<uint32_t>(&bytes[1]), 0x89ABCDEF);
  EXPECT_EQ(load<int16_t>(&bytes[5]), -2);
}

TEST(LittleEndian, RangeTestDoesNotWrap) {
  EXPECT_TRUE(fits(10, 2, 2, 4));
  EXPECT_FALSE(fits(10, 3, 2, 4));
  EXPECT_FALSE(fits(10, 11, 0));
  // This count times 4 would wrap to 0 and seem to fit.
  EXPECT_FALSE(fits(10, 2, SIZE_MAX / 4 + 1, 4));
}

}  // namespace
}  // namespace little_endian
