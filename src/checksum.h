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
