// A fuzzy index, and searches in it. The bytes are tried as an image, and as item lines to index.
//
//   u8 threshold | query | zero byte | bytes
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

bool load_and_search(std::string_view image, const std::string& query, float threshold) {
  FuzzyIndex* index = nullptr;
  if (LoadIndexFromBuf(image.data(), static_cast<int>(image.size()), &index) != ok) return false;
  search_every_way(matcher().get(), index, query, threshold);
  FreeIndex(index);
  return true;
}

}  // namespace

void run(std::string_view input) {
  const float threshold = static_cast<float>(take_byte(input)) / 200;
  const std::string query = take_text(input);
  if (load_and_search(input, query, threshold)) return;

  const std::string items = take_text(input);
  EXPECT_TRUE(load_and_search(matcher().image_of(split(items, '\n')), query, threshold));
  char alignment[32];
  FuzzyCompare(matcher().get(), query.c_str(), items.c_str(), alignment, sizeof alignment, true,
               nullptr);
}

std::vector<std::string> seeds() {
  const std::string head = char{100} + std::string(sample_query) + '\0';
  return {head + std::string(sample_items), head + matcher().image_of(split(sample_items, '\n'))};
}

std::vector<std::string> tokens() {
  return split("张/zhang1; 三/san1; 安/an1; 绿/lv4; Ａ/ei1; ０ ｚ 丂 zh iong / /// ; \t \n"_gbk);
}

}  // namespace fuzz
