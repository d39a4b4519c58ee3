// Conversions between the decimal weights of a grammar and the 256ths of a network.
#include "gc/net/weight.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "gc/error_codes.h"

namespace gc {
namespace {

constexpr float weight_scale = 256;
constexpr float weight_limit = 0x1p31F;

std::optional<int32_t> to_weight(float value) {
  if (value < -weight_limit || value >= weight_limit) return std::nullopt;
  return static_cast<int32_t>(value);
}

double read_magnitude(std::string_view text) {
  if (text.starts_with('-')) return 0;
  double value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc::result_out_of_range) return value;
  const bool below_one = text[text.find_first_not_of('0')] == '.';
  return below_one ? 0 : std::numeric_limits<double>::infinity();
}

}  // namespace

int parse_weight(std::string_view text, int32_t& weight) {
  if (text.find_first_not_of(weight_characters) != std::string_view::npos) {
    return error::illegal_weight;
  }
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const double magnitude = std::round(read_magnitude(text) * weight_scale);
  if (magnitude > weight_limit) return error::illegal_weight;

  const std::optional<int32_t> value =
      to_weight(static_cast<float>(negative ? -magnitude : magnitude));
  if (!value) return error::illegal_weight;
  weight = *value;
  return error::ok;
}

std::optional<int32_t> add_weights(int32_t a, int32_t b) {
  return to_weight(static_cast<float>(a) + static_cast<float>(b));
}

std::string format_weight(int32_t weight) {
  constexpr int decimals = 6;
  char text[32];
  const float value = static_cast<float>(weight) / weight_scale;
  return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, decimals).ptr};
}

}  // namespace gc
