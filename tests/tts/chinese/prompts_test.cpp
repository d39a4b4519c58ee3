// Whole-sentence prompts, played by a player that only notes what it is asked for.
#include <gtest/gtest.h>

#include "gbk_literal.h"
#include "tests/tts/chinese/chinese_engine.h"
#include "tests/tts/chinese/noting_player.h"

namespace tts {
namespace {

TEST(Prompts, ReplaceTheSentencesThatTheyList) {
  chinese_pack pack;
  // Prompts are numbered by their place in the index: wo1, shi0 and wo3 are A0 to A2, ge4 is B0
  // and the pair wo3 shi4 is B1.
  pack.raw_in_voice = {
      {syllable_prompt_ids.index, counted_syllables({"wo1", "shi0", "wo3"})},
      {syllable_prompt_ids.data, "A"},
      {sentence_prompt_ids.index, counted_syllables({"ge4"}) + counted_syllables({"wo3", "shi4"})},
      {sentence_prompt_ids.data, "B"}};
  // Declared before the stage, so that it outlives the processor, whose prompt lists point into
  // it.
  noting_player player;
  direct_stage direct(pack);
  direct.module().player = &player;
  const auto hear = [&](std::string_view text) {
    player.played.clear();
    const std::string words = direct.feed(piece_kind::chinese, text).flush().transcript();
    return words + " " + player.played;
  };
  direct.rebuild();
  EXPECT_EQ(hear("我"_gbk), "我wo3 "_gbk) << "outside the mode of prompts";

  direct.handle()->values.user_mode = cn_mode_prompts;
  direct.rebuild();
  EXPECT_EQ(hear("我"_gbk), "我wo3 A2"_gbk);
  // The entry shi0 serves 是 although it is read shi4, whereas 我 needs its own tone and passes over
  // wo1.
  EXPECT_EQ(hear("是"_gbk), "是shi4 A1"_gbk);
  EXPECT_EQ(hear("个"_gbk), "个ge4 B0"_gbk);
  EXPECT_EQ(hear("我是"_gbk), "我wo3是shi4 B1"_gbk);
  EXPECT_EQ(hear("是我"_gbk), "是shi4|我wo3 "_gbk);
  // Takes effect without a rebuild, unlike the mode.
  direct.module().prompt_tones = false;
  EXPECT_EQ(hear("我"_gbk), "我wo3 "_gbk);
}

}  // namespace
}  // namespace tts
