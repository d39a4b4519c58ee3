// A run of bytes that passes the end of the buffer is copied in two parts.
#include "tts/core/audio/output_ring.h"

#include <algorithm>

namespace tts {
namespace {

// The result stays below the buffer's size, for a count no larger than that size. In 8 bytes,
// position 6 and count 2 give 0, and count 5 gives 3.
size_t advanced(const output_ring& ring, size_t position, size_t count) {
  const size_t to_end = ring.buffer.size() - position;
  return count < to_end ? position + count : count - to_end;
}

}  // namespace

void ring_init(output_ring& ring, std::span<uint8_t> buffer) {
  ring.buffer = buffer;
  ring.read_position = 0;
  ring.write_position = 0;
}

void ring_discard(output_ring& ring) { ring.read_position = ring.write_position.load(); }

// With 8 bytes, a read position of 6 and a write position of 1, the fill is 8 - 5 = 3.
size_t ring_fill(const output_ring& ring) {
  const size_t read = ring.read_position;
  const size_t written = ring.write_position;
  return written >= read ? written - read : ring.buffer.size() - (read - written);
}

bool ring_write(output_ring& ring, std::span<const uint8_t> data) {
  // The comparison includes equality to keep one byte free: an empty ring of 8 takes at most 7.
  if (data.empty() || data.size() >= ring.buffer.size() - ring_fill(ring)) return false;
  const size_t at = ring.write_position;
  const size_t before_end = std::min(data.size(), ring.buffer.size() - at);
  std::ranges::copy(data.first(before_end), ring.buffer.data() + at);
  std::ranges::copy(data.subspan(before_end), ring.buffer.data());
  // Stored after the copies, so that a reader who sees the new position finds the bytes in place.
  ring.write_position = advanced(ring, at, data.size());
  return true;
}

size_t ring_read(output_ring& ring, std::span<uint8_t> out) {
  size_t at = ring.read_position;
  const size_t count = std::min(out.size(), ring_fill(ring));
  if (count == 0) return 0;
  const size_t before_end = std::min(count, ring.buffer.size() - at);
  std::ranges::copy(ring.buffer.subspan(at, before_end), out.data());
  std::ranges::copy(ring.buffer.first(count - before_end), out.data() + before_end);
  // The exchange fails when ring_discard has moved the position since it was loaded. The answer is
  // then 0, although `out` has already been overwritten.
  return ring.read_position.compare_exchange_strong(at, advanced(ring, at, count)) ? count : 0;
}

}  // namespace tts
