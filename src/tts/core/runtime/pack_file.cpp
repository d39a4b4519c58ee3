/*
 * Serves reads of a resource from whole cached pages where it can, and straight from the read
 * callback where it cannot. find_run picks the tag and slots for a read, and pack_cache_fill loads
 * them unless all their tags match already. Slot and tag together fix which bytes of the file a
 * slot holds, the extra slots included. pack_file_init must come first, on a resource that
 * pack_resource_valid accepts.
 */
#include "tts/core/runtime/pack_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "little_endian.h"
#include "tts/core/runtime/pack_directory.h"

namespace tts {
namespace {

constexpr uint32_t empty_slot = UINT32_MAX;

struct page_run {
  uint32_t tag;
  uint32_t first_slot;
  uint64_t pages;
};

// Whether the cache can serve the read, and with which slots. It reads whole pages, so a run that
// would pass the resource's end is left to the callback.
bool find_run(const pack_file& file, uint32_t offset, uint64_t length, page_run& run) {
  if (file.page_index == nullptr || file.mapped || length > file.size) return false;
  const uint32_t in_page = offset & file.offset_mask;
  // With 16-byte pages and 4 slots, offset 100 and length 20 give in_page 4, tag 1, slot 2 and (4
  // + 20 + 15) >> 4 = 2 pages, which cover offsets 96 to 127.
  run = {offset >> file.window_shift, offset >> file.page_shift & file.slot_mask,
         (in_page + length + file.offset_mask) >> file.page_shift};
  return run.first_slot + run.pages <= file.slot_count &&
         offset - in_page + (run.pages << file.page_shift) <= file.size;
}

const uint8_t* pack_cache_fill(tts_context& ctx, pack_file& file, const page_run& run) {
  uint8_t* memory = file.page_area + (run.first_slot << file.page_shift);
  const std::span tags(file.page_index + run.first_slot, static_cast<size_t>(run.pages));
  // One slot with another tag is enough to read the whole run again, in a single call.
  if (std::ranges::all_of(tags, [&](uint32_t tag) { return tag == run.tag; })) return memory;

  const uint32_t offset = (run.first_slot << file.page_shift) + (run.tag << file.window_shift);
  ++file.fills;
  const bool filled = pack_read_direct(ctx, file, memory, offset, run.pages << file.page_shift);
  // A failed read may have overwritten part of the pages, so their old tags cannot stay.
  std::ranges::fill(tags, filled ? run.tag : empty_slot);
  return filled ? memory : nullptr;
}

}  // namespace

bool pack_resource_valid(const tts_resource& resource) {
  if (resource.read == nullptr) return false;
  if (resource.page_index == nullptr && resource.page_area == nullptr) return true;
  // Powers of two let shifts and masks replace division, and a sum below 32 keeps each shift of a
  // 32-bit offset defined.
  return resource.page_index != nullptr && resource.page_area != nullptr &&
         std::has_single_bit(resource.page_size) && std::has_single_bit(resource.page_count) &&
         std::countr_zero(resource.page_size) + std::countr_zero(resource.page_count) < 32;
}

void pack_file_init(pack_file& file, const tts_resource& resource) {
  file = {.user_data = resource.user_data, .read = resource.read, .map = resource.map};
  uint8_t size[4];
  // Calls the callback directly, so a failure here marks no context. The size then stays 0, and
  // find_run leaves every read of one byte or more to the callback.
  if (file.read(file.user_data, size, pack_size_offset, sizeof size) != 0) {
    file.size = little_endian::load<uint32_t>(size);
  }
  if (resource.page_index == nullptr) return;

  file.page_index = resource.page_index;
  file.page_area = resource.page_area;
  file.page_shift = std::countr_zero(resource.page_size);
  file.window_shift = file.page_shift + std::countr_zero(resource.page_count);
  file.offset_mask = resource.page_size - 1;
  file.slot_mask = resource.page_count - 1;
  file.slot_count = resource.page_count + resource.extra;
  std::fill_n(file.page_index, file.slot_count, empty_slot);
}

bool pack_file_read(tts_context& ctx, pack_file& file, void* destination, uint32_t offset,
                    uint64_t length) {
  if (length == 0) return true;
  page_run run;
  if (!find_run(file, offset, length, run)) {
    return pack_read_direct(ctx, file, destination, offset, length);
  }
  const uint8_t* pages = pack_cache_fill(ctx, file, run);
  if (pages != nullptr) std::memcpy(destination, pages + (offset & file.offset_mask), length);
  return pages != nullptr;
}

bool pack_read_direct(tts_context& ctx, pack_file& file, void* destination, uint32_t offset,
                      uint64_t length) {
  // A length beyond 32 bits fails without reaching the callback.
  if (length <= UINT32_MAX && file.read(file.user_data, destination, offset, length) != 0) {
    return true;
  }
  ctx.fail();
  return false;
}

const void* pack_file_map(tts_context& ctx, pack_file& file, uint32_t offset, uint64_t length) {
  page_run run;
  if (!find_run(file, offset, length, run)) {
    return file.map != nullptr ? file.map(file.user_data, offset, length) : nullptr;
  }
  // Set before the fill and kept even when that fails: until pack_clear_mapped, find_run refuses
  // the cache, so no other read can replace the pages behind the pointer.
  file.mapped = true;
  const uint8_t* pages = pack_cache_fill(ctx, file, run);
  return pages != nullptr ? pages + (offset & file.offset_mask) : nullptr;
}

}  // namespace tts
