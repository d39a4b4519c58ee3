// The checksum that our file formats share: h = 33 h + b over unsigned bytes, modulo 2^32.
#pragma once

#include <cstdint>
#include <span>

constexpr uint32_t checksum(std::span<const char> bytes) {
  constexpr uint32_t base = 33;
  const auto byte = [&](size_t at) -> uint32_t { return static_cast<uint8_t>(bytes[at]); };
  uint32_t sum = 0;
  size_t at = 0;
  // Four bytes a step, of which only the last addition waits for the step before.
  for (; bytes.size() - at >= 4; at += 4) {
    sum = sum * (base * base * base * base) +
          (((byte(at) * base + byte(at + 1)) * base + byte(at + 2)) * base + byte(at + 3));
  }
  for (; at < bytes.size(); ++at) sum = sum * base + byte(at);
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
