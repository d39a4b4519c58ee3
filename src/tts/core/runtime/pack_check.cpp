// A pack held in memory, checked before an engine reads it. Every byte that an engine may read is
// proven: the head by its bounds; each directory entry by the identifier that its checksum row
// repeats and by the bytes that its offset and size select; those bytes by their CRC-32; and the
// rows by a CRC-32 of their own. A cut, overwritten or altered file is refused at once, naming
// the sub-resource, instead of giving engines that answer little or otherwise. Only the six bytes
// after "Is", which no engine reads, and what lies between or after the sub-resources go unproven.
#include <algorithm>
#include <span>

#include "little_endian.h"
#include "tts/core/runtime/crc32.h"
#include "tts/core/runtime/pack_directory.h"
#include "tts/core/runtime/resource_ids.h"
#include "tts/tts.h"

namespace tts {
namespace {

using bytes = std::span<const uint8_t>;

struct entry_view {
  bytes id;
  uint32_t offset;
  uint32_t size;
};

// The directory must lie within `pack`.
entry_view entry_at(bytes pack, uint32_t i) {
  const bytes entry =
      pack.subspan(pack_directory_offset + size_t{i} * pack_entry_size, pack_entry_size);
  return {entry.first(16), little_endian::load<uint32_t>(entry.data() + 16),
          little_endian::load<uint32_t>(entry.data() + 20)};
}

uint32_t entry_count(bytes pack) {
  return little_endian::load<uint32_t>(pack.data() + pack_entry_count_offset);
}

bool directory_fits(bytes pack) {
  return little_endian::fits(pack.size(), pack_entry_count_offset, 1, 4) &&
         little_endian::fits(pack.size(), pack_directory_offset, entry_count(pack),
                             pack_entry_size);
}

bool entry_fits(bytes pack, const entry_view& entry) {
  return little_endian::fits(pack.size(), entry.offset, entry.size);
}

// The engine reads an entry of size 0 up to the end of the pack, but the writer gives that size
// to an empty sub-resource only: no byte of it is proven.
bytes proven_bytes(bytes pack, const entry_view& entry) {
  return pack.subspan(entry.offset, entry.size);
}

bool same_id(bytes a, bytes b) { return std::ranges::equal(a, b); }

bool is_voice(bytes id) {
  return std::ranges::any_of(voice_ids,
                             [&](const res_id& voice) { return same_id(voice.bytes, id); });
}

// A voice is a pack one level down, whose entries must lie within it.
bool voice_fits(bytes voice) {
  if (!directory_fits(voice)) return false;
  for (uint32_t i = 0; i < entry_count(voice); ++i) {
    if (!entry_fits(voice, entry_at(voice, i))) return false;
  }
  return true;
}

uint32_t crc32_of(bytes content) { return crc32(content.data(), content.size()); }

class fault_report {
 public:
  explicit fault_report(tts_pack_fault* fault) : fault_(fault) {
    if (fault_ != nullptr) *fault_ = {};
  }

  tts_status operator()(tts_pack_fault_kind kind, uint32_t entry = 0, bytes id = {}) const {
    if (fault_ != nullptr) {
      fault_->kind = kind;
      fault_->entry = entry;
      std::ranges::copy(id.first(std::min(id.size(), sizeof fault_->id)), fault_->id);
    }
    return TTS_ERR_BAD_RESOURCE;
  }

 private:
  tts_pack_fault* fault_;
};

// Finds the rows, when the last entry holds checksums for all the others and they prove
// themselves.
tts_status find_rows(bytes pack, const fault_report& refuse, bytes& rows) {
  const bytes id = pack_checksums_id.bytes;
  if (entry_count(pack) == 0) return refuse(tts_pack_missing, 0, id);
  const uint32_t last = entry_count(pack) - 1;
  const entry_view entry = entry_at(pack, last);
  if (!same_id(entry.id, id)) return refuse(tts_pack_missing, last, id);
  if (!entry_fits(pack, entry)) return refuse(tts_pack_outside, last, id);

  const bytes table = proven_bytes(pack, entry);
  if (table.size() < pack_checksum_rows_offset) return refuse(tts_pack_mismatch, last, id);
  rows = table.subspan(pack_checksum_rows_offset);
  if (rows.size() % pack_checksum_row_size != 0 || rows.size() / pack_checksum_row_size != last ||
      little_endian::load<uint32_t>(table.data()) != crc32_of(rows)) {
    return refuse(tts_pack_mismatch, last, id);
  }
  return TTS_OK;
}

tts_status check_entries(bytes pack, bytes rows, const fault_report& refuse) {
  for (uint32_t i = 0; i < entry_count(pack) - 1; ++i) {
    const bytes row = rows.subspan(size_t{i} * pack_checksum_row_size, pack_checksum_row_size);
    const bytes id = row.first(16);
    const entry_view entry = entry_at(pack, i);
    if (!same_id(entry.id, id)) return refuse(tts_pack_missing, i, id);
    if (!entry_fits(pack, entry)) return refuse(tts_pack_outside, i, id);
    const bytes content = proven_bytes(pack, entry);
    if (crc32_of(content) != little_endian::load<uint32_t>(row.data() + 16)) {
      return refuse(tts_pack_mismatch, i, id);
    }
    if (is_voice(id) && !voice_fits(content)) return refuse(tts_pack_outside, i, id);
  }
  return TTS_OK;
}

}  // namespace

tts_status tts_check_pack(const void* pack, uint64_t size, tts_pack_fault* fault) {
  const fault_report refuse(fault);
  const bytes file(static_cast<const uint8_t*>(pack), size);
  if (!little_endian::fits(file.size(), 0, pack_directory_offset)) return refuse(tts_pack_no_pack);
  if (little_endian::load<uint16_t>(file.data()) != pack_magic) return refuse(tts_pack_no_pack);
  const auto stated = little_endian::load<uint32_t>(file.data() + pack_size_offset);
  if (stated == 0 || stated > file.size()) return refuse(tts_pack_no_pack);
  const bytes whole = file.first(stated);
  if (!directory_fits(whole)) return refuse(tts_pack_no_pack);

  bytes rows;
  const tts_status status = find_rows(whole, refuse, rows);
  return status == TTS_OK ? check_entries(whole, rows, refuse) : status;
}

}  // namespace tts
