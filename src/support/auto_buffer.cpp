#include "support/auto_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

namespace support {
namespace {

// A block with its guard is counted in 32 bits on every target, as the formats built in it are.
constexpr size_t max_capacity = UINT32_MAX - sizeof AutoBuffer::guard;

}  // namespace

AutoBuffer::AutoBuffer(size_t keep_limit) : keep_limit_(keep_limit) {
  std::ranges::copy(guard, inline_area_ + inline_capacity);
}

void AutoBuffer::block_deleter::operator()(char* block) const { std::free(block); }

// The part beyond the bytes is left untouched, so that the unused part of a large reserve never
// takes memory.
void AutoBuffer::make_room(size_t capacity) {
  if (capacity <= capacity_) return;
  if (capacity > max_capacity) throw std::bad_alloc();
  void* const grown = std::realloc(block_.get(), capacity + sizeof guard);
  if (grown == nullptr) throw std::bad_alloc();
  if (!block_) std::copy_n(inline_area_, size_, static_cast<char*>(grown));
  (void)block_.release();
  block_.reset(static_cast<char*>(grown));
  std::ranges::copy(guard, block_.get() + capacity);
  capacity_ = capacity;
}

void AutoBuffer::reserve(size_t capacity) { make_room(capacity); }

void AutoBuffer::append(const void* bytes, size_t length) {
  if (length == 0) return;
  if (length > max_capacity - size_) throw std::bad_alloc();
  const char* from = static_cast<const char*>(bytes);
  // Growing may move the block, and with it bytes that lie in the buffer itself.
  const bool own = std::greater_equal<>()(from, data()) && std::less<>()(from, data() + size_);
  const size_t offset = own ? static_cast<size_t>(from - data()) : 0;
  make_room(size_ + length);
  if (own) from = data() + offset;
  std::memcpy(data() + size_, from, length);
  size_ += length;
}

// Bytes from the buffer itself need no room beyond what the buffer has.
void AutoBuffer::assign(const void* bytes, size_t length) {
  make_room(length);
  if (length > 0) std::memmove(data(), bytes, length);
  size_ = length;
}

void AutoBuffer::resize(size_t size) {
  reserve(size);
  if (size > size_) std::memset(data() + size_, 0, size - size_);
  size_ = size;
}

void AutoBuffer::clear() {
  if (keep_limit_ != 0 && keep_limit_ < capacity_) reset();
  size_ = 0;
}

size_t AutoBuffer::reset() {
  block_.reset();
  size_ = 0;
  capacity_ = inline_capacity;
  return capacity_;
}

}  // namespace support
