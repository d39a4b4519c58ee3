// A pack's directory, and the selector by which one user-defined voice is told from another.
#pragma once

#include <array>
#include <cstdint>

#include "tts/core/runtime/pack.h"

namespace tts {

constexpr uint16_t pack_magic = 'I' | 's' << 8;
constexpr uint32_t pack_size_offset = 8;
constexpr uint32_t pack_entry_count_offset = 12;
constexpr uint32_t pack_directory_offset = 16;
constexpr uint32_t pack_entry_size = 24;

// A pack that is stored as a file ends its directory with pack_checksums_id, whose sub-resource
// proves each other entry, one row an entry in directory order:
//
//   u32 CRC-32 of the rows | rows of: res_id, u32 CRC-32 of the entry's `size` bytes (none for 0)
//
// A row repeats the identifier of its entry, so that an entry which was overwritten is still named.
constexpr uint32_t pack_checksum_row_size = 20;
constexpr uint32_t pack_checksum_rows_offset = 4;

// Calls visit(id, stream) for each entry until it answers true, and answers whether it did.
template <typename Visit>
bool pack_search_directory(tts_context& ctx, pack_stream pack, Visit visit) {
  pack.seek(pack_entry_count_offset);
  const uint32_t count = pack_read_u32(ctx, pack);
  for (uint32_t i = 0; i < count && ctx.ok(); ++i) {
    uint8_t entry[pack_entry_size];
    if (!pack_read_bytes(ctx, pack, entry, sizeof entry)) break;
    res_id id;
    for (size_t k = 0; k < id.bytes.size(); ++k) id.bytes[k] = entry[k];
    pack_stream content;
    pack_stream_init(content, *pack.file, pack.base + little_endian::load<uint32_t>(entry + 16),
                     little_endian::load<uint32_t>(entry + 20));
    if (visit(id, content)) return true;
  }
  return false;
}

// A selector sub-resource is a bare u32, or a head of 156 bytes:
//
//   "IsRe" | 72 bytes | u32 selector | 32 name | u32 sex | u32 digit | 32 languages | u32 languages
struct voice_selector_head {
  uint32_t selector = 0;
  std::array<char, 32> name{};
  uint32_t sex = 0;
  uint32_t digit = 0;
  std::array<char, 32> languages{};  // Codes separated by commas.
  uint32_t language_count = 0;
};

// Finds and reads it in one voice's pack, and terminates its texts. False when there is none.
bool pack_read_selector(tts_context& ctx, pack_stream voice, voice_selector_head& head);

}  // namespace tts
