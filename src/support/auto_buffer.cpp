#include "support/auto_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace support {
namespace {

// A block with its guard is counted in 32 bits on every target, as the formats built in it are.
constexpr size_t max_capacity = UINT32_MAX - sizeof AutoBuffer::guard;

}  // namespace

AutoBuffer::AutoBuffer(size_t keep_limit) : keep_limit_(keep_limit) {
  std::ranges::copy(guard, inline_area_ + inline_capacity);
}

std::unique_ptr<char[]> AutoBuffer::make_room(size_t capacity) {
  if (capacity <= capacity_) return nullptr;
  if (capacity > max_capacity) throw std::bad_alloc();
  // Left uninitialised, so that the unused part of a large reserve is never touched.
  auto block = std::make_unique_for_overwrite<char[]>(capacity + sizeof guard);
  std::copy_n(data(), size_, block.get());
  std::ranges::copy(guard, block.get() + capacity);
  capacity_ = capacity;
  return std::exchange(block_, std::move(block));
}

void AutoBuffer::reserve(size_t capacity) { make_room(capacity); }

void AutoBuffer::append(const void* bytes, size_t length) {
  if (length == 0) return;
  if (length > max_capacity - size_) throw std::bad_alloc();
  const auto old_block = make_room(size_ + length);
  std::memcpy(data() + size_, bytes, length);
  size_ += length;
}

void AutoBuffer::assign(const void* bytes, size_t length) {
  const auto old_block = make_room(length);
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
