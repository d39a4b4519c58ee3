// The weight of an arc is a whole number of 256ths. Weights pass through single precision when they
// are read and when they are added, so those beyond 2^24 lose their lowest bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gc {

inline constexpr std::string_view weight_characters = "+-.0123456789";

// Reads the text as far as it is a decimal number, and 0 where none begins. Returns
// error::illegal_weight for a foreign character or a value that does not fit.
int parse_weight(std::string_view text, int32_t& weight);

// Nothing when the sum does not fit.
std::optional<int32_t> add_weights(int32_t a, int32_t b);

// With six decimals, in any locale: 128 is "0.500000".
std::string format_weight(int32_t weight);

}  // namespace gc
