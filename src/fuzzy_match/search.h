// The records of a search, and how its matches are merged.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzzy_match/fuzzy_match.h"

namespace fuzzy_match {

constexpr int max_result_records = 128;

struct SearchRequest {
  const FuzzyIndex& index;
  std::string_view query;
  float threshold;
  bool want_alignment = false;
};

struct ResultArray {
  FuzzyResult* records;
  int capacity;
  int& count;
};

// How a search treats entries that hold the query as an unbroken run.
struct RunRule {
  int check_mode = check_nothing;
  bool prefers_short_entries = false;  // Otherwise all runs score the same.
};

// An item worth aligning with the query.
struct Candidate {
  uint32_t item;
  float ratio;
};

// The texts point into the index.
struct SearchHit {
  std::string_view matched_text;
  std::string_view main_text;
  float score;
  bool whole;
  uint32_t item;  // Orders equal scores.
};

// Each list keeps one match for a main text: the first with the best score.
void add_best_pair(std::vector<ScoredText>& pairs, float score, std::string_view text);
void add_best_hit(std::vector<SearchHit>& hits, const SearchHit& hit);

}  // namespace fuzzy_match
