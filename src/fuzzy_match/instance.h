// One connection to the matcher: the work areas of its searches, kept from call to call, and the
// operations that use them. It serves one thread at a time.
//
// Where an operation takes a pointer to an alignment text, null means that none is wanted.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzy_match/fuzzy_match.h"
#include "fuzzy_match/index.h"
#include "fuzzy_match/phone_item.h"
#include "fuzzy_match/search.h"
#include "fuzzy_match/state.h"

namespace fuzzy_match {

constexpr float not_comparable = -1;

class FuzzyMatchInst {
 public:
  explicit FuzzyMatchInst(const FuzzyMatchState& state) : state_(state) {}

  // Fails for a form of 2000 bytes or more, and when '/' and ';' do not take turns.
  int text_to_phones(std::string_view form, PhoneItem& item) const;

  // A line is skipped when its fields do not pair up or a form passes 3000 bytes. A pair whose form
  // cannot be converted keeps its place, without phones.
  int build_index(const std::vector<std::string_view>& lines, FuzzyIndex& index) const;
  // The same, straight into storage; the lines are freed once they are read.
  int build_index_image(std::vector<std::string_view> lines, const ImageStorage& storage) const;
  int build_index_to_stream(const std::vector<std::string_view>& lines, std::ostream& output) const;

  // Edit distances, from 0 for equal to about 1: between two syllables, and between two texts.
  float phone_distance(std::span<const PhoneCode> a, std::span<const PhoneCode> b);
  float align_score(const PhoneItem& query, const PhoneItem& candidate, std::string* alignment,
                    unsigned cost_type);

  int search(const SearchRequest& request, std::vector<ScoredText>& results, unsigned max_results);
  int search_array(const SearchRequest& request, ResultArray results);
  int search_array_main(const SearchRequest& request, ResultArray results);
  int search_array_ex(const SearchRequest& request, ResultArray results, int check_mode);
  int search_list_main(const SearchRequest& request, std::vector<ScoredText>& results,
                       int capacity);
  int search_list_ex(const SearchRequest& request, std::vector<ScoredText>& results, int capacity,
                     int check_mode);

  float compare(std::string_view query, std::string_view other, std::string* alignment,
                unsigned cost_type);
  bool compare_list(std::string_view query, const std::vector<std::string>& texts, float* scores,
                    int* fail_bits, float threshold, std::string* alignment, unsigned cost_type);

 private:
  class Search;
  using TextSlot = std::array<char, 128>;

  int search_records(const SearchRequest& request, RunRule rule, ResultArray results);
  IndexItems items_of(const std::vector<std::string_view>& lines) const;

  const FuzzyMatchState& state_;
  std::vector<float> phone_distances_;
  std::vector<uint32_t> overlaps_;
  std::vector<Candidate> similar_items_;
  std::vector<Candidate> covering_items_;
  std::array<TextSlot, max_result_records> main_texts_{};
  std::array<TextSlot, max_result_records> matched_texts_{};
};

// Builds from the lines of a text file.
int build_index_from_file(const FuzzyMatchInst& instance, const char* path, FuzzyIndex& index);

}  // namespace fuzzy_match
