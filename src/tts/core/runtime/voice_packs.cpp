#include "tts/core/runtime/voice_packs.h"

#include <algorithm>

#include "tts/core/runtime/strings.h"

namespace tts {
namespace {

constexpr uint8_t marked_kind = 5;
constexpr uint32_t paraflt_head_size = 32;
constexpr uint32_t front_end_head_size = 2;

bool has_tag(tts_context& ctx, pack_stream& stream, uint32_t offset, std::string_view tag) {
  char found[paraflt_tag.size()];
  stream.seek(offset);
  return stream.size() >= offset + tag.size() && pack_read_bytes(ctx, stream, found, tag.size()) &&
         mem_compare(found, tag.data(), tag.size()) == 0;
}

// u16 blocks, each: u32 its size, u16 kinds, and that many u16 with a kind in the low byte.
bool catalogue_lists(tts_context& ctx, pack_stream& stream, uint32_t offset, uint8_t kind) {
  stream.seek(offset);
  for (uint16_t blocks = pack_read_u16(ctx, stream); blocks > 0 && ctx.ok(); --blocks) {
    const uint32_t start = stream.tell();
    const uint32_t size = pack_read_u32(ctx, stream);
    for (uint16_t kinds = pack_read_u16(ctx, stream); kinds > 0 && ctx.ok(); --kinds) {
      if ((pack_read_u16(ctx, stream) & 0xFF) == kind) return true;
    }
    if (size == 0) break;
    stream.seek(start + size);
  }
  return false;
}

template <typename Test>
bool any_front_end(tts_context& ctx, const pack_table* voice, Test test) {
  return std::ranges::any_of(voice_front_end_ids, [&](const res_id& id) {
    pack_stream stream;
    return pack_locate(ctx, voice, &id, stream) && test(stream);
  });
}

bool holds_kind(tts_context& ctx, const pack_table* voice, uint8_t kind) {
  if (kind == marked_kind) return pack_holds(ctx, voice, &voice_kind_5_marker_id);
  pack_stream catalogue;
  if (pack_locate(ctx, voice, &voice_catalogue_id, catalogue)) {
    const uint32_t start = has_tag(ctx, catalogue, 0, paraflt_tag) ? paraflt_head_size : 0;
    return catalogue_lists(ctx, catalogue, start, kind);
  }
  return pack_holds(ctx, voice, &voice_all_kinds_marker_id) ||
         any_front_end(ctx, voice, [&](pack_stream& stream) {
           return catalogue_lists(ctx, stream, front_end_head_size, kind);
         });
}

}  // namespace

bool pack_voice_has_kind(tts_context& ctx, const pack_table* packs, uint8_t kind,
                         const res_id* voice) {
  return holds_kind(ctx, nested_packs(ctx, packs, voice).get(), kind) && ctx.ok();
}

bool pack_voice_check_tag(tts_context& ctx, const pack_table* packs, const res_id* voice) {
  return any_front_end(ctx, nested_packs(ctx, packs, voice).get(), [&](pack_stream& stream) {
    return has_tag(ctx, stream, front_end_head_size, front_end_tag);
  });
}

bool pack_is_paraflt_voice(tts_context& ctx, const pack_table* packs, const res_id* voice) {
  pack_stream stream;
  return pack_locate(ctx, nested_packs(ctx, packs, voice).get(), &voice_paraflt_id, stream) &&
         has_tag(ctx, stream, 0, paraflt_tag);
}

voice_front_state pack_voice_front_state(tts_context& ctx, const pack_table* voice,
                                         const pack_stream& catalogue) {
  pack_stream found;
  return {pack_locate(ctx, voice, &voice_catalogue_id, found) && found.base == catalogue.base,
          pack_holds(ctx, voice, &voice_front_end_ids[0])};
}

}  // namespace tts
