// The checksum that our file formats share: h = 33 h + b over unsigned bytes, modulo 2^32.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

constexpr uint32_t checksum(std::span<const char> bytes) {
  constexpr uint32_t base = 33;
  constexpr size_t step = 8;
  // The factor of each byte of a step, the last byte's being 1.
  constexpr auto factors = [] {
    std::array<uint32_t, step> powers{};
    uint32_t power = 1;
    for (size_t i = step; i-- > 0; power *= base) powers[i] = power;
    return powers;
  }();
  constexpr uint32_t step_factor = factors[0] * base;

  const auto byte = [&](size_t at) -> uint32_t { return static_cast<uint8_t>(bytes[at]); };
  uint32_t sum = 0;
  size_t at = 0;
  // Eight bytes a step, with a multiplication and an addition for each and no wait between them.
  for (; bytes.size() - at >= step; at += step) {
    uint32_t part = 0;
    for (size_t i = 0; i < step; ++i) part += byte(at + i) * factors[i];
    sum = sum * step_factor + part;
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
