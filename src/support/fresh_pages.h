// Memory straight from the kernel, for the large arrays that one step of a compile makes and drops.
// It arrives as zero pages that cost nothing until they are first written, and it goes back to the
// kernel when it is freed. What malloc takes back stays resident in its heap, so the arrays of the
// steps would otherwise add up to the peak of the whole compile.
//
// Blocks below `fresh_pages_threshold` come from the heap as usual: for them a call into the kernel
// would cost more than it saves. Failures throw std::bad_alloc.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace support {

inline constexpr size_t fresh_pages_threshold = 256 << 10;

// Zero bytes. Freeing takes the size that was asked for.
void* allocate_fresh_pages(size_t size);
void free_fresh_pages(void* block, size_t size) noexcept;

template <typename T>
struct fresh_pages_allocator {
  using value_type = T;

  fresh_pages_allocator() = default;
  template <typename U>
  explicit fresh_pages_allocator(const fresh_pages_allocator<U>& /*other*/) {}

  T* allocate(size_t count) { return static_cast<T*>(allocate_fresh_pages(count * sizeof(T))); }
  void deallocate(T* block, size_t count) noexcept { free_fresh_pages(block, count * sizeof(T)); }

  friend bool operator==(fresh_pages_allocator, fresh_pages_allocator) { return true; }
};

template <typename T>
using fresh_vector = std::vector<T, fresh_pages_allocator<T>>;
using fresh_string = std::basic_string<char, std::char_traits<char>, fresh_pages_allocator<char>>;
using fresh_u16string =
    std::basic_string<char16_t, std::char_traits<char16_t>, fresh_pages_allocator<char16_t>>;

// One block of zero bytes, for a result that is written in place and then handed out.
class fresh_block {
 public:
  fresh_block() = default;
  explicit fresh_block(size_t size)
      : data_(static_cast<char*>(allocate_fresh_pages(size))), size_(size) {}
  fresh_block(fresh_block&& other) noexcept : data_(other.data_), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
  }
  fresh_block& operator=(fresh_block&& other) noexcept {
    if (this != &other) {
      free_fresh_pages(data_, size_);
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }
  ~fresh_block() { free_fresh_pages(data_, size_); }

  std::span<char> bytes() const { return {data_, size_}; }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace support
