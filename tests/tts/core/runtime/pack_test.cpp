/*
 * Checks how packs are located, read, mapped and windowed over resources held in memory. The
 * fixture puts one or two of them behind pack_file objects, and most tests reach their data
 * through a table and a stream. A memory_pack counts its callbacks in `reads` and fails the one
 * whose number is `failing_read`, so a test can tell a cached read from a real one and place a
 * failure exactly.
 */
#include "tts/core/runtime/pack.h"

#include <gtest/gtest.h>

#include <random>

#include "little_endian.h"
#include "pack_writer/pack.h"
#include "tests/tts/test_engine.h"
#include "tts/core/runtime/pack_buffers.h"

namespace tts {
namespace {

using namespace std::string_literals;

constexpr res_id first_id("000102030405060708090a0b0c0d0e0f");
constexpr res_id second_id("ffffffffffffffffffffffffffffffff");

// One entry of 7 bytes under first_id.
std::string hand_written_pack() {
  // A header of 16 bytes, with the total size 0x2F = 47 at offset 8 and the entry count at 12,
  // then 24 bytes of directory: the id, the offset 0x28 = 40 and the length 7. The suffix s keeps
  // the zero bytes, at which a plain literal would be cut.
  return "Is\0\0\0\0\0\0\x2F\0\0\0\1\0\0\0"s +
         "\0\1\2\3\4\5\6\7\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x28\0\0\0\7\0\0\0"s +
         "\x11\x22\x33\x44\x55\x66\x77";
}

// Resources of a test's own, read with the context of a running engine.
class Packs : public testing::Test {
 protected:
  void TearDown() override { pack_table_close(ctx, table); }

  void open(std::string first, std::string second = pack_writer::pack().bytes()) {
    memory[0].bytes = std::move(first);
    memory[1].bytes = std::move(second);
    for (int i = 0; i < 2; ++i) pack_file_init(files[i], memory[i].resource());
    table = pack_table_open(ctx, files);
  }

  // A resource of noise behind a cache of 8 + 2 pages of 16 bytes.
  pack_file& cached_noise(uint32_t size) {
    for (uint32_t i = 0; i < size; ++i) memory[0].bytes += static_cast<char>(random());
    // This is the field that holds 47 in hand_written_pack. The noise is appended, so `size` is
    // the true length only while memory[0] starts empty.
    little_endian::store<uint32_t>(&memory[0].bytes[8], size);
    tts_resource resource = memory[0].resource();
    resource.page_index = index;
    resource.page_area = area;
    resource.page_size = 16;
    resource.page_count = 8;
    resource.extra = 2;
    pack_file_init(files[0], resource);
    return files[0];
  }

  int64_t callbacks_to_read(uint32_t offset, uint32_t length) {
    const int64_t before = memory[0].reads;
    std::string bytes(length, '\0');
    EXPECT_TRUE(pack_file_read(ctx, files[0], bytes.data(), offset, length));
    EXPECT_EQ(bytes, memory[0].bytes.substr(offset, length));
    return memory[0].reads - before;
  }

  pack_stream locate(const res_id& id) {
    pack_stream stream;
    EXPECT_TRUE(pack_locate(ctx, table, &id, stream));
    return stream;
  }

  test_engine engine{pack_writer::base_pack().bytes()};
  tts_context& ctx = engine.context();
  std::mt19937 random{5};
  memory_pack memory[2];
  pack_file files[2];
  uint32_t index[10];
  uint8_t area[160];
  pack_table* table = nullptr;
};

TEST_F(Packs, ReaderAndWriterAgreeWithHandWrittenBytes) {
  const std::string bytes = hand_written_pack();
  EXPECT_EQ(pack_writer::pack().add(first_id, bytes.substr(40)).bytes(), bytes);
  open(bytes);
  pack_stream stream = locate(first_id);
  EXPECT_EQ(stream.size(), 7U);
  EXPECT_EQ(pack_read_u8(ctx, stream), 0x11);
  EXPECT_EQ(pack_read_u32_copy(ctx, stream), 0x55443322U);
  EXPECT_EQ(pack_read_u32(ctx, stream), 0U);
  EXPECT_FALSE(ctx.ok());
  EXPECT_EQ(pack_read_u16(ctx, stream), 0x7766);  // The failed read did not move the stream,
  EXPECT_FALSE(ctx.ok());                         // and a good one does not hide the failure.
}

TEST_F(Packs, TheFirstEntryOfTheFirstPackWins) {
  const auto holding = [](const char* text) { return pack_writer::pack().add(second_id, text); };
  std::string twice =
      pack_writer::pack().add(first_id, holding("a")).add(second_id, holding("b")).bytes();
  // The second directory entry starts at 16 + 24 = 40. With the id at 16 copied over its own, both
  // entries are first_id, and second_id is left in the second pack alone.
  twice.replace(40, 16, twice, 16, 16);
  open(twice, pack_writer::pack().add(first_id, holding("c")).add(second_id, "").bytes());

  EXPECT_EQ(locate(first_id).file, &files[0]);
  // The entry is empty, and a length of 0 gives a stream without a bound.
  EXPECT_EQ(locate(second_id).end, UINT32_MAX);
  EXPECT_EQ(pack_find(ctx, table, nullptr), nullptr);
  EXPECT_EQ(pack_find(ctx, nullptr, &first_id), nullptr);
  EXPECT_EQ(pack_open_nested(ctx, table, &voice_ids[0]), nullptr);

  const nested_packs nested(ctx, table, &first_id);
  std::string found;
  for (pack_stream& pack : nested.get()->packs) {
    const pack_table one{{&pack, 1}};
    pack_stream* stream = pack_find(ctx, &one, &second_id);
    found += static_cast<char>(pack_read_u8(ctx, *stream));
    pack_close_stream(ctx, stream);
  }
  // One nested pack from each outer pack. The duplicate entry with b is passed over, and the ids
  // not found above count as no failure.
  EXPECT_EQ(found, "ac");
  EXPECT_TRUE(ctx.ok());
}

TEST_F(Packs, TheCacheReadsWholeRunsOfPagesOnce) {
  cached_noise(1000);
  // Page 1 (offset 20) and page 9 (offset 148) share slot 1, so each drives the other out. Bytes
  // 120 to 159 are pages 7 to 9, which fit slots 7 to 9 thanks to the extra ones; one byte more
  // needs page 10 and a slot 10, so that read goes past the cache both times.
  const struct {
    uint32_t offset, length, callbacks;
  } reads[] = {{20, 2, 1},   {16, 16, 0},  {148, 2, 1},  {20, 2, 1},    // One slot, two tags.
               {120, 40, 1}, {120, 40, 0}, {120, 41, 1}, {120, 41, 1},  // The extra slots.
               {995, 5, 1},  {995, 5, 1}};                              // The partial last page.
  for (const auto& r : reads) {
    EXPECT_EQ(callbacks_to_read(r.offset, r.length), r.callbacks) << &r - reads;
  }
}

TEST_F(Packs, TheCacheNeverServesWhatAFailedFillLeftBehind) {
  pack_file& file = cached_noise(1000);
  // Static, so that the lambda needs no capture and still converts to a plain function pointer.
  // The lambda spoils the destination first, so a page kept after a failed fill would show as '!'.
  static read_callback sound_read;
  sound_read = file.read;
  file.read = [](void* pack, void* destination, uint32_t offset, uint32_t length) {
    std::fill_n(static_cast<char*>(destination), length, '!');
    return sound_read(pack, destination, offset, length);
  };
  pack_stream stream;
  pack_stream_init(stream, file, 0, 0);
  for (int i = 0; i < 5000; ++i) {
    const uint32_t length = 1 + random() % 50;
    const uint32_t offset = random() % (1001 - length);
    if (i % 5 == 0) {
      char lost[50];
      // The number of the next callback. A read that the cache serves makes none, so the number is
      // cleared before it can hit a later read.
      memory[0].failing_read = memory[0].reads;
      pack_file_read(ctx, file, lost, offset, length);
      memory[0].failing_read = -1;
    } else if (length < 25) {
      callbacks_to_read(offset, length);
    } else {
      stream.seek(offset);
      ASSERT_EQ(pack_read_u64(ctx, stream),
                little_endian::load<uint64_t>(&memory[0].bytes[offset]));
    }
  }
}

TEST_F(Packs, MappedPagesStayUntilTheyAreReleased) {
  pack_file& file = cached_noise(1000);
  // 500 bytes take 32 pages, more than the cache has.
  EXPECT_EQ(pack_file_map(ctx, file, 0, 500), nullptr);
  const auto* mapped = static_cast<const char*>(pack_file_map(ctx, file, 20, 4));
  // Page 9 wants slot 1, which the map of page 1 holds, so neither read is kept. After the unmap
  // the first read fills the slot and the second finds it.
  EXPECT_EQ(callbacks_to_read(148, 4) + callbacks_to_read(148, 4), 2);
  EXPECT_EQ(std::string(mapped, 4), memory[0].bytes.substr(20, 4));
  pack_stream stream{.file = &file};
  pack_unmap(ctx, stream);
  EXPECT_EQ(callbacks_to_read(148, 4) + callbacks_to_read(148, 4), 1);
}

TEST_F(Packs, AMapIsHeldUntilUnmapWhateverBecameOfTheRead) {
  open(pack_writer::pack().add(first_id, "\1\2\3\4\5\6\7\10").bytes());
  pack_stream stream = locate(first_id);
  const size_t room = arena_span(*ctx.arena);
  EXPECT_EQ(pack_map_u16_array(ctx, stream, 2)[1], 0x0403);
  pack_unmap(ctx, stream);
  EXPECT_EQ(pack_map_u32_array(ctx, stream, 1)[0], 0x08070605U);
  pack_unmap(ctx, stream);
  // All 8 bytes are used up, so this fails, yet its 8-byte buffer stays in the arena until the
  // unmap.
  EXPECT_EQ(pack_map_bytes(ctx, stream, 8), nullptr);
  EXPECT_EQ(arena_span(*ctx.arena), room - 8);
  pack_unmap(ctx, stream);
  // 2^30 elements of 4 bytes are 2^32 bytes, which is 0 in 32 bits.
  EXPECT_EQ(pack_map_u32_array(ctx, stream, 1 << 30), nullptr);
  pack_unmap(ctx, stream);
  EXPECT_EQ(arena_span(*ctx.arena), room);
}

TEST_F(Packs, AWindowServesWhatEndsBeforeItsLastByte) {
  open(pack_writer::pack().add(first_id, "\1\2\3\4\5\6\7\10").bytes());
  pack_stream stream = locate(first_id);
  memory[0].failing_read = memory[0].reads;
  EXPECT_EQ(pack_window_open(ctx, stream, 1, 100), nullptr);

  pack_window* window = pack_window_open(ctx, stream, 1, 100);
  const int64_t reads = memory[0].reads;
  uint16_t values[1];
  // The window follows the stream's position. It begins at 1, and of its 100 bytes only 7 exist.
  // Bytes 1 to 6 come from it, while the last byte, at 7, and the read from 0 take a callback
  // each.
  stream.seek(1);
  EXPECT_EQ(pack_window_read_u32(ctx, *window), 0x05040302U);
  EXPECT_TRUE(pack_window_read_u16_array(ctx, *window, values, 1));
  EXPECT_EQ(values[0], 0x0706);
  EXPECT_EQ(memory[0].reads, reads);
  EXPECT_EQ(pack_window_read_u8(ctx, *window), 8);
  stream.seek(0);
  EXPECT_EQ(pack_window_read_u16(ctx, *window), 0x0201);
  EXPECT_EQ(memory[0].reads, reads + 2);
  pack_window_close(ctx, window);
}

}  // namespace
}  // namespace tts
