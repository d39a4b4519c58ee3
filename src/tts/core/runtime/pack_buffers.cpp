/*
 * Copies a stream's bytes into scratch blocks and turns the numbers in them into the processor's
 * order. A mapping is one block that the stream itself remembers, while a window puts its record
 * and its bytes in one block of their own. Window reads find their place from the stream's
 * position, so a seek on the stream steers them too, and what the copy cannot serve is read from
 * the stream.
 */
#include "tts/core/runtime/pack_buffers.h"

#include <algorithm>

#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

void* take_scratch(tts_context& ctx, uint64_t size) {
  void* block = arena_alloc_scratch(*ctx.arena, size);
  if (block == nullptr) ctx.fail_for_room();
  return block;
}

template <typename T>
const T* map_values(tts_context& ctx, pack_stream& stream, uint32_t count) {
  const uint64_t size = uint64_t{count} * sizeof(T);
  auto* values = static_cast<T*>(stream.mapped_block = take_scratch(ctx, size));
  if (values == nullptr) return nullptr;
  // Recorded before the read, so that pack_unmap can free the block even when the read fails.
  stream.mapped_length = static_cast<uint32_t>(size);
  if (!pack_read_bytes(ctx, stream, values, size)) return nullptr;
  pack_decode_in_place(std::span(values, count));
  return values;
}

template <typename T>
bool read_values(tts_context& ctx, pack_window& window, T* values, uint32_t count) {
  // Widened before the product: 0x40000000 u32 values are 4 GiB, which would wrap to 0 in 32 bits.
  if (!pack_window_read_bytes(ctx, window, values, uint64_t{count} * sizeof(T))) return false;
  pack_decode_in_place(std::span(values, count));
  return true;
}

template <typename T>
T read_value(tts_context& ctx, pack_window& window) {
  T value;
  // A failed read answers 0 just as a stored zero does; only the context tells them apart.
  return read_values(ctx, window, &value, 1) ? value : 0;
}

}  // namespace

const uint8_t* pack_map_bytes(tts_context& ctx, pack_stream& stream, uint32_t count) {
  return map_values<uint8_t>(ctx, stream, count);
}

const uint16_t* pack_map_u16_array(tts_context& ctx, pack_stream& stream, uint32_t count) {
  return map_values<uint16_t>(ctx, stream, count);
}

const uint32_t* pack_map_u32_array(tts_context& ctx, pack_stream& stream, uint32_t count) {
  return map_values<uint32_t>(ctx, stream, count);
}

void pack_unmap(tts_context& ctx, pack_stream& stream) {
  if (stream.mapped_block == nullptr) return pack_clear_mapped(*stream.file);
  arena_free_scratch(*ctx.arena, stream.mapped_block, stream.mapped_length);
  stream.mapped_block = nullptr;
  stream.mapped_length = 0;
}

// The bytes lie behind the record, in the same block.
pack_window* pack_window_open(tts_context& ctx, pack_stream& stream, uint32_t start,
                              uint32_t count) {
  // In a stream of 100 bytes, start 90 and count 40 give 10. Start 120 gives 0, because the inner
  // min keeps the subtraction from wrapping.
  count = std::min(count, stream.size() - std::min(start, stream.size()));
  void* block = take_scratch(ctx, uint64_t{count} + sizeof(pack_window));
  if (block == nullptr) return nullptr;
  uint8_t* bytes = static_cast<uint8_t*>(block) + sizeof(pack_window);
  auto* window = new (block) pack_window{&stream, {bytes, count}, start};
  // The seek follows the allocation, so without room the stream keeps its position.
  stream.seek(start);
  if (pack_read_bytes(ctx, stream, bytes, count)) return window;
  pack_window_close(ctx, window);
  return nullptr;
}

void pack_window_close(tts_context& ctx, pack_window* window) {
  if (window == nullptr) return;
  arena_free_scratch(*ctx.arena, window, sizeof *window + window->bytes.size());
}

bool pack_window_read_bytes(tts_context& ctx, pack_window& window, void* destination,
                            uint64_t count) {
  pack_stream& stream = *window.stream;
  const uint32_t at = stream.tell() - window.start;  // Wraps for a position before the window.
  // With 10 bytes held, a read at 4 is copied for a count of 5, while 6 would reach the very end
  // and goes to the stream. The test of `at` comes first, or the subtraction could wrap.
  if (at >= window.bytes.size() || count >= window.bytes.size() - at) {
    return pack_read_bytes(ctx, stream, destination, count);
  }
  mem_copy(destination, &window.bytes[at], static_cast<size_t>(count));
  // Keeps the stream in step, so that a later read beyond the copy goes on from the right byte.
  stream.skip(static_cast<uint32_t>(count));
  return true;
}

uint8_t pack_window_read_u8(tts_context& ctx, pack_window& window) {
  return read_value<uint8_t>(ctx, window);
}

uint16_t pack_window_read_u16(tts_context& ctx, pack_window& window) {
  return read_value<uint16_t>(ctx, window);
}

uint32_t pack_window_read_u32(tts_context& ctx, pack_window& window) {
  return read_value<uint32_t>(ctx, window);
}

bool pack_window_read_u16_array(tts_context& ctx, pack_window& window, uint16_t* values,
                                uint32_t count) {
  return read_values(ctx, window, values, count);
}

bool pack_window_read_u32_array(tts_context& ctx, pack_window& window, uint32_t* values,
                                uint32_t count) {
  return read_values(ctx, window, values, count);
}

}  // namespace tts
