/*
 * Drives the engine's piece router over stages that only log, so that each expectation is an exact
 * trace of what the router did and in which order. The fixture puts its own factories into the
 * router, which asks them for scores and sends each piece to a stage. Feeding leaves the last
 * stage open; route() flushes it, then takes the log and leaves it empty for the next expectation.
 * The constructor already routes one piece, so the tests start with their ordinary stages built.
 */
#include "tts/core/pipeline/router.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "pack_writer/pack.h"
#include "pack_writer/rule_set.h"
#include "tests/tts/test_engine.h"
#include "tts/core/pipeline/router_state.h"

namespace tts {
namespace {

using enum piece_kind;

// Writes its life into a log: "+zh" made, "zh[" reset, "3:text" a piece taken, "]" flushed, "-zh"
// destroyed.
struct logging_stage : stage, stage_factory {
  // One log shared by all the stages, so that the order of events between them shows too.
  std::string& log;
  std::string name;
  std::map<request_kind, uint32_t> scores;
  std::vector<piece_kind> taken;

  logging_stage(std::string& to, std::string own_name, std::map<request_kind, uint32_t> own_scores,
                std::vector<piece_kind> kinds);

  template <typename Base>
  static logging_stage& of(Base& base) {
    // One object is both the stage and its factory, so the cast works from either base and adjusts
    // the address to the whole object.
    return static_cast<logging_stage&>(base);
  }
};

constexpr stage_ops logging_ops = {
    [](tts_context&, stage& self) {
      logging_stage::of(self).log += "-" + logging_stage::of(self).name;
    },
    [](tts_context&, stage& self, std::span<std::byte> work_block, uint8_t) {
      // Overwrites the whole block at each reset, which would upset anything that the router kept
      // there.
      std::ranges::fill(work_block, std::byte{0xEE});
      logging_stage::of(self).log += logging_stage::of(self).name + "[";
    },
    [](tts_context&, stage& base, piece_kind kind, std::string_view text) {
      logging_stage& self = logging_stage::of(base);
      // A refused piece leaves no trace in the log.
      if (std::ranges::count(self.taken, kind) == 0) return false;
      if (!self.log.empty() && self.log.back() != '[') self.log += ' ';
      // Kinds appear as numbers: 2 is symbol, 3 chinese, 4 latin, 7 number and 12 code.
      self.log += std::to_string(static_cast<int>(kind)) + ":" + std::string(text);
      return true;
    },
    [](tts_context&, stage& self) { logging_stage::of(self).log += "]"; }};

constexpr stage_factory_ops logging_factory_ops = {
    nullptr,
    [](tts_context&, stage_factory& self, request_kind request, uint32_t) {
      // A request that the map lacks scores 0, because operator[] inserts a zero.
      return logging_stage::of(self).scores[request];
    },
    [](tts_context&, stage_factory& base, uint8_t) -> stage* {
      // Making a stage allocates nothing: the fixture owns the object, and destroying it only
      // writes to the log.
      logging_stage& self = logging_stage::of(base);
      self.log += "+" + self.name;
      return &self;
    }};

// Defined down here because it needs both tables of operations, whose functions in turn need the
// complete class.
logging_stage::logging_stage(std::string& to, std::string own_name,
                             std::map<request_kind, uint32_t> own_scores,
                             std::vector<piece_kind> kinds)
    : stage{&logging_ops},
      stage_factory{&logging_factory_ops},
      log(to),
      name(std::move(own_name)),
      scores(std::move(own_scores)),
      taken(std::move(kinds)) {}

struct piece {
  piece_kind kind;
  std::string_view text;
};

// The engine's own router, with logging stages in the place of the real ones.
class Router : public testing::Test {
 protected:
  Router() {
    std::ranges::copy(std::initializer_list<stage_factory*>{&marks, &zh, &en, &range},
                      router.factories);
    // The first piece builds the stages in the order of the factories. No text range is set, so
    // range is not made, although its score for Chinese equals that of zh.
    EXPECT_EQ(route({{chinese, "x"}}), "+marks+zh+enzh[3:x]");
  }

  static std::string pack_with_all_modes() {
    pack_writer::pack pack = pack_writer::base_pack();
    for (const res_id& id : mode_rule_set_ids) pack.add(id, pack_writer::default_chinese_rules());
    return pack.bytes();
  }

  void feed(piece_kind kind, std::string_view text) {
    router_feed(engine.context(), router, kind, text);
  }

  std::string route(std::initializer_list<piece> pieces) {
    for (const piece& next : pieces) feed(next.kind, next.text);
    router_flush(engine.context(), router);
    return std::exchange(log, {});
  }

  std::string log;
  logging_stage marks{log, "marks", {{request_kind::punctuation, 2}}, {symbol}};
  logging_stage zh{log,
                   "zh",
                   {{request_kind::chinese, 3}, {request_kind::english, 1}},
                   {chinese, latin, number, digits, code, kana, mixed_special_19}};
  logging_stage en{log, "en", {{request_kind::english, 3}}, {latin, number, code}};
  logging_stage range{
      log, "range", {{request_kind::text_range, 1}, {request_kind::chinese, 3}}, {chinese, number}};
  // Declared after the log and the stages, so that it is destroyed before them and never outlives
  // what its router points to.
  test_engine engine{pack_with_all_modes()};
  piece_router& router = *engine.handle()->router;
};

TEST_F(Router, FlushesOneStageBeforeTheNextSeesAPiece) {
  EXPECT_EQ(route({{chinese, "a"}, {latin, "b"}, {symbol, "，"_gbk}, {number, "1"}}),
            "zh[3:a 4:b]marks[2:，]zh[7:1]"_gbk);
  // No stage here takes kind 8: the piece is lost, but it still closes zh, which opens anew for
  // "c".
  EXPECT_EQ(route({{chinese, "a"}, {piece_kind{8}, "b"}, {chinese, "c"}}), "zh[3:a]zh[3:c]");
  // An empty piece does not reach the stage, which would have logged "3:" for it.
  EXPECT_EQ(route({{mixed_special_19, "a"}, {chinese, ""}}), "zh[19:a]");
}

TEST_F(Router, TheLanguageDecidesForLatinTextAndNumbers) {
  // Latin text at the start now goes to en, yet "c" stays with zh, which is already open for "b".
  zh.scores[request_kind::english] = 0;
  EXPECT_EQ(route({{latin, "a"}, {chinese, "b"}, {latin, "c"}}), "en[4:a]zh[3:b 4:c]");
  engine.set(tts_param_language, 2);
  EXPECT_EQ(route({{chinese, "a"}, {code, "01"}, {chinese, "b"}, {latin, "c"}}),
            "zh[3:a]en[12:01]zh[3:b]en[4:c]");
}

TEST_F(Router, ANewVoiceRebuildsTheStagesAtTheNextPiece) {
  feed(chinese, "a");
  // The scores change while zh is still open with "a". At the next piece zh is flushed, the old
  // stages go in reverse order, and en, now without any score, is not made again.
  en.scores.clear();
  zh.scores.erase(request_kind::english);
  engine.set(tts_param_voice, 1);
  EXPECT_EQ(route({{chinese, "b"}, {english_special_20, "kept open"}, {chinese, "c"}}),
            "zh[3:a]-en-zh-marks+marks+zhzh[3:b 3:c]");
}

TEST_F(Router, ATextRangeHasAStageOfItsOwn) {
  engine.set(tts_param_text_range, 1);
  feed(number, "1");
  engine.set(tts_param_text_range, 2);
  // A new range value closes and remakes the range stage, even though it was open. Going back to 0
  // finds zh still there, with no "+zh" in the log.
  EXPECT_EQ(route({{chinese, "a"}}), "+rangerange[7:1]-range+rangerange[3:a]");
  engine.set(tts_param_text_range, 0);
  EXPECT_EQ(route({{chinese, "a"}}), "zh[3:a]");
}

// One symbol can become several pieces: "⒛" is a number between two marks, and "±" is three words
// in English. "ヶ" goes to zh in both languages, as en does not take its kind.
TEST_F(Router, ReadsSymbolsByName) {
  const struct {
    std::string_view text, in_chinese, in_english;
  } cases[] = {
      {"①"_gbk, "zh[7:1]", "en[4:first]"},
      {"Ⅻ"_gbk, "zh[7:12]", "en[4:twelfth]"},
      {"㈡"_gbk, "zh[7:2]", "en[7:2]"},
      {"⒛"_gbk, "marks[2:。]zh[7:20]marks[2:．]"_gbk, "marks[2:。]en[4:twentieth]marks[2:．]"_gbk},
      {"ヶ"_gbk, "zh[13:ヶ]"_gbk, "zh[13:ヶ]"_gbk},
      {"ω"_gbk, "zh[4:Omega]", "en[4:Omega]"},
      {"±"_gbk, "zh[3:正负]"_gbk, "en[4:plus 4:or 4:minus]"},
      {"＠"_gbk, "zh[4:at]", "en[4:at]"},
      {"｜"_gbk, "marks[2:｜]"_gbk, "marks[2:｜]"_gbk}};
  for (const auto& c : cases) {
    engine.set(tts_param_language, 1);
    EXPECT_EQ(route({{symbol, c.text}}), c.in_chinese) << &c - cases;
    engine.set(tts_param_language, 2);
    EXPECT_EQ(route({{symbol, c.text}}), c.in_english) << &c - cases;
  }
}

TEST_F(Router, SettingsDecideWhichSymbolsAreRead) {
  const struct {
    uint32_t id, value;
    std::string_view text, routed;
  } cases[] = {{tts_param_read_punctuation, 1, "，"_gbk, "marks[2:。]zh[3:逗号]marks[2:。]"_gbk},
               {tts_param_prosody_marks, 0, "＃"_gbk, "zh[3:井号]"_gbk},
               {tts_param_prosody_marks, 1, "＃"_gbk, "marks[2:＃]"_gbk},
               {tts_param_user_mode, 1, "＼"_gbk, "marks[2:＼]"_gbk},
               {tts_param_user_mode, 2, "％"_gbk, "marks[2:％]"_gbk},
               {tts_param_user_mode, 3, "＼"_gbk, "zh[3:反斜杠]"_gbk}};
  for (const auto& c : cases) {
    // Undoes the setting of the case before, so that each case shows one setting alone.
    engine.set(tts_param_reset, 0);
    engine.set(c.id, c.value);
    // Takes any "+" and "-" entries that the new settings cause, and drops them with the returned
    // log.
    route({{chinese, "so that the stages are built"}});
    EXPECT_EQ(route({{symbol, c.text}}), c.routed) << &c - cases;
  }
}

TEST_F(Router, TwoSignsAreReadOnlyBesideTheRightTokens) {
  // Runs the whole engine instead of feeding pieces, since the reading depends on the neighbours:
  // "～" needs a word after it, not a full stop, and "′" a number before it. Looking for one word
  // keeps the rest of the trace out of the test.
  const auto says = [&](std::string_view text, std::string_view word) {
    EXPECT_EQ(engine.run(text), TTS_OK);
    return std::exchange(log, {}).find(word) != std::string::npos;
  };
  EXPECT_TRUE(says("中～文"_gbk, "至"_gbk));
  EXPECT_FALSE(says("中～。"_gbk, "至"_gbk));
  EXPECT_TRUE(says("中5′"_gbk, "分"_gbk));
  EXPECT_FALSE(says("中文′"_gbk, "分"_gbk));
}

}  // namespace
}  // namespace tts
