#include "tts/core/runtime/crc32.h"

#include <array>

#include "little_endian.h"

namespace tts {
namespace {

constexpr uint32_t polynomial = 0xEDB88320;
constexpr size_t slice_count = 8;

using slice_tables = std::array<std::array<uint32_t, 256>, slice_count>;

// Table 0 is the remainder of each byte; table k of a byte that k zero bytes follow.
constexpr slice_tables make_tables() {
  slice_tables tables{};
  for (uint32_t byte = 0; byte < 256; ++byte) {
    uint32_t remainder = byte;
    for (int bit = 0; bit < 8; ++bit) remainder = remainder >> 1 ^ (remainder & 1 ? polynomial : 0);
    tables[0][byte] = remainder;
  }
  for (size_t k = 1; k < slice_count; ++k) {
    for (uint32_t byte = 0; byte < 256; ++byte) {
      const uint32_t shorter = tables[k - 1][byte];
      tables[k][byte] = shorter >> 8 ^ tables[0][shorter & 0xFF];
    }
  }
  return tables;
}

constexpr slice_tables tables = make_tables();

uint32_t fold_byte(uint32_t crc, uint8_t byte) { return crc >> 8 ^ tables[0][(crc ^ byte) & 0xFF]; }

// The four bytes of `word`, the lowest first, with `later` bytes of the text after them.
uint32_t fold_word(uint32_t word, size_t later) {
  return tables[later + 3][word & 0xFF] ^ tables[later + 2][word >> 8 & 0xFF] ^
         tables[later + 1][word >> 16 & 0xFF] ^ tables[later][word >> 24];
}

}  // namespace

uint32_t crc32(const void* bytes, size_t size) {
  const auto* at = static_cast<const uint8_t*>(bytes);
  uint32_t crc = 0xFFFFFFFF;
  for (; size >= slice_count; size -= slice_count, at += slice_count) {
    crc = fold_word(little_endian::load<uint32_t>(at) ^ crc, 4) ^
          fold_word(little_endian::load<uint32_t>(at + 4), 0);
  }
  for (; size > 0; --size) crc = fold_byte(crc, *at++);
  return ~crc;
}

}  // namespace tts
