// Every read is made to fail in turn, and the room is taken away step by step. Each time the engine
// must answer with an error or with the right result, and be whole again for the next run.
#include <gtest/gtest.h>

#include "pack_writer/chinese/character_table.h"
#include "pack_writer/code_tables.h"
#include "pack_writer/pack.h"
#include "tests/tts/test_engine.h"
#include "tts/core/pipeline/router_state.h"

namespace tts {
namespace {

using namespace pack_writer;

constexpr std::string_view text = "中文,1!";
// A # follows each punctuation mark, and the digit 1 is read as 一, which is why the pack below
// needs an entry for that character.
constexpr std::string_view expected = "中zhong1文wen2，#一yi1！#"_gbk;

const std::string& sweep_pack() {
  const auto entry = [](std::string_view gbk, std::vector<std::string> readings) {
    return lexicon_entry{.text = std::string(gbk), .readings = std::move(readings)};
  };
  // Built on the first call and then shared by the tests through the reference.
  static const std::string bytes =
      base_pack()
          .add(unicode_table_ids[0], sparse_unicode_table({{U'中', u'中'_gbk}, {U'文', u'文'_gbk}}))
          .add(mandarin_table_id,
               write_character_table({entry("中"_gbk, {"zhong1"}), entry("文"_gbk, {"wen2"}),
                                      entry("一"_gbk, {"yi1"}), entry("中文"_gbk, {})}))
          .add(user_voice_id,
               voice({1, 10}).add(voice_selector_id, "1234").add(module_stream_ids[3], "1234"))
          .bytes();
  return bytes;
}

// Choosing the voice makes the run build its stages again.
tts_status choose_voice_and_run(test_engine& engine) {
  engine.set(tts_param_code_page, code_page_utf8);
  // A failure while the voice is being set is returned without a run, so a fault in either step
  // counts as the failure of this one call.
  const tts_status status = engine.set(tts_param_voice, any_user_voice);
  return status != TTS_OK ? status : engine.run(text);
}

void expect_whole_again(test_engine& engine) {
  EXPECT_EQ(engine.handle()->run_state, run_stopped);
  // This is a second, undisturbed run with the voice left as it was, so damage from the failed run
  // would show in its result.
  EXPECT_EQ(engine.readings(text), expected);
}

TEST(FailureSweep, AFailedReadFailsCreate) {
  const engine_options sound = {.block_size = 100000, .cached = false};
  // A create without faults counts the reads, which bounds the sweep below.
  const int64_t reads = test_engine(sweep_pack(), sound).pack.reads;
  // The increment stands in the condition, so the default value of failing_read is passed over
  // before the first create.
  for (engine_options options = sound; ++options.failing_read < reads;) {
    ASSERT_EQ(test_engine(sweep_pack(), options).create_status(),
              options.failing_read == 0 ? TTS_ERR_RESOURCE_MISSING : TTS_ERR_FAILED)
        << options.failing_read;
  }
}

TEST(FailureSweep, AFailedReadFailsOneCallOnly) {
  test_engine engine(sweep_pack(), {.block_size = 100000, .cached = false});
  // The sweep finds its own end, at the first n that the call does not reach. HasFailure stops it
  // earlier, because after a failed check that end might never come.
  for (int64_t n = 0; !HasFailure(); ++n) {
    SCOPED_TRACE(n);
    engine.pack.failing_read = engine.pack.reads + n;
    const tts_status status = choose_voice_and_run(engine);
    // With 40 reads done and n at 3, read 43 is to fail. If the count is still 43 or less
    // afterwards, that read was never asked for and the call must have succeeded.
    if (engine.pack.reads <= engine.pack.failing_read) {
      EXPECT_EQ(status, TTS_OK);
      break;
    }
    EXPECT_EQ(status, TTS_ERR_FAILED);
    expect_whole_again(engine);
  }
}

TEST(FailureSweep, TooLittleScratchFailsOneCallOnly) {
  test_engine engine(sweep_pack(), {.block_size = 100000});
  arena_header& arena = *engine.context().arena;
  tts_status status = TTS_ERR_FAILED;
  // Only TTS_ERR_FAILED keeps the loop going. Another error, or a span used up without success,
  // ends it and is caught by the check after the loop.
  for (size_t room = 0; status == TTS_ERR_FAILED && room <= arena_span(arena); room += 8) {
    const size_t taken = arena_span(arena) - room;
    void* ballast = arena_alloc(arena, taken);
    status = choose_voice_and_run(engine);
    // The ballast is given back before the checks, since the run that follows needs the full
    // arena.
    arena_free(arena, ballast, taken);
    if (status == TTS_OK) {
      EXPECT_EQ(engine.transcript(), expected);
    }
    expect_whole_again(engine);
  }
  EXPECT_EQ(status, TTS_OK);
}

TEST(FailureSweep, TooSmallARegionFailsOneCallOnly) {
  tts_status status = TTS_ERR_FAILED;
  // The step grows with the room, from 8 bytes at the start to 88 at 1280, which shortens the
  // sweep and keeps the room a multiple of 8.
  for (size_t room = 0; status == TTS_ERR_FAILED && room <= 60000; room += 8 + room / 128 * 8) {
    test_engine engine(sweep_pack(), {.block_size = 100000, .cached = false});
    arena_region& region = *engine.handle()->router->region;
    // Lowering the top leaves the stages `room` bytes of the 60000.
    region.top -= 60000 - room;
    status = choose_voice_and_run(engine);

    // A run without factories ends the stages, which lie below the part that was taken.
    piece_router& router = *engine.handle()->router;
    stage_factory* factories[max_stage_factories] = {};
    // The swap exchanges the contents of the arrays, so the second swap puts the real factories
    // back.
    std::swap(factories, router.factories);
    EXPECT_EQ(choose_voice_and_run(engine), TTS_OK);
    // With the stages ended, the work block must get the whole room; a smaller one means that
    // something was not released.
    EXPECT_EQ(router.work_block.size(), room) << "a stage left something in the region";
    std::swap(factories, router.factories);

    region.top += 60000 - room;
    EXPECT_EQ(choose_voice_and_run(engine), TTS_OK);
    EXPECT_EQ(engine.transcript(), expected);
  }
  EXPECT_EQ(status, TTS_OK);
}

}  // namespace
}  // namespace tts
