// The table with which the statistical models turn scores into probabilities.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tts {

// Entry k is 1024 e^((k + 1) / 100), rounded down.
inline constexpr std::array<int32_t, 700> exponentials = [] {
  constexpr double step = 1.010050167084168057542;  // e^0.01
  std::array<int32_t, 700> table{};
  double value = 1024;
  for (int32_t& entry : table) {
    value *= step;
    entry = static_cast<int32_t>(value);
  }
  return table;
}();

}  // namespace tts
