// The checksum that our file formats share: h = 33 h + b over unsigned bytes, modulo 2^32.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace checksum_steps {

constexpr uint32_t base = 33;

constexpr uint32_t power(size_t exponent) {
  uint32_t value = 1;
  while (exponent-- > 0) value *= base;
  return value;
}

// The sum of a step's bytes, each with its own factor: a multiplication and an addition a byte,
// none of which waits for another.
template <size_t... Place>
constexpr uint32_t sum_of_step(const char* bytes, std::index_sequence<Place...>) {
  constexpr size_t last = sizeof...(Place) - 1;
  return ((static_cast<uint32_t>(static_cast<uint8_t>(bytes[Place])) * power(last - Place)) + ...);
}

}  // namespace checksum_steps

constexpr uint32_t checksum(std::span<const char> bytes) {
  using namespace checksum_steps;
  constexpr size_t step = 16;
  uint32_t sum = 0;
  size_t at = 0;
  for (; bytes.size() - at >= step; at += step) {
    sum = sum * power(step) + sum_of_step(bytes.data() + at, std::make_index_sequence<step>());
  }
  for (; at < bytes.size(); ++at) sum = sum * base + static_cast<uint8_t>(bytes[at]);
  return sum;
}

// The checksum of `first` followed by `second`, from the checksums of the two and the size of the
// second: the first one's sum goes on being multiplied by 33 for every byte that follows.
constexpr uint32_t joined_checksum(uint32_t first, uint32_t second, uint64_t second_size) {
  uint32_t scale = 1;
  for (uint32_t power = 33; second_size != 0; second_size >>= 1, power *= power) {
    if ((second_size & 1) != 0) scale *= power;
  }
  return first * scale + second;
}
