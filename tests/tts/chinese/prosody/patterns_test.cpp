// Which sentences match a pattern, and what the caller and the player then get.
#include "tts/chinese/prosody/patterns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "gbk_literal.h"
#include "pack_writer/chinese/patterns.h"
#include "tests/tts/chinese/chinese_engine.h"
#include "tests/tts/chinese/noting_player.h"
#include "tests/tts/chinese/prosody/model_rig.h"
#include "tts/chinese/prosody/pattern_pass.h"
#include "tts/chinese/sentence/analysis.h"
#include "tts/chinese/sentence/commit.h"
#include "tts/chinese/tables/phones.h"

namespace tts {
namespace {

using namespace std::string_literals;
using pack_writer::write_patterns;

// The data resource is one byte however many prompts the index names, so these tests follow the
// numbering and placing of prompts, not their sound.
chinese_pack pack_with(const std::vector<std::string>& patterns) {
  chinese_pack pack;
  pack.raw_in_voice = {{pattern_prompt_ids[1].index, write_patterns(patterns)},
                       {pattern_prompt_ids[1].data, "P"}};
  return pack;
}

// The items, with the pieces in brackets, and then the prompts that were played.
std::string hear(const std::vector<std::string>& patterns, std::string_view text,
                 bool prompt_tones = true) {
  noting_player player;
  direct_stage direct(pack_with(patterns));
  direct.module().player = &player;
  direct.module().prompt_tones = prompt_tones;
  // The player and the setting are in the module before the rebuild. The items are read after
  // flush(), because a pattern such as *吗 depends on where the text ends.
  direct.rebuild().feed(piece_kind::chinese, text).flush();
  for (result_item& item : direct.items) {
    if (item.type == result_prompt) item.text = "[" + item.text + "]";
  }
  return direct.transcript(false) + player.played;
}

TEST(Patterns, EveryTypePlaysItsPiecesAndEmitsItsGaps) {
  const std::string_view unmatched = "我|是|北京|银行|经理|吗"_gbk;
  // A star stands for at least one character, and text without a star must reach the edge of the
  // sentence. So *我* fails because nothing precedes 我, 我*是* because nothing lies between the two,
  // and *经理 because 吗 follows. Pieces may cut words: *京银* leaves 北 and 行 as words of their own.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"我是北京银行经理吗"_gbk, "[我是北京银行经理吗]P2"_gbk},
      {"我是*"_gbk, "[我是]北京|银行|经理|吗P2"_gbk},
      {"*京银*"_gbk, "我|是|北[京银]行|经理|吗P2"_gbk},
      {"*吗"_gbk, "我|是|北京|银行|经理[吗]P2"_gbk},
      {"我*银行*"_gbk, "[我]是|北京[银行]经理|吗P2P3"_gbk},
      {"我是*吗"_gbk, "[我是]北京|银行|经理[吗]P2P3"_gbk},
      {"*是*经理*"_gbk, "我[是]北京|银行[经理]吗P2P3"_gbk},
      {"*是*理吗"_gbk, "我[是]北京|银行|经[理吗]P2P3"_gbk},
      {"我*北*行*"_gbk, "[我]是[北]京|银[行]经理|吗P2P3P4"_gbk},
      {"我*北*吗"_gbk, "[我]是[北]京|银行|经理[吗]P2P3P4"_gbk},
      {"*是*京*理*"_gbk, "我[是]北[京]银行|经[理]吗P2P3P4"_gbk},
      {"*是*京*吗"_gbk, "我[是]北[京]银行|经理[吗]P2P3P4"_gbk},
      {"我是"_gbk, unmatched},
      {"是*"_gbk, unmatched},
      {"*我*"_gbk, unmatched},
      {"*吗*"_gbk, unmatched},
      {"*经理"_gbk, unmatched},
      {"我*是*"_gbk, unmatched},
      {"*银*北*"_gbk, unmatched},
      {"我是北京银行经理吗*"_gbk, unmatched}};
  for (const auto& [pattern, heard] : cases) {
    // The first pattern does not fit this text, but its two pieces take the prompts 0 and 1. The
    // pattern under test therefore starts at P2, and its three pieces would play P2P3P4.
    EXPECT_EQ(hear({gbk("你好你好你好*你好你好"_gbk), gbk(pattern)}, "我是北京银行经理吗"_gbk),
              heard);
  }
}

TEST(Patterns, MatchOnlyWholeCharacters) {
  const std::string text = gbk("我是北京"_gbk);
  // Bytes 1 and 2 are the second half of 我 and the first half of 是. They do occur in the text, yet
  // they are no character of it. 我* would fit, but it stands second and is not reached.
  EXPECT_EQ(hear({"*" + text.substr(1, 2) + "*", gbk("我*"_gbk)}, text), "我|是|北京"_gbk)
      << "a match inside characters ends the search";
}

TEST(Patterns, NeedAPlayerAndTheSetting) {
  const std::vector patterns{gbk("我是*"_gbk)};
  // The pattern fits this text, with 北京 as its gap. Here the player is present and the setting is
  // off; in the next line the engine is given no player.
  EXPECT_EQ(hear(patterns, "我是北京"_gbk, false), "我|是|北京"_gbk);
  EXPECT_EQ(chinese_engine(pack_with(patterns)).words("我是北京"_gbk), "我|是|北京"_gbk);
}

TEST(Patterns, AGapStandsBetweenPausesAndIsPutBack) {
  direct_stage direct({});
  direct.feed(piece_kind::chinese, "北京公司经理"_gbk);
  cn_sentence& sentence = direct.sentence();
  cnm_analyse_sentence(direct.context(), direct.lexicon(), sentence, false);
  cnm_close_sentence(sentence);
  // Copied after the sentence is closed, since this is the state that removing the breaks has to
  // bring back.
  const cn_sentence_body before = sentence;

  // 公司 is the units 6 to 9, and the syllables 4 and 5.
  const cn_framed_range range = cnm_insert_breaks_around(sentence, 6, 9);
  // The range returned takes in both pauses, so 6 to 9 becomes 5 to 10. What was unit 10 now
  // stands at 11, and the pause at 10 counts as part of syllable 5.
  EXPECT_TRUE(range.first_unit == 5 && range.last_unit == 10 && range.inserted);
  EXPECT_TRUE(sentence.phones[5] == phone_pause && sentence.phones[10] == phone_pause);
  EXPECT_TRUE(sentence.phones[11] == before.phones[10] && sentence.phone_syllables[10] == 5);
  // Outside 公司 the tones of the neighbouring syllables are cleared for the time being. The
  // comparison of whole syllables at the end shows that they return.
  for (size_t i = 2; i < 8; ++i) EXPECT_EQ(sentence.syllables[i].tone != 0, i == 4 || i == 5);
  EXPECT_TRUE(sentence.syllables[4].level == 4 && sentence.syllables[6].level == 4);

  // Removal is given the range from before the insertion, 6 to 9, and not the wider one that was
  // returned.
  cnm_remove_breaks_around(sentence, 6, 9, true);
  EXPECT_EQ(sentence.phone_count, before.phone_count);
  EXPECT_EQ(std::memcmp(sentence.phones, before.phones, before.phone_count), 0);
  EXPECT_EQ(std::memcmp(sentence.phone_syllables, before.phone_syllables, before.phone_count), 0);
  EXPECT_EQ(std::memcmp(sentence.syllables, before.syllables, sizeof before.syllables), 0);
}

// Word i begins at unit 10 (i + 1). Answers the prompt and the units of each piece.
std::string match_english(model_rig& rig, const std::vector<std::string_view>& texts) {
  std::vector<ppat_word> words;
  uint16_t unit = 0;
  for (const std::string_view text : texts) words.push_back({text, unit += 10});
  // The last argument is the unit at which one more word would begin. With four words it is 50, so
  // a piece that ends with the fourth word ends at unit 49.
  const std::optional<ppat_found> found = ppat_match(rig.ctx, &rig.stream, words, unit + 10);
  std::string line;
  for (size_t i = 0; found && i < ppat_piece_count(found->type); ++i) {
    const ppat_piece& piece = found->pieces[i];
    line += "#" + std::to_string(piece.prompt) + ":" + std::to_string(piece.first_unit) + "-" +
            std::to_string(piece.last_unit);
  }
  return line;
}

TEST(Patterns, EnglishPiecesAreWholeWords) {
  // Written out by hand, so that a change made alike in the writer and the reader still shows.
  // Prompts are numbered on across patterns: call is 0, at home is 1 and ring is 2.
  const std::string bytes =
      "\x02\0\x06\0\0\0\x01\0\x01\x02no"  // Chinese
      "\x01\x16\0\0\0\x02\0\x05\x04\x07"
      "callat home\x02\x04ring"s;
  EXPECT_EQ(write_patterns({"no*"}, {"call*at home", "*ring*"}), bytes);
  model_rig rig(bytes);
  // Case is ignored, but words must agree whole: caller is not call, and bring is not ring. Sixty
  // words give no match, although the second ring has words on both sides.
  EXPECT_EQ(match_english(rig, {"Call", "Tom", "at", "HOME"}), "#0:10-19#1:30-49");
  EXPECT_EQ(match_english(rig, {"now", "", "ring", "Tom"}), "#2:30-39");
  EXPECT_EQ(match_english(rig, {"call", "at", "home"}), "");
  EXPECT_EQ(match_english(rig, {"caller", "Tom", "at", "home"}), "");
  EXPECT_EQ(match_english(rig, {"now", "bring", "Tom"}), "");
  EXPECT_EQ(match_english(rig, {"no", "more"}), "");
  EXPECT_EQ(match_english(rig, std::vector<std::string_view>(60, "ring")), "");
  EXPECT_EQ(match_english(rig, {}), "");

  for_each_damaged(bytes, [](model_rig& damaged) {
    // A match may be answered only while the context is still good; after a failed read the answer
    // has to be empty.
    EXPECT_TRUE(match_english(damaged, {"call", "Tom", "at", "home"}).empty() || damaged.ctx.ok());
  });
  EXPECT_THROW(write_patterns({"a**b"}), std::invalid_argument);
  EXPECT_THROW(write_patterns({"a*b*c*d"}), std::invalid_argument);
}

}  // namespace
}  // namespace tts
