// Reads that fail and packs that are damaged, with every Chinese sub-resource in play. The engine
// checks after each run that the arena is as it was.
#include <gtest/gtest.h>

#include <random>

#include "gbk_literal.h"
#include "little_endian.h"
#include "tests/tts/chinese/chinese_engine.h"

namespace tts {
namespace {

constexpr std::string_view text = "单田芳是北京银行公司经理，你好行会Tom123"_gbk;

chinese_pack full_pack() {
  using enum pack_writer::polyphone_test;
  chinese_pack pack;
  pack.add({{gbk("会"_gbk), {"hui4"}, 50, {{'n', 0}, {'v', 10}, {'d', 20}}}});
  pack.trigrams = {{"vv#", 0}};
  pack.polyphone_tags = "nv";
  pack.polyphones = {
      {gbk("行"_gbk),
       {{"xing2", "hang2"}},
       10,
       {{{{some_text, -1, 0, {gbk("你好"_gbk)}}, {no_tag, 1, 0, {"m"}}}, 11, {"hang2"}}}}};
  pack.prosodic_words = true;
  pack.domain[0] = {{gbk("北京银行"_gbk), 's', 0, {"", "", "", "hang2"}}};
  pack.domain[chinese_pack::fixed_domain] = {{gbk("公司经理"_gbk)}};
  return pack;
}

TEST(ChineseFailures, AnyFailedReadIsReportedAndForgotten) {
  const std::string bytes = full_pack().build().bytes();
  test_engine sound(bytes, {.cached = false});
  const int64_t reads_to_create = sound.pack.reads;
  const std::string expected = sound.readings(text);

  // The first run opens the sub-resources, so each failure gets an engine of its own.
  for (int64_t read = reads_to_create; read < sound.pack.reads; ++read) {
    test_engine engine(bytes, {.block_size = 120000, .cached = false, .failing_read = read});
    ASSERT_EQ(engine.run(text), TTS_ERR_FAILED) << read;
    ASSERT_EQ(engine.readings(text), expected) << read;
  }
}

TEST(ChineseFailures, DamagedSubResourcesEndInAnAnswer) {
  const chinese_pack sound = full_pack();
  const std::pair<res_id, std::string> parts[] = {
      {mandarin_table_id, write_character_table(sound.lexicon)},
      {word_grammar_id, write_word_grammar(sound.grammar)},
      {mandarin_polyphones_id, write_polyphone_rules(sound.polyphones, sound.polyphone_tags)},
      {mode_domain_dictionary_ids[0], write_domain_dictionary(sound.domain.at(0), false)},
      {prosodic_word_model_id, pack_writer::write_prosodic_word_model()}};
  const pack_writer::pack whole = sound.build();
  std::mt19937 random(137);
  for (int round = 0; round < 1000; ++round) {
    auto [id, bytes] = parts[round % std::size(parts)];
    // Most of the character table is its index; its entries are at the end.
    const size_t span = std::min<size_t>(bytes.size(), 700);
    for (size_t left = 1 + random() % (span / 8 + 1); left > 0; --left) {
      bytes[bytes.size() - 1 - random() % span] = static_cast<char>(random());
    }
    test_engine engine(pack_writer::pack(whole).add(id, bytes).bytes(), {.block_size = 120000});
    const tts_status status = engine.run(text);
    ASSERT_TRUE(status == TTS_OK || status == TTS_ERR_FAILED) << round;
  }
}

// A root count past the grammar's end once had every word walk the bytes behind it as nodes.
TEST(ChineseFailures, AWordGrammarIsWalkedNoFurtherThanItsEnd) {
  const chinese_pack sound = full_pack();
  const pack_writer::pack whole = sound.build();
  std::string grammar = write_word_grammar(sound.grammar);
  ASSERT_LT(little_endian::load<uint16_t>(&grammar[2]), 0xFFFF);
  test_engine intact(pack_writer::pack(whole).add(word_grammar_id, grammar).bytes(),
                     {.cached = false});
  const std::string expected = intact.readings(text);

  grammar[2] = grammar[3] = '\xFF';
  test_engine damaged(pack_writer::pack(whole).add(word_grammar_id, grammar).bytes(),
                      {.cached = false});
  EXPECT_EQ(damaged.readings(text), expected);
  // Each character's walk reads at most every node of the grammar and its rule once more.
  const size_t characters = text.size() / 2;
  EXPECT_LE(damaged.pack.reads, intact.pack.reads + 2 * (grammar.size() / 4) * characters);
}

TEST(ChineseFailures, WithoutAnySubResourceCharactersComeBackUnread) {
  EXPECT_EQ(test_engine(pack_writer::base_pack().bytes()).readings("你Tom好"_gbk), "你|好"_gbk);
}

}  // namespace
}  // namespace tts
