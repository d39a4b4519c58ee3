// The phone inventory, and what it costs to mistake one phone for another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fuzzy_match/phone_map.h"

namespace fuzzy_match {

constexpr int gap_id = -1;

using PhoneList = std::vector<std::string>;  // By id, without the gap.

// Similarities of words that may stand for each other in an alignment. No file fills it.
struct PhonePairTable {
  std::map<std::string, int, std::less<>> word_ids;
  std::map<std::pair<int, int>, float> similarities;
  bool has_pairs = false;

  // The stored similarity of two listed words; otherwise 1 for equal texts and 0 for others.
  float similarity(std::string_view a, std::string_view b) const;
};

class PhoneCostTable {
 public:
  // Reads the text form: a line of names, "#" for the gap first, then a line for each name with its
  // costs against them. The names are taken only while `phone_map` is empty, and the first cost
  // read for a pair holds, also over later loads. An exception leaves everything as it was.
  int load(const char* path, PhoneMap& phone_map, PhoneList& phone_list);

  // The binary form, in 32-bit words but for the names:
  //   n (with the gap) | n - 1 name sizes | the names | n x n costs as floats, the gap's row first
  int save_binary(std::FILE* file, const PhoneList& phone_list) const;
  int load_binary(std::FILE* file, PhoneMap& phone_map, PhoneList& phone_list);

  float cost(int a, int b) const;

  // The number of names, the gap included; 0 until a load has succeeded.
  size_t loaded() const { return loaded_; }

  PhonePairTable word_pairs;

 private:
  size_t loaded_ = 0;
  std::vector<float> matrix_;
  std::map<std::pair<int, int>, float> pair_costs_;  // All that the text files have said.
};

}  // namespace fuzzy_match
