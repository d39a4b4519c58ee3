// A fuzzy index, and searches in it. The bytes are tried as an image, from memory and from a
// stream, and as item lines to index, which the query is also compared with one by one.
//
//   u8 threshold | query | zero byte | bytes
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

#include "fuzz/searches.h"
#include "fuzz/target.h"
#include "tests/fuzzy_match/default_matcher.h"

namespace fuzz {
namespace {

using namespace fuzzy_match;

const DefaultMatcher& matcher() {
  static const DefaultMatcher connected;
  return connected;
}

// A stream gives the image as the memory does, but for what follows the index in the stream,
// which stays unread.
void expect_loaded_from_stream(std::string image, int status) {
  if (image.empty()) return;  // No stream is opened over no bytes.
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(
      fmemopen(image.data(), image.size(), "rb"), &std::fclose);
  ASSERT_NE(stream, nullptr);
  FuzzyIndex* index = nullptr;
  const int from_stream = LoadIndexFromStream(stream.get(), &index);
  FreeIndex(index);
  const auto read = static_cast<size_t>(std::ftell(stream.get()));
  if (from_stream == ok && status != ok) {
    ASSERT_LT(read, image.size());
    EXPECT_EQ(LoadIndexFromBuf(image.data(), static_cast<int>(read), &index), ok);
    FreeIndex(index);
    return;
  }
  EXPECT_EQ(from_stream, status);
  if (status == ok) EXPECT_EQ(read, image.size());
}

bool load_and_search(std::string_view image, const std::string& query, float threshold) {
  FuzzyIndex* index = nullptr;
  const int status = LoadIndexFromBuf(image.data(), static_cast<int>(image.size()), &index);
  expect_loaded_from_stream(std::string(image), status);
  if (status != ok) return false;
  search_every_way(matcher().get(), index, query, threshold);
  FreeIndex(index);
  return true;
}

// Each text scores in the list as it does alone, and 0 where it cannot be compared.
void compare_one_by_one(const std::string& query, const std::vector<std::string>& texts,
                        float threshold) {
  constexpr float not_comparable = -1;  // What FuzzyCompare answers for such a text.
  std::vector<float> scores(texts.size(), -2);
  std::vector<int> fail_bits((texts.size() + 31) / 32);
  float* score_array = scores.data();
  int* bit_array = fail_bits.data();
  if (FuzzyCompareList(matcher().get(), query.c_str(), texts, &score_array, &bit_array, threshold,
                       true, nullptr) != 1) {
    return;
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    const float alone =
        FuzzyCompare(matcher().get(), query.c_str(), texts[i].c_str(), nullptr, 0, false, nullptr);
    EXPECT_EQ(scores[i], alone == not_comparable ? 0 : alone) << i;
    EXPECT_EQ(fail_bits[i / 32] >> i % 32 & 1, alone > threshold ? 0 : 1) << i;
  }
}

}  // namespace

void run(std::string_view input) {
  const float threshold = static_cast<float>(take_byte(input)) / 200;
  const std::string query = take_text(input);
  if (load_and_search(input, query, threshold)) return;

  const std::string items = take_text(input);
  const std::vector<std::string> lines = split(items, '\n');
  EXPECT_TRUE(load_and_search(matcher().image_of(lines), query, threshold));
  char alignment[32];
  FuzzyCompare(matcher().get(), query.c_str(), items.c_str(), alignment, sizeof alignment, true,
               nullptr);
  compare_one_by_one(query, lines, threshold);
}

std::vector<std::string> seeds() {
  const std::string head = char{100} + std::string(sample_query) + '\0';
  return {head + std::string(sample_items), head + matcher().image_of(split(sample_items, '\n'))};
}

std::vector<std::string> tokens() {
  return split("张/zhang1; 三/san1; 安/an1; 绿/lv4; Ａ/ei1; ０ ｚ 丂 zh iong / /// ; \t \n"_gbk);
}

}  // namespace fuzz
