#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "little_endian.h"
#include "pack_writer/pack.h"
#include "tts/core/runtime/crc32.h"
#include "tts/core/runtime/resource_ids.h"
#include "tts/tts.h"

namespace tts {
namespace {

using namespace std::string_literals;

constexpr res_id first_id("000102030405060708090a0b0c0d0e0f");
constexpr res_id second_id("ffffffffffffffffffffffffffffffff");

// One bit at a time, as the polynomial is defined.
uint32_t plain_crc32(std::string_view text) {
  uint32_t crc = 0xFFFFFFFF;
  for (const char byte : text) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

TEST(Crc32, AgreesWithTheCheckValueAndWithABitwiseModel) {
  EXPECT_EQ(crc32("123456789", 9), 0xCBF43926U);
  EXPECT_EQ(crc32("", 0), 0U);
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::string text(random() % 40, '\0');
    for (char& byte : text) byte = static_cast<char>(random());
    const size_t start = random() % 8;  // Any alignment.
    const std::string_view part = std::string_view(text).substr(std::min(start, text.size()));
    EXPECT_EQ(crc32(part.data(), part.size()), plain_crc32(part)) << round;
  }
}

// "123456789" under first_id, then the checksums: the CRC-32 of the one row, and the row. The
// CRC-32 of the text is its check value; that of the row was worked out apart from this code.
const std::string proven_pack =
    "Is\0\0\0\0\0\0\x61\0\0\0\2\0\0\0"s +
    "\0\1\2\3\4\5\6\7\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x40\0\0\0\x09\0\0\0"s +
    "\x99\xF1\x26\xF5\x62\xD2\x28\xE5\x23\xDA\xA2\x69\xBA\x1C\x07\x58"
    "\x49\0\0\0\x18\0\0\0"s +
    "123456789" + "\x0D\x41\xEF\x58"s +
    "\0\1\2\3\4\5\6\7\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x26\x39\xF4\xCB"s;

tts_pack_fault fault_of(const std::string& pack) {
  tts_pack_fault fault;
  fault.kind = static_cast<tts_pack_fault_kind>(99);
  const tts_status status = tts_check_pack(pack.data(), pack.size(), &fault);
  EXPECT_EQ(status == TTS_OK, fault.kind == tts_pack_sound);
  EXPECT_EQ(tts_check_pack(pack.data(), pack.size(), nullptr), status);
  return fault;
}

res_id id_of(const tts_pack_fault& fault) {
  res_id id;
  std::ranges::copy(fault.id, id.bytes.begin());
  return id;
}

TEST(PackCheck, WriterAndReaderAgreeWithHandWrittenChecksums) {
  ASSERT_EQ(proven_pack.size(), 0x61U);
  EXPECT_EQ(pack_writer::pack().add(first_id, "123456789").with_checksums().bytes(), proven_pack);
  EXPECT_EQ(fault_of(proven_pack).kind, tts_pack_sound);
  EXPECT_EQ(fault_of(proven_pack + "after").kind, tts_pack_sound);
}

// Every byte of the pack above, changed in three ways: each change is refused, and named by the
// entry that it touches, but for the bytes that no engine reads.
TEST(PackCheck, EveryByteThatAnEngineReadsIsProven) {
  const struct {
    size_t end;
    std::vector<tts_pack_fault_kind> kinds;
    uint32_t entry;
    res_id id;
  } regions[] = {
      {2, {tts_pack_no_pack}, 0, {}},                                    // "Is"
      {8, {tts_pack_sound}, 0, {}},                                      // Not read.
      {12, {tts_pack_no_pack, tts_pack_outside}, 1, pack_checksums_id},  // The size.
      {16, {tts_pack_no_pack, tts_pack_missing}, 2, pack_checksums_id},  // The entry count.
      {32, {tts_pack_missing}, 0, first_id},                             // The first entry.
      {40, {tts_pack_outside, tts_pack_mismatch}, 0, first_id},
      {56, {tts_pack_missing}, 1, pack_checksums_id},  // The second.
      {64, {tts_pack_outside, tts_pack_mismatch}, 1, pack_checksums_id},
      {73, {tts_pack_mismatch}, 0, first_id},           // "123456789"
      {97, {tts_pack_mismatch}, 1, pack_checksums_id},  // The checksums.
  };
  size_t at = 0;
  for (const auto& region : regions) {
    for (; at < region.end; ++at) {
      for (const uint8_t change : {0x01, 0x80, 0xFF}) {
        std::string pack = proven_pack;
        pack[at] = static_cast<char>(pack[at] ^ change);
        const tts_pack_fault fault = fault_of(pack);
        EXPECT_NE(std::ranges::find(region.kinds, fault.kind), region.kinds.end())
            << at << " ^ " << int{change} << ": " << fault.kind;
        if (fault.kind != tts_pack_sound && fault.kind != tts_pack_no_pack) {
          EXPECT_EQ(fault.entry, region.entry) << at;
          EXPECT_EQ(id_of(fault), region.id) << at;
        }
      }
    }
  }
  EXPECT_EQ(at, proven_pack.size());
}

TEST(PackCheck, RefusesWhatIsCutOrHasNoChecksums) {
  for (size_t size = 0; size < proven_pack.size(); ++size) {
    EXPECT_NE(fault_of(proven_pack.substr(0, size)).kind, tts_pack_sound) << size;
  }
  std::string wrapping = proven_pack;
  little_endian::store<uint32_t>(&wrapping[12], 0x0AAAAAAB);  // 24 times this wraps in 32 bits.
  EXPECT_EQ(fault_of(wrapping).kind, tts_pack_no_pack);

  const tts_pack_fault unproven = fault_of(pack_writer::pack().add(first_id, "abc").bytes());
  EXPECT_EQ(unproven.kind, tts_pack_missing);
  EXPECT_EQ(unproven.entry, 0U);
  EXPECT_EQ(id_of(unproven), pack_checksums_id);
  EXPECT_EQ(fault_of(pack_writer::pack().bytes()).kind, tts_pack_missing);
  EXPECT_EQ(fault_of(pack_writer::pack().with_checksums().bytes()).kind, tts_pack_sound);
}

// The table must hold one row for each other entry: a row short, it would be read past its end.
TEST(PackCheck, RefusesChecksumsOfAnotherNumberOfEntries) {
  const std::string one_row = proven_pack.substr(73);
  const std::string two_rows = pack_writer::pack()
                                   .add(first_id, "123456789")
                                   .add(second_id, "x")
                                   .with_checksums()
                                   .bytes()
                                   .substr(16 + 3 * 24 + 10);
  ASSERT_EQ(two_rows.size(), 44U);
  const struct {
    std::string pack;
    uint32_t entry;
  } cases[] = {
      {pack_writer::pack()
           .add(first_id, "123456789")
           .add(second_id, "x")
           .add(pack_checksums_id, one_row)
           .bytes(),
       2},
      {pack_writer::pack().add(first_id, "123456789").add(pack_checksums_id, two_rows).bytes(), 1},
  };
  for (const auto& c : cases) {
    const tts_pack_fault fault = fault_of(c.pack);
    EXPECT_EQ(fault.kind, tts_pack_mismatch) << c.entry;
    EXPECT_EQ(fault.entry, c.entry);
    EXPECT_EQ(id_of(fault), pack_checksums_id);
  }
}

// An empty sub-resource has the size 0, which the engine reads as the rest of the pack. A voice is
// a pack, whose directory must lie within its bytes; another sub-resource is only bytes.
TEST(PackCheck, ProvesEmptySubResourcesAndTheDirectoriesOfVoices) {
  const std::string empty_first =
      pack_writer::pack().add(first_id, "").add(second_id, "x").with_checksums().bytes(16);
  EXPECT_EQ(fault_of(empty_first).kind, tts_pack_sound);

  std::string voice = pack_writer::pack().add(first_id, "abc").bytes();
  little_endian::store<uint32_t>(&voice[12], 2);
  const tts_pack_fault in_voice = fault_of(
      pack_writer::pack().add(second_id, "x").add(voice_ids[3], voice).with_checksums().bytes());
  EXPECT_EQ(in_voice.kind, tts_pack_outside);
  EXPECT_EQ(in_voice.entry, 1U);
  EXPECT_EQ(id_of(in_voice), voice_ids[3]);
  EXPECT_EQ(fault_of(pack_writer::pack().add(first_id, voice).with_checksums().bytes()).kind,
            tts_pack_sound);
}

}  // namespace
}  // namespace tts
