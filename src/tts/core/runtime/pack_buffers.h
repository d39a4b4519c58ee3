// Copies of a stream's bytes in scratch memory, for a reader that goes over them again and again.
// Both kinds nest strictly with every other use of the arena's scratch end.
#pragma once

#include <cstdint>
#include <span>

#include "tts/core/runtime/pack.h"

namespace tts {

// Each reads the next values into a block that the stream holds until pack_unmap, even when the
// read fails and the answer is null. A stream holds one block at a time.
const uint8_t* pack_map_bytes(tts_context& ctx, pack_stream& stream, uint32_t count);
const uint16_t* pack_map_u16_array(tts_context& ctx, pack_stream& stream, uint32_t count);
const uint32_t* pack_map_u32_array(tts_context& ctx, pack_stream& stream, uint32_t count);

// For a stream without a block, ends a pack_file_map of its file.
void pack_unmap(tts_context& ctx, pack_stream& stream);

// A stretch of a stream, kept in memory. Reads go on from the stream's position and move it; those
// that end before the stretch does are served from the copy.
struct pack_window {
  pack_stream* stream = nullptr;
  std::span<uint8_t> bytes;
  uint32_t start = 0;
};

// Holds up to `count` bytes from offset `start`, and leaves the stream behind them. Null after a
// failure, and then nothing is held.
pack_window* pack_window_open(tts_context& ctx, pack_stream& stream, uint32_t start,
                              uint32_t count);
void pack_window_close(tts_context& ctx, pack_window* window);  // Null is allowed.

uint8_t pack_window_read_u8(tts_context& ctx, pack_window& window);
uint16_t pack_window_read_u16(tts_context& ctx, pack_window& window);
uint32_t pack_window_read_u32(tts_context& ctx, pack_window& window);
bool pack_window_read_bytes(tts_context& ctx, pack_window& window, void* destination,
                            uint64_t count);
bool pack_window_read_u16_array(tts_context& ctx, pack_window& window, uint16_t* values,
                                uint32_t count);
bool pack_window_read_u32_array(tts_context& ctx, pack_window& window, uint32_t* values,
                                uint32_t count);

}  // namespace tts
