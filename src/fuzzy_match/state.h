// The settings that all instances share. Loading a configuration writes them, without a lock;
// everything else only reads.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "fuzzy_match/fuzzy_match.h"
#include "fuzzy_match/phone_cost_table.h"

namespace fuzzy_match {

// The values of CostType that mean something. Both let listed word pairs stand for each other; only
// the second makes two characters cheaper to confuse the more alike they sound.
constexpr unsigned cost_by_word_pairs = 1;
constexpr unsigned cost_by_phones = 2;

struct FuzzyMatchState {
  static constexpr size_t full_width_units = 10 + 26 + 26;

  PhoneMap phone_map;
  PhoneList phone_list;
  PhoneCostTable phone_costs;
  unsigned cost_type = 0;
  bool ws_format = false;  // Forms come as "张///zhang1  三///san1".

  // By a candidate's number of characters, from 1: how far below 1 the threshold lies, as a
  // multiple of the caller's. Only the first `highest_factor_index` apply.
  std::array<float, 10> threshold_factors = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  size_t highest_factor_index = 0;

  // Read from the configuration, and of no effect.
  int need_ws = 0;
  int need_phone_dict = 0;
  std::string phone_dict;

  // The number of codes that can have a posting list.
  size_t vocabulary() const { return phone_map.size() + full_width_units; }

  // The process-wide state, which the function interface uses.
  static FuzzyMatchState& shared() {
    static FuzzyMatchState state;
    return state;
  }
};

// Applies the settings of an XML file in their order; those before a failure stay.
int load_fuzzy_cfg(FuzzyMatchHandle& handle, const std::string& path,
                   FuzzyMatchState& state = FuzzyMatchState::shared());

}  // namespace fuzzy_match
