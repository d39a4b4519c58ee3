// The byte buffer in which outputs are assembled: inline while small, on the heap beyond that, and
// always followed by a guard text that marks its end in a memory dump.
//
// Growth is exact, so whoever appends many pieces reserves first. A block grows in place where the
// allocator can manage it, and a large one always can, by moving its pages: an image grows by its
// last section without a second copy of the first ones. An operation that cannot have its memory,
// or would pass 32 bits, throws std::bad_alloc and leaves the buffer as it was. One thread at a
// time may use a buffer.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace support {

class AutoBuffer {
 public:
  static constexpr size_t inline_capacity = 4096;
  static constexpr char guard[] = "AutoBufferGuard";

  AutoBuffer() : AutoBuffer(0) {}
  // With a keep limit other than 0, clear() gives up a block that has grown beyond the limit.
  explicit AutoBuffer(size_t keep_limit);
  AutoBuffer(const AutoBuffer&) = delete;
  AutoBuffer& operator=(const AutoBuffer&) = delete;

  char* data() { return block_ ? block_.get() : inline_area_; }
  const char* data() const { return block_ ? block_.get() : inline_area_; }
  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {data(), size_}; }

  void reserve(size_t capacity);

  // The bytes may lie in the buffer itself.
  void append(const void* bytes, size_t length);
  void append(std::string_view bytes) { append(bytes.data(), bytes.size()); }
  void assign(const void* bytes, size_t length);
  void assign(std::string_view bytes) { assign(bytes.data(), bytes.size()); }

  // Added bytes are zero.
  void resize(size_t size);

  // Empties the buffer and keeps its memory for the next use.
  void clear();
  // Empties the buffer and frees its block. Returns the capacity that is left.
  size_t reset();

 private:
  struct block_deleter {
    void operator()(char* block) const;
  };

  void make_room(size_t capacity);

  char inline_area_[inline_capacity + sizeof guard];
  std::unique_ptr<char, block_deleter> block_;
  size_t size_ = 0;
  size_t capacity_ = inline_capacity;
  size_t keep_limit_;
};

}  // namespace support
