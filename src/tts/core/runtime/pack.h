// Resource packs, and the streams through which their sub-resources are read.
//
//   "Is" | 6 bytes | u32 size | u32 entries | entries of: res_id, u32 offset, u32 size
//
// A sub-resource may itself be a pack. Streams and tables come from the arena's persistent end and
// are closed in the reverse order of opening. Reads do not test a sub-resource's end; one that
// fails answers 0, leaves the position alone and marks the context as failed.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

#include "little_endian.h"
#include "tts/core/runtime/context.h"
#include "tts/core/runtime/pack_file.h"
#include "tts/core/runtime/resource_ids.h"

namespace tts {

// `base`, `end` and `position` are offsets in the file; seek and tell count from the base.
struct pack_stream {
  pack_file* file = nullptr;
  uint32_t base = 0;
  uint32_t end = 0;  // UINT32_MAX when the directory gives no size.
  uint32_t position = 0;
  uint32_t mapped_length = 0;
  void* mapped_block = nullptr;

  void seek(uint32_t offset) { position = base + offset; }
  void skip(uint32_t count) { position += count; }
  uint32_t tell() const { return position - base; }
  uint32_t size() const { return end - base; }
};

struct pack_table {
  std::span<pack_stream> packs;
};

void pack_stream_init(pack_stream& stream, pack_file& file, uint32_t base, uint32_t size);
pack_stream* pack_open_stream(tts_context& ctx, pack_file& file, uint32_t base, uint32_t size);
void pack_close_stream(tts_context& ctx, pack_stream* stream);  // Null is allowed.

// What a read does when its bytes do not lie in one cached page.
bool pack_read_uncached(tts_context& ctx, pack_stream& stream, void* destination, uint64_t count);
uint64_t pack_read_uncached_number(tts_context& ctx, pack_stream& stream, size_t size);

inline bool pack_read_bytes(tts_context& ctx, pack_stream& stream, void* destination,
                            uint64_t count) {
  const uint8_t* cached = pack_cached_bytes(*stream.file, stream.position, count);
  if (cached == nullptr) return pack_read_uncached(ctx, stream, destination, count);
  std::memcpy(destination, cached, count);
  stream.skip(count);
  return true;
}

// Most of a run's time goes into these reads, and a call costs as much as the read itself.
template <typename T>
[[gnu::always_inline]] inline T pack_read(tts_context& ctx, pack_stream& stream) {
  const uint8_t* cached = pack_cached_bytes(*stream.file, stream.position, sizeof(T));
  if (cached == nullptr) return static_cast<T>(pack_read_uncached_number(ctx, stream, sizeof(T)));
  stream.skip(sizeof(T));
  return little_endian::load<T>(cached);
}

inline uint8_t pack_read_u8(tts_context& ctx, pack_stream& stream) {
  return pack_read<uint8_t>(ctx, stream);
}
inline uint16_t pack_read_u16(tts_context& ctx, pack_stream& stream) {
  return pack_read<uint16_t>(ctx, stream);
}
inline uint32_t pack_read_u32(tts_context& ctx, pack_stream& stream) {
  return pack_read<uint32_t>(ctx, stream);
}
inline uint64_t pack_read_u64(tts_context& ctx, pack_stream& stream) {
  return pack_read<uint64_t>(ctx, stream);
}

// pack_read_u32 goes through bytes already, so it is safe at any alignment.
inline uint32_t pack_read_u32_copy(tts_context& ctx, pack_stream& stream) {
  return pack_read_u32(ctx, stream);
}

// Turns numbers that were copied as the file has them into the processor's own.
template <typename T>
void pack_decode_in_place(std::span<T> values) {
  for (T& value : values) value = little_endian::load<T>(reinterpret_cast<const uint8_t*>(&value));
}

bool pack_read_u16_array(tts_context& ctx, pack_stream& stream, uint16_t* values, uint32_t count);
bool pack_read_u32_array(tts_context& ctx, pack_stream& stream, uint32_t* values, uint32_t count);

pack_table* pack_table_open(tts_context& ctx, std::span<pack_file> files);
void pack_table_close(tts_context& ctx, pack_table* table);  // Null is allowed.

// The first sub-resource with the identifier, and all nested packs with it. Null when there is
// none, when the table or the identifier is null, and when the context fails.
pack_stream* pack_find(tts_context& ctx, const pack_table* table, const res_id* id);
pack_table* pack_open_nested(tts_context& ctx, const pack_table* table, const res_id* id);

// Nested packs, open for the length of a scope.
class nested_packs {
 public:
  nested_packs(tts_context& ctx, const pack_table* table, const res_id* id)
      : ctx_(ctx), table_(pack_open_nested(ctx, table, id)) {}
  ~nested_packs() { pack_table_close(ctx_, table_); }
  nested_packs(const nested_packs&) = delete;
  nested_packs& operator=(const nested_packs&) = delete;

  const pack_table* get() const { return table_; }

 private:
  tts_context& ctx_;
  pack_table* table_;
};

// As pack_find, into a stream of the caller's, which needs no closing and is left alone on a miss.
bool pack_locate(tts_context& ctx, const pack_table* table, const res_id* id, pack_stream& stream);

inline bool pack_holds(tts_context& ctx, const pack_table* table, const res_id* id) {
  pack_stream unused;
  return pack_locate(ctx, table, id, unused);
}

}  // namespace tts
