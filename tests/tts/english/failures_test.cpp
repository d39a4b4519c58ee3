// Failed reads, damaged packs and want of memory, with every English sub-resource in play. The
// engine checks after each run that the arena is as it was, and at its end that all was given back.
#include <gtest/gtest.h>

#include <random>

#include "gbk_literal.h"
#include "tests/tts/english/english_engine.h"
#include "tts/chinese/prosody/boundary_rules.h"
#include "tts/chinese/sentence/sentence.h"
#include "tts/core/pipeline/router_state.h"

namespace tts {
namespace {

// "acid" and "cat" take both branches of the tree of c, "an" meets the joining rule, and TV is no
// dictionary word.
constexpr std::string_view text = "an acid cat, TV";
// Without the cache, a repeated read reaches the callback again and can be made to fail there.
constexpr engine_options small_engine = {.block_size = 120000, .cached = false};

TEST(EnglishFailures, BothStagesAndEitherSentenceFitTheRoutersRegion) {
  sub_resources in_voice = {{pattern_prompt_ids[0].index, "none"},
                            {pattern_prompt_ids[0].data, "none"}};
  for (const res_id& id : module_stream_ids) in_voice.emplace_back(id, "none");
  english_engine engine(english_pack(english_models(), in_voice));
  EXPECT_EQ(engine.latin_words(text), "an acid cat TV");
  const piece_router& router = *engine.handle()->router;
  EXPECT_NE(router.chosen.english, router.chosen.chinese);
  // Both stages work in this one block, so it must hold the larger of their sentences.
  EXPECT_GE(router.work_block.size(), std::max(sizeof(en_sentence), sizeof(cn_sentence)));
  ASSERT_EQ(engine.set(tts_param_language, 1), TTS_OK);
  EXPECT_EQ(engine.words("你好"_gbk), "你好"_gbk);
}

// The stage opens a few dozen sub-resources, each after a search of the directory, so only some of
// the reads of the first run are tried, and all of a later one.
TEST(EnglishFailures, AFailedReadIsReportedAndForgotten) {
  const chinese_pack pack = english_pack(english_models());
  english_engine sound(pack, small_engine);
  const int64_t reads_to_create = sound.pack.reads;
  const std::string expected = sound.readings(text);
  const int64_t reads_of_first_run = sound.pack.reads - reads_to_create;

  // The step exceeds a 200th of the reads, so at most 200 are tried: 1000 reads give a step of 6
  // and 167 tries.
  for (int64_t read = 0; read < reads_of_first_run; read += 1 + reads_of_first_run / 200) {
    // A new engine each time, since the sub-resources are opened in an engine's first run.
    test_engine engine(sound.pack.bytes, small_engine);
    ASSERT_EQ(engine.set(tts_param_language, 2), TTS_OK);
    engine.pack.failing_read = engine.pack.reads + read;
    ASSERT_EQ(engine.run(text), TTS_ERR_FAILED) << read;
    // The failing number has been passed, so the same engine must now give the full reading.
    ASSERT_EQ(engine.readings(text), expected) << read;
  }
  for (int64_t read = 0;; ++read) {
    sound.pack.failing_read = sound.pack.reads + read;
    const tts_status status = sound.run(text);
    // The run ended before it came to the chosen read, so all of its reads have been tried.
    if (sound.pack.reads <= sound.pack.failing_read) break;
    ASSERT_EQ(status, TTS_ERR_FAILED) << read;
    ASSERT_EQ(sound.readings(text), expected) << read;
  }
}

TEST(EnglishFailures, WithoutMemoryForTheRulesWordsKeepTheirBoundaries) {
  english_stage stage(english_pack(english_models()));
  arena_header& arena = *stage.context().arena;
  std::set<std::string> outcomes;
  // The room left crosses the size of the rules' context in steps of 8. With too little, "an"
  // keeps its boundary; with enough, it is joined to "imp". The set shows that both happened and
  // nothing else did.
  for (size_t room = sizeof(brt_context) - 64; room < sizeof(brt_context) + 256; room += 8) {
    const size_t taken = arena_free_space(arena) - room / arena_alignment * arena_alignment;
    void* ballast = arena_alloc(arena, taken);
    outcomes.insert(stage.say("an imp").transcript(false));
    arena_free(arena, ballast, taken);
  }
  EXPECT_EQ(outcomes, (std::set{gbk("an|　imp"_gbk), gbk("an　imp"_gbk)}));
}

TEST(EnglishFailures, DamagedSubResourcesEndInAnAnswer) {
  const sub_resources parts = english_models();
  const pack_writer::pack whole = english_pack(parts).build();
  const res_id read_ids[] = {letter_tree_ids['c' - 'a'], stress_tree_id, english_boundary_rules_id};
  std::mt19937 random(182);
  for (int round = 0; round < 210; ++round) {
    const res_id& id = read_ids[round % std::size(read_ids)];
    // Each round starts from undamaged bytes and overwrites at most 6 of them. The three parts
    // take turns, so each gets 70 rounds.
    std::string bytes = std::ranges::find(parts, id, &sub_resources::value_type::first)->second;
    for (size_t left = 1 + random() % 6; left > 0; --left) {
      const size_t at = random() % bytes.size();
      bytes[at] = static_cast<char>(random());
    }
    test_engine engine(pack_writer::pack(whole).add(id, bytes).bytes(), {.block_size = 120000});
    ASSERT_EQ(engine.set(tts_param_language, 2), TTS_OK);
    const tts_status status = engine.run(text);
    // Damage may leave a part readable, so either status will do as long as the run ends.
    ASSERT_TRUE(status == TTS_OK || status == TTS_ERR_FAILED) << round;
  }
}

}  // namespace
}  // namespace tts
