// One resource of the caller's, read through its callback and an optional page cache.
//
// The cache is direct-mapped. A read that spans pages uses consecutive slots under the tag of its
// first byte, so that it is always one copy; the extra slots let such a run pass the last slot.
#pragma once

#include <cstdint>

#include "tts/core/runtime/context.h"
#include "tts/tts.h"

namespace tts {

struct pack_file {
  void* user_data = nullptr;
  read_callback read = nullptr;
  map_callback map = nullptr;
  uint32_t size = 0;  // As its head states it; 0 when that cannot be read.

  uint32_t* page_index = nullptr;  // The tag that each slot holds; null without a cache.
  uint8_t* page_area = nullptr;
  uint8_t page_shift = 0;
  uint8_t window_shift = 0;
  uint32_t offset_mask = 0;
  uint32_t slot_mask = 0;
  uint64_t slot_count = 0;
  bool mapped = false;  // A pointer into the cache is out, so reads go round it.
  // Fills of the cache so far: bytes that pack_cached_bytes gave stay in place while it holds.
  uint64_t fills = 0;
};

bool pack_resource_valid(const tts_resource& resource);
void pack_file_init(pack_file& file, const tts_resource& resource);

bool pack_file_read(tts_context& ctx, pack_file& file, void* destination, uint32_t offset,
                    uint64_t length);
bool pack_read_direct(tts_context& ctx, pack_file& file, void* destination, uint32_t offset,
                      uint64_t length);

// The bytes in place, in the cache or from the map callback; null when neither can give them.
const void* pack_file_map(tts_context& ctx, pack_file& file, uint32_t offset, uint64_t length);
inline void pack_clear_mapped(pack_file& file) { file.mapped = false; }

// The bytes, when they lie in one page that the cache holds now: nearly every read of a run.
inline const uint8_t* pack_cached_bytes(const pack_file& file, uint32_t offset, uint64_t length) {
  if (file.page_index == nullptr) return nullptr;
  const uint32_t in_page = offset & file.offset_mask;
  const uint32_t slot = offset >> file.page_shift & file.slot_mask;
  if (length - 1 > file.offset_mask - in_page) return nullptr;
  if (file.page_index[slot] != offset >> file.window_shift) return nullptr;
  return file.page_area + (slot << file.page_shift) + in_page;
}

}  // namespace tts
