// A ring of bytes in the caller's buffer, for one writing and one reading thread.
//
// Each side advances its own position, after it has touched the bytes. One byte always stays
// free, so that equal positions mean an empty ring.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tts {

struct output_ring {
  std::atomic<size_t> read_position = 0;
  std::atomic<size_t> write_position = 0;
  std::span<uint8_t> buffer;
};

void ring_init(output_ring& ring, std::span<uint8_t> buffer);

// Empties the ring from the writing side. A read that is under way then takes nothing.
void ring_discard(output_ring& ring);

size_t ring_fill(const output_ring& ring);

// Writes all of the data or, answering false, none of it. Empty data is refused.
bool ring_write(output_ring& ring, std::span<const uint8_t> data);

// Answers the bytes read: as many as there are, and as `out` holds.
size_t ring_read(output_ring& ring, std::span<uint8_t> out);

}  // namespace tts
