/*
 * Checks the life of an engine through its public calls: creation in a block of memory given by
 * the caller, runs, stops and destruction. Creation tests share a fixture that owns the pack, its
 * resource and the block, and vary one of them at a time. The run tests use a ready engine and
 * look at what a text, a stop or a callback leaves behind. Much of this is about order: which
 * calls are refused before, during or after a run, and with which code.
 */
#include <gtest/gtest.h>

#include "pack_writer/pack.h"
#include "tests/tts/test_engine.h"

namespace tts {
namespace {

using pack_writer::base_pack;

class Create : public testing::Test {
 protected:
  // The block starts at an odd address and ends where its allocation does.
  tts_status create(size_t size = 100000) {
    // Each create replaces the block, so a handle from an earlier one must not be used again. The
    // extra byte lets the engine start at &block[1] and still have the full size.
    block = std::vector<uint8_t>(size + 1);
    const tts_status status = tts_create(&handle, &block[1], size, nullptr, &resource, 1, 0);
    // A failed create must also clear a handle left by an earlier success.
    EXPECT_EQ(handle != nullptr, status == TTS_OK);
    return status;
  }

  // The pack is declared before the resource because members are initialised in that order. Tests
  // later change the pack in place and go on using the same resource.
  memory_pack pack{base_pack().bytes()};
  tts_resource resource = pack.resource();
  std::vector<uint8_t> block;
  tts_instance* handle = nullptr;
};

TEST_F(Create, RefusesBadArguments) {
  // 100000 bytes is the least that is accepted, so one byte less must fail.
  EXPECT_EQ(create(99999), TTS_ERR_MEMORY_TOO_SMALL);
  void* memory = block.data();
  // A missing place for the handle has its own code; the other missing arguments share one.
  EXPECT_EQ(tts_create(nullptr, memory, 100000, nullptr, &resource, 1, 0), TTS_ERR_INVALID_HANDLE);
  EXPECT_EQ(tts_create(&handle, nullptr, 100000, nullptr, &resource, 1, 0), TTS_ERR_INVALID_ARG);
  EXPECT_EQ(tts_create(&handle, memory, 100000, nullptr, nullptr, 1, 0), TTS_ERR_INVALID_ARG);
  EXPECT_EQ(tts_create(&handle, memory, 100000, nullptr, &resource, 0, 0), TTS_ERR_INVALID_ARG);

  uint32_t index[4];
  uint8_t area[64];
  resource.page_area = area;
  resource.page_size = 16;
  resource.page_count = 4;
  // The area holds four pages of 16 bytes, but without an index for them it is refused. With the
  // index, four pages are accepted and three are not.
  EXPECT_EQ(create(), TTS_ERR_INVALID_ARG);
  resource.page_index = index;
  EXPECT_EQ(create(), TTS_OK);
  resource.page_count = 3;
  EXPECT_EQ(create(), TTS_ERR_INVALID_ARG);
}

TEST_F(Create, TellsWhatIsWrongWithThePack) {
  const auto changed = [](size_t at, const std::string& bytes) {
    // As many bytes are replaced as are given, so the pack keeps its length and the rest of its
    // contents.
    return base_pack().bytes().replace(at, bytes.size(), bytes);
  };
  // Create looks at this voice although nothing selects it, and its stream makes the whole pack
  // unsupported.
  const auto paraflt = pack_writer::voice({1}).add(voice_paraflt_id, "paraflt\xFF");
  const struct {
    std::string bytes;
    tts_status status;
  } cases[] = {{changed(1, "x"), TTS_ERR_BAD_RESOURCE},
               {changed(8, std::string(4, '\0')), TTS_ERR_RESOURCE_MISSING},
               {"Is", TTS_ERR_RESOURCE_MISSING},
               {changed(12, "\xFF\xFF\xFF\xFF"), TTS_ERR_FAILED},
               {base_pack().remove(mode_rule_set_ids[0]).bytes(), TTS_ERR_RESOURCE_MISSING},
               {base_pack().remove(english_rule_set_id).bytes(), TTS_ERR_RESOURCE_MISSING},
               {base_pack().add(english_rule_set_id, "version?").bytes(), TTS_ERR_RESOURCE_MISSING},
               {base_pack().add(voice_ids[4], paraflt).bytes(), TTS_ERR_NOT_SUPPORTED}};
  for (const auto& c : cases) {
    pack.bytes = c.bytes;
    EXPECT_EQ(create(), c.status) << &c - cases;
  }

  // The bytes are those of the first case above; only the failed read changes the answer.
  pack = {.bytes = changed(1, "x"), .failing_read = 1};  // An unread head is not a wrong one.
  EXPECT_EQ(create(), TTS_ERR_FAILED);
}

TEST_F(Create, RunsOutOfRoomWithItsOwnCode) {
  block.resize(100000);
  // The loop has no bound of its own: each resource takes some of the fixed block, so a refusal
  // must come. A successful create is simply followed by the next in the same block.
  for (size_t count = 100;; count += 20) {
    const std::vector<tts_resource> many(count, resource);
    const tts_status status =
        tts_create(&handle, block.data(), block.size(), nullptr, many.data(), count, 0);
    if (status == TTS_OK) continue;
    EXPECT_EQ(status, TTS_ERR_MEMORY_TOO_SMALL);
    EXPECT_EQ(handle, nullptr);
    break;
  }
}

TEST_F(Create, CarvesACacheFromALargeEnoughBlock) {
  // 109252 bytes is the smallest block with a cache, and one byte less gives no slots at all. The
  // sums show that eight slots come on top of a first part that grows with the block.
  const struct {
    size_t size, slots;
  } cases[] = {{100000, 0}, {109251, 0}, {109252, 1 + 8}, {1 << 20, 512 + 8}};
  for (const auto& c : cases) {
    ASSERT_EQ(create(c.size), TTS_OK);
    EXPECT_EQ(handle->files[0].slot_count, c.slots);
    EXPECT_EQ(tts_process_text(handle, "12, ab.", tts_terminated), TTS_OK);
    EXPECT_EQ(tts_destroy(handle), TTS_OK);
  }
}

TEST_F(Create, ARefusedTextBlocksNothingAndADestroyedHandleIsRefused) {
  ASSERT_EQ(create(), TTS_OK);
  EXPECT_EQ(tts_process_text(handle, nullptr, 1), TTS_ERR_INVALID_ARG);
  EXPECT_EQ(tts_process_text(handle, "a", 0), TTS_ERR_INVALID_ARG);
  // A run is still accepted, so the refused texts have not left the engine busy.
  EXPECT_EQ(tts_run(handle), TTS_OK);
  // Stop answers busy when there is no run to stop.
  EXPECT_EQ(tts_stop(handle), TTS_ERR_BUSY);
  EXPECT_EQ(tts_destroy(handle), TTS_OK);
  // The block outlives the handle, so the calls can still look at the memory of the destroyed one
  // and refuse it.
  for (tts_instance* bad : {handle, static_cast<tts_instance*>(nullptr)}) {
    uint64_t value;
    for (const tts_status status :
         {tts_destroy(bad), tts_process_text(bad, "a", 1), tts_run_from_input(bad), tts_stop(bad),
          tts_set_param(bad, tts_param_style, 0), tts_get_param(bad, tts_param_style, &value)}) {
      EXPECT_EQ(status, TTS_ERR_INVALID_HANDLE);
    }
  }
}

TEST(Run, ATerminatedTextIsMeasuredInItsCodePage) {
  test_engine engine(base_pack().bytes());
  // In GBK the first zero byte ends the text after 1 byte. In UTF-16LE the units are 21 00, 00 21
  // and 00 00, the last completed by the zero that closes the literal, so the length is 4; the
  // zeros in the middle belong to two different units.
  for (const auto& [page, length] : {std::pair{code_page_gbk, 1U}, {code_page_utf16le, 4U}}) {
    engine.set(tts_param_code_page, page);
    EXPECT_EQ(tts_process_text(engine.handle(), "!\0\0!\0", tts_terminated), TTS_OK);
    EXPECT_EQ(engine.handle()->input.length, length);
  }
}

TEST(Run, ATextIsReadAsRunsOfOneClassEachWithoutChangingTheInput) {
  test_engine engine(base_pack().bytes());
  ASSERT_EQ(tts_process_text(engine.handle(), "a", 1), TTS_OK);
  // The literal is split because the digits would otherwise be taken into the \x01 escape. That
  // control character leaves nothing in the result.
  const std::string_view text =
      "张伟\x01"
      "12ab，"_gbk;
  std::string read(32, '\0');
  uint64_t size = read.size();
  ASSERT_EQ(tts_read_text(engine.handle(), text.data(), text.size(), read.data(), &size), TTS_OK);
  // Each run is written as a byte for its class, a byte for its length and its text, 6 + 4 + 4 + 4
  // = 18 bytes here.
  EXPECT_EQ(read.substr(0, size), std::string_view("\6\4张伟\3\2"
                                                   "12\5\2ab\2\2，"_gbk));
  // The length is still that of the "a" processed before.
  EXPECT_EQ(engine.handle()->input.length, 1U);

  // The call has overwritten the size with the one used, so it is set again, now below the 18
  // bytes needed.
  size = 15;
  EXPECT_EQ(tts_read_text(engine.handle(), text.data(), text.size(), read.data(), &size),
            TTS_ERR_MEMORY_TOO_SMALL);
  EXPECT_EQ(tts_read_text(engine.handle(), nullptr, 1, read.data(), &size), TTS_ERR_INVALID_ARG);
}

TEST(Run, TheFirstStopIsTheAnswerAndNothingFollowsIt) {
  test_engine engine(base_pack().bytes());
  // The callback gives its stop answer at the first item, so the # that would follow is missing.
  // The next run must not remember the stop.
  engine.stop_at_item = 1;
  EXPECT_EQ(engine.run("!"), tts_status{test_engine::stop_answer});
  EXPECT_EQ(engine.transcript(), "！"_gbk);
  engine.stop_at_item = 0;
  EXPECT_EQ(engine.words("!"), "！#"_gbk);
}

TEST(Run, ACallbackMayStopItButNotStartOrReconfigureIt) {
  test_engine engine(base_pack().bytes());
  // The lambda captures nothing, so it converts to a plain function pointer; the engine comes in
  // through user_data.
  const result_callback meddle = [](void* user_data, int32_t, const char*, uint64_t, const char*,
                                    uint64_t, const char*) {
    auto& self = *static_cast<test_engine*>(user_data);
    self.items.emplace_back();
    EXPECT_EQ(tts_process_text(self.handle(), "a", 1), TTS_ERR_BUSY);
    EXPECT_EQ(self.set(tts_param_code_page, code_page_utf8), TTS_ERR_BUSY);
    EXPECT_EQ(self.set(tts_param_style, 2), TTS_OK);
    EXPECT_EQ(tts_stop(self.handle()), TTS_OK);
    EXPECT_EQ(tts_destroy(self.handle()), TTS_ERR_BUSY);
    // The answer 0 asks for no stop, so it is tts_stop alone that ends the run, and the run then
    // still returns TTS_OK.
    return 0;
  };
  engine.set(tts_param_result_callback, param_from_pointer(meddle));
  uint8_t ring[64];
  // The result has to be the same without a ring buffer and with one.
  for (const size_t ring_size : {size_t{0}, sizeof ring}) {
    engine.set(tts_param_ring_buffer, param_from_pointer(ring));
    engine.set(tts_param_ring_size, ring_size);
    EXPECT_EQ(engine.run("（中（中（中（中（中"_gbk), TTS_OK);
    EXPECT_EQ(engine.items.size(), 1U);
  }
}

TEST(Version, IsGivenOnlyWhole) {
  // Minor starts at 9, so the 0 expected below shows that it was really written.
  uint8_t major = 0, minor = 9;
  uint16_t revision = 0;
  EXPECT_EQ(tts_get_version(&major, nullptr, &revision), TTS_ERR_INVALID_ARG);
  EXPECT_EQ(tts_get_version(&major, &minor, &revision), TTS_OK);
  EXPECT_EQ(std::tuple(major, minor, revision), std::tuple(6, 0, 1021));
}

}  // namespace
}  // namespace tts
