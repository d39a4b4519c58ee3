// A list with its room inside it. Text and resources decide how many phones, candidates or analyses
// a word gets, so appending to a full list drops the item instead of overrunning anything.
#pragma once

#include <array>
#include <cstddef>

namespace tts {

template <typename T, size_t Capacity>
class bounded_list {
 public:
  static constexpr size_t capacity = Capacity;

  constexpr void push_back(const T& item) {
    if (size_ < Capacity) items_[size_++] = item;
  }

  template <typename Items>
  constexpr void append(const Items& items) {
    for (const T& item : items) push_back(item);
  }

  constexpr void pop_back() {
    if (size_ > 0) --size_;
  }

  constexpr void clear() { size_ = 0; }

  constexpr size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

  constexpr T* data() { return items_.data(); }
  constexpr T* begin() { return data(); }
  constexpr T* end() { return data() + size_; }
  constexpr T& operator[](size_t i) { return items_[i]; }
  constexpr T& back() { return items_[size_ - 1]; }

  constexpr const T* data() const { return items_.data(); }
  constexpr const T* begin() const { return data(); }
  constexpr const T* end() const { return data() + size_; }
  constexpr const T& operator[](size_t i) const { return items_[i]; }
  constexpr const T& back() const { return items_[size_ - 1]; }

 private:
  std::array<T, Capacity> items_{};
  size_t size_ = 0;
};

}  // namespace tts
