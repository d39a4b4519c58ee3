// The numbers of our file formats, read and written as bytes: right at any alignment and on any
// processor. Compilers turn each of these loops into one load or store where that is allowed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace little_endian {

template <typename T>
concept byte_type = sizeof(T) == 1;

template <std::integral T, byte_type Byte>
constexpr T load(const Byte* at) {
  using bits = std::make_unsigned_t<T>;
  bits value = 0;
#pragma GCC unroll 8
  for (size_t i = 0; i < sizeof(T); ++i) value |= bits{static_cast<uint8_t>(at[i])} << (8 * i);
  return static_cast<T>(value);
}

// The width is always spelled out, store<uint16_t>(at, count), so that the format never depends on
// the type of an expression.
template <std::integral T, byte_type Byte>
constexpr void store(Byte* at, std::type_identity_t<T> value) {
  const auto bits = static_cast<std::make_unsigned_t<T>>(value);
#pragma GCC unroll 8
  for (size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<Byte>(bits >> (8 * i));
}

// Appends to a std::string or a std::vector of bytes.
template <std::integral T, typename Bytes>
void append(Bytes& bytes, std::type_identity_t<T> value) {
  bytes.resize(bytes.size() + sizeof(T));
  store<T>(bytes.data() + bytes.size() - sizeof(T), value);
}

// Whether `count` items of `each` bytes, starting at offset `at`, lie within `size` bytes. No step
// can wrap, so the numbers may come straight from a file.
constexpr bool fits(size_t size, size_t at, size_t count, size_t each = 1) {
  return at <= size && count <= (size - at) / each;
}

}  // namespace little_endian
