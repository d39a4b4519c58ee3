// A pack held in memory, checked before an engine reads it: its head, its directory, and the
// directories of the voices inside it. What the engine reads later through the directories then
// lies within the pack, so a cut or overwritten file is refused at once instead of leaving an
// engine that answers little. The walk touches the heads and directories only.
#include <algorithm>
#include <span>

#include "little_endian.h"
#include "tts/core/runtime/pack_directory.h"
#include "tts/core/runtime/resource_ids.h"
#include "tts/tts.h"

namespace tts {
namespace {

bool is_voice(std::span<const uint8_t> id) {
  return std::ranges::any_of(
      voice_ids, [&](const res_id& voice) { return std::ranges::equal(voice.bytes, id); });
}

// `pack` holds one pack and nothing after it. Voices are packs of their own, one level down.
bool directory_fits(std::span<const uint8_t> pack, bool may_hold_voices) {
  if (!little_endian::fits(pack.size(), pack_entry_count_offset, 1, 4)) return false;
  const auto count = little_endian::load<uint32_t>(pack.data() + pack_entry_count_offset);
  if (!little_endian::fits(pack.size(), pack_directory_offset, count, pack_entry_size)) {
    return false;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* entry = pack.data() + pack_directory_offset + size_t{i} * pack_entry_size;
    const auto offset = little_endian::load<uint32_t>(entry + 16);
    const auto size = little_endian::load<uint32_t>(entry + 20);
    if (!little_endian::fits(pack.size(), offset, size)) return false;
    const auto content = pack.subspan(offset, size != 0 ? size : pack.size() - offset);
    if (may_hold_voices && is_voice(std::span(entry, 16)) && !directory_fits(content, false)) {
      return false;
    }
  }
  return true;
}

}  // namespace

tts_status tts_check_pack(const void* pack, uint64_t size) {
  const std::span file(static_cast<const uint8_t*>(pack), size);
  if (!little_endian::fits(file.size(), 0, pack_directory_offset)) return TTS_ERR_BAD_RESOURCE;
  if (little_endian::load<uint16_t>(file.data()) != pack_magic) return TTS_ERR_BAD_RESOURCE;
  const auto stated = little_endian::load<uint32_t>(file.data() + pack_size_offset);
  if (stated == 0 || stated > file.size()) return TTS_ERR_BAD_RESOURCE;
  return directory_fits(file.first(stated), true) ? TTS_OK : TTS_ERR_BAD_RESOURCE;
}

}  // namespace tts
