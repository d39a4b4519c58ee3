/*
 * Checks checksum against a plain multiply-by-33 sum, and joined_checksum against the sum of the
 * undivided text, first while compiling and then on longer data.
 */
#include "checksum.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr uint32_t sum_of(std::string_view text) { return checksum({text.data(), text.size()}); }

static_assert(sum_of("ab") == 97 * 33 + 98);
// The last argument is the length of the second part: the first sum is multiplied by 33 that many
// times, here 97 * 33 + 98.
static_assert(joined_checksum(sum_of("a"), sum_of("b"), 1) == sum_of("ab"));
static_assert(joined_checksum(sum_of("ab"), 0, 0) == sum_of("ab"));
static_assert(joined_checksum(0, sum_of("ab"), 2) == sum_of("ab"));

TEST(Checksum, IsTheSumOfEachByteInTurnAtEveryLength) {
  std::string text;
  uint32_t plain = 0;
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(sum_of(text), plain) << i;
    // Starts at 0xF5 and steps down, so bytes above 127 occur, which must count as unsigned.
    const char next = static_cast<char>(0xF5 - 37 * i);
    text += next;
    plain = plain * 33 + static_cast<uint8_t>(next);
  }
}

TEST(Checksum, JoinsTheSumsOfTwoPartsAtAnyPoint) {
  // The fixed seed repeats the same text in each run.
  std::mt19937 random(3);
  std::string text(1 << 20, '\0');
  for (char& c : text) c = static_cast<char>(random());
  const uint32_t whole = sum_of(text);
  const std::string_view view = text;
  for (const size_t split : {size_t{0}, size_t{1}, size_t{31}, size_t{32}, size_t{4099},
                             text.size() / 2, text.size() - 1, text.size()}) {
    EXPECT_EQ(joined_checksum(sum_of(view.substr(0, split)), sum_of(view.substr(split)),
                              text.size() - split),
              whole)
        << split;
  }
}

}  // namespace
