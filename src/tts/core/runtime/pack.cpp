/*
 * Finds entries in the resource packs by identifier and reads from them through streams, which are
 * positions within a file. A table holds one stream for each pack; searches go through it in order
 * and copy out the stream of the matching entry. That stream can be read directly, placed in a
 * record of its own, or gathered with others into a nested table that is searched the same way.
 * Records and tables come from the arena's persistent end, so they must be closed in the reverse
 * order of opening.
 */
#include "tts/core/runtime/pack.h"

#include <algorithm>

#include "tts/core/runtime/instance.h"
#include "tts/core/runtime/pack_directory.h"

namespace tts {
namespace {

constexpr uint32_t selector_head_tag = 0x65527349;  // "IsRe"
constexpr uint32_t selector_head_fields = 76;

template <typename T>
bool read_array(tts_context& ctx, pack_stream& stream, T* values, uint32_t count) {
  // The byte count is formed in 64 bits, since 0x40000000 four-byte values would wrap to 0 in 32.
  // After a failed read the values are left undecoded.
  if (!pack_read_bytes(ctx, stream, values, uint64_t{count} * sizeof(T))) return false;
  pack_decode_in_place(std::span(values, count));
  return true;
}

// The streams lie behind the table, in the same block.
pack_table* new_table(tts_context& ctx, size_t count) {
  // One allocation for both parts, so pack_table_close can give them back together by working out
  // the same size from the span.
  void* block = arena_alloc(*ctx.arena, sizeof(pack_table) + uint64_t{count} * sizeof(pack_stream));
  if (block == nullptr) {
    ctx.fail_for_room();
    return nullptr;
  }
  auto* table = static_cast<pack_table*>(block);
  auto* streams = static_cast<pack_stream*>(static_cast<void*>(table + 1));
  for (size_t i = 0; i < count; ++i) new (streams + i) pack_stream{};
  return new (table) pack_table{{streams, count}};
}

// The selector must be readable even when any voice will do, so an entry without one is passed
// over.
bool is_selected_voice(tts_context& ctx, const pack_stream& voice) {
  const uint32_t wanted = ctx.instance->voice_selector;
  voice_selector_head head;
  return pack_read_selector(ctx, voice, head) &&
         (wanted == any_user_voice || wanted == head.selector);
}

// The first entry of one pack with the identifier that is acceptable.
template <typename Accept>
bool find_entry(tts_context& ctx, const pack_stream& pack, const res_id& wanted, pack_stream& found,
                Accept accept) {
  // `found` is written only for an accepted entry, so a miss leaves the caller's stream as it was.
  return pack_search_directory(ctx, pack, [&](const res_id& id, const pack_stream& content) {
    if (id != wanted || !accept(content)) return false;
    found = content;
    return true;
  });
}

}  // namespace

// A size of 0 means no known end, and the limit becomes the largest position. The stream keeps a
// pointer to the file, which must outlive it.
void pack_stream_init(pack_stream& stream, pack_file& file, uint32_t base, uint32_t size) {
  stream = {
      .file = &file, .base = base, .end = size != 0 ? base + size : UINT32_MAX, .position = base};
}

pack_stream* pack_open_stream(tts_context& ctx, pack_file& file, uint32_t base, uint32_t size) {
  auto* stream = arena_new<pack_stream>(ctx);
  if (stream != nullptr) pack_stream_init(*stream, file, base, size);
  return stream;
}

void pack_close_stream(tts_context& ctx, pack_stream* stream) { arena_delete(ctx, stream); }

// The position moves only after a successful read, so a failure leaves the stream where it stood.
bool pack_read_uncached(tts_context& ctx, pack_stream& stream, void* destination, uint64_t count) {
  if (!pack_file_read(ctx, *stream.file, destination, stream.position, count)) return false;
  stream.skip(static_cast<uint32_t>(count));
  return true;
}

// `size` may be at most 8. The cleared buffer extends shorter numbers with zeros: the bytes 34 12
// (hex) give 0x1234.
uint64_t pack_read_uncached_number(tts_context& ctx, pack_stream& stream, size_t size) {
  uint8_t bytes[sizeof(uint64_t)] = {};
  return pack_read_uncached(ctx, stream, bytes, size) ? little_endian::load<uint64_t>(bytes) : 0;
}

bool pack_read_u16_array(tts_context& ctx, pack_stream& stream, uint16_t* values, uint32_t count) {
  return read_array(ctx, stream, values, count);
}

bool pack_read_u32_array(tts_context& ctx, pack_stream& stream, uint32_t* values, uint32_t count) {
  return read_array(ctx, stream, values, count);
}

pack_table* pack_table_open(tts_context& ctx, std::span<pack_file> files) {
  pack_table* table = new_table(ctx, files.size());
  for (size_t i = 0; table != nullptr && i < files.size(); ++i) {
    pack_stream_init(table->packs[i], files[i], 0, files[i].size);
  }
  return table;
}

void pack_table_close(tts_context& ctx, pack_table* table) {
  if (table != nullptr) arena_free(*ctx.arena, table, sizeof *table + table->packs.size_bytes());
}

// The first pack with the identifier wins, so the order of the files decides between duplicates. A
// null table or identifier counts as not found and does not fail the context.
bool pack_locate(tts_context& ctx, const pack_table* table, const res_id* id, pack_stream& stream) {
  if (table == nullptr || id == nullptr) return false;
  return std::ranges::any_of(table->packs, [&](const pack_stream& pack) {
    return find_entry(ctx, pack, *id, stream, [](const pack_stream&) { return true; });
  });
}

pack_stream* pack_find(tts_context& ctx, const pack_table* table, const res_id* id) {
  // The search fills a local stream first, so an entry that is not found takes nothing from the
  // arena.
  pack_stream found;
  if (!pack_locate(ctx, table, id, found)) return nullptr;
  auto* stream = arena_new<pack_stream>(ctx);
  if (stream != nullptr) *stream = found;
  return stream;
}

pack_table* pack_open_nested(tts_context& ctx, const pack_table* table, const res_id* id) {
  if (table == nullptr || id == nullptr) return nullptr;
  // The count is unknown until every pack has been searched, but each gives at most one entry, so
  // one slot a pack is enough. Scratch memory lies at the other end of the arena and does not get
  // in the way of the table allocated below.
  const scratch_array<pack_stream> found(ctx, table->packs.size());
  if (!found) return nullptr;

  // Of the user-defined voices only the selected one counts.
  const bool user_defined = *id == user_voice_id;
  const auto accept = [&](const pack_stream& voice) {
    return !user_defined || is_selected_voice(ctx, voice);
  };
  size_t count = 0;
  for (const pack_stream& pack : table->packs) {
    if (find_entry(ctx, pack, *id, found[count], accept)) ++count;
    if (user_defined && count > 0) break;
  }
  // A read that failed during the search shows only in the context, so entries found before it are
  // not used.
  if (count == 0 || !ctx.ok()) return nullptr;

  pack_table* nested = new_table(ctx, count);
  if (nested != nullptr) std::ranges::copy(found.first(count), nested->packs.begin());
  return nested;
}

// Takes the stream by value and wraps the copy in a table of one, so pack_locate can search it
// without an allocation. The first number is either the selector itself or the tag of a longer
// head. In the first case the other fields stay cleared.
bool pack_read_selector(tts_context& ctx, pack_stream voice, voice_selector_head& head) {
  head = {};
  const pack_table table{{&voice, 1}};
  pack_stream stream;
  if (!pack_locate(ctx, &table, &voice_selector_id, stream)) return false;
  head.selector = pack_read_u32(ctx, stream);
  if (head.selector != selector_head_tag) return ctx.ok();

  stream.seek(selector_head_fields);
  head.selector = pack_read_u32(ctx, stream);
  pack_read_bytes(ctx, stream, head.name.data(), head.name.size());
  head.sex = pack_read_u32(ctx, stream);
  head.digit = pack_read_u32(ctx, stream);
  pack_read_bytes(ctx, stream, head.languages.data(), head.languages.size());
  head.language_count = pack_read_u32(ctx, stream);
  // The text comes from the file and may fill its whole field, so the last byte is overwritten to
  // end it.
  head.name.back() = head.languages.back() = '\0';
  // One test covers all the reads above, as a failed context stays failed.
  return ctx.ok();
}

}  // namespace tts
