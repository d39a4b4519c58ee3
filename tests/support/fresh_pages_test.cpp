#include "support/fresh_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/process_memory.h"

namespace support {
namespace {

TEST(FreshPages, BlocksAreZeroAndTheirMemoryGoesWhenTheyDo) {
  // Once malloc has taken back a block this large, it keeps smaller ones in its heap.
  void* volatile large = std::malloc(12 << 20);
  std::free(large);
  for (const size_t size : {size_t{0}, size_t{100}, fresh_pages_threshold, size_t{8} << 20}) {
    const double before = process_mebibytes("VmRSS:");
    fresh_block block(size);
    const std::span<char> bytes = block.bytes();
    ASSERT_EQ(bytes.size(), size);
    EXPECT_TRUE(std::ranges::all_of(bytes, [](char c) { return c == 0; })) << size;
    std::ranges::fill(bytes, 'x');
    fresh_block moved = std::move(block);
    EXPECT_EQ(moved.bytes().data(), bytes.data());
    moved = fresh_block();
    // Only a block of fresh pages is large enough to tell.
    EXPECT_LT(process_mebibytes("VmRSS:"), before + 1) << size;
  }
}

TEST(FreshPages, ContainersGrowAcrossTheThreshold) {
  fresh_vector<uint32_t> numbers;
  fresh_u16string units;
  for (uint32_t i = 0; i < fresh_pages_threshold; ++i) {
    numbers.push_back(i);
    units.push_back(static_cast<char16_t>(i));
  }
  EXPECT_EQ(numbers[12345], 12345u);
  EXPECT_EQ(units[fresh_pages_threshold - 1], static_cast<char16_t>(fresh_pages_threshold - 1));
}

}  // namespace
}  // namespace support
