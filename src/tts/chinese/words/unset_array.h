// Room for objects that are each written before they are read, left unset because clearing all of
// it would cost more than most runs use. An aggregate comes into being with the bytes that hold it,
// so an element may be assigned before anything has constructed it.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace tts {

template <typename T, size_t N>
class unset_array {
  static_assert(std::is_aggregate_v<T> && std::is_trivially_destructible_v<T>);

 public:
  // Not `= default`, with which a value-initialised array would be cleared.
  unset_array() {}  // NOLINT(modernize-use-equals-default)

  T& operator[](size_t index) {
    return std::launder(static_cast<T*>(static_cast<void*>(bytes_)))[index];
  }
  const T& operator[](size_t index) const {
    return std::launder(static_cast<const T*>(static_cast<const void*>(bytes_)))[index];
  }

 private:
  alignas(T) std::byte bytes_[sizeof(T) * N];
};

}  // namespace tts
