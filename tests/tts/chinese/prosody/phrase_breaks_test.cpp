// Scores, probabilities and the choice of breaks, and the Chinese predictor that puts them to use.
#include "tts/chinese/prosody/phrase_breaks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "gbk_literal.h"
#include "pack_writer/chinese/phrase_model.h"
#include "tests/tts/chinese/chinese_engine.h"
#include "tests/tts/chinese/prosody/model_rig.h"
#include "tests/tts/chinese/prosody/predicted_sentence.h"
#include "tts/chinese/prosody/exponentials.h"
#include "tts/chinese/prosody/key_search.h"
#include "tts/chinese/prosody/phrase_pass.h"

namespace tts {
namespace {

using namespace std::string_literals;
using pack_writer::phrase_delta;
using pack_writer::phrase_templates;
using pack_writer::write_phrase_model;

TEST(PhraseBreaks, KeysAreSearchedWithTheirSign) {
  // Four numbers of four bytes: -2, 1, 3 and -2 again. Bytes 0 to 12 are in order for signed keys,
  // so -2 is found at 0. Bytes 4 to 16 are in order for unsigned keys, where the same bits are the
  // largest value and are found at 2.
  model_rig rig("\xFE\xFF\xFF\xFF\x01\0\0\0\x03\0\0\0\xFE\xFF\xFF\xFF"s);
  EXPECT_EQ(pbrk_find_i8(rig.ctx, rig.stream, {0, 12, 4}, -2), 0u);
  EXPECT_EQ(pbrk_find_i32(rig.ctx, rig.stream, {0, 12, 4}, -2), 0u);
  EXPECT_EQ(pbrk_find_u16(rig.ctx, rig.stream, {4, 16, 4}, 0xFFFE), 2u);
  EXPECT_EQ(pbrk_find_u32(rig.ctx, rig.stream, {4, 16, 4}, 0xFFFFFFFE), 2u);
  EXPECT_EQ(pbrk_find_u32(rig.ctx, rig.stream, {4, 16, 4}, 2), std::nullopt);
  // Key 1 does stand at offset 4, but a step of 0 between keys must give no answer.
  EXPECT_EQ(pbrk_find_u32(rig.ctx, rig.stream, {4, 16, 0}, 1), std::nullopt);
  // The list is cut into words as long as the one sought: xa, by, ab. The ab at byte 1 lies across
  // two of them and does not count, so the answer is 2.
  EXPECT_EQ(find_listed_word("xabyab", "ab"), 2u);
}

TEST(PhraseBreaks, ScoresBecomeProbabilities) {
  for (size_t k = 0; k < exponentials.size(); ++k) {
    ASSERT_EQ(exponentials[k], std::floor(1024 * std::exp((k + 1) / 100.0))) << k;
  }
  // The lead of brk over nobrk is in thousandths, and the result is 256 / (1 + exp(-lead / 1000))
  // rounded down: 1000 gives 187. At 7000 and -5500 the ends are set outright, where the formula
  // would still give 255 and 1.
  const std::pair<int32_t, int32_t> cases[] = {{0, 128},    {-1, 127},   {1000, 187}, {-1000, 68},
                                               {6999, 255}, {7000, 256}, {-5499, 1},  {-5500, 0}};
  for (const auto& [lead, probability] : cases) {
    pbrk_items items;
    // Both scores are raised by 40 to show that only their difference counts. The item after it is
    // the last one, and the last keeps its raw score.
    items.add({.brk = lead + 40, .nobrk = 40});
    items.add({.brk = 5000});
    pbrk_normalise_scores(items);
    EXPECT_EQ(items.words()[0].brk, probability) << lead;
    EXPECT_EQ(items.words()[0].nobrk, 256 - probability) << lead;
    EXPECT_EQ(items.words()[1].brk, 5000);
  }
}

// The key of a directory entry for a word, with the formulas written out.
std::optional<int32_t> plain_key(size_t entry, const pbrk_items& items, size_t word) {
  bool usable = true;
  const pbrk_item* window = nullptr;
  const auto from = [&](size_t first) {
    // Two items stand before the first word, so an entry whose window begins at word + 0 looks two
    // words back. Entry 3 begins at word + 2, which is the scored word itself.
    if (entry >= first) window = items.all + word + (entry - first);
    return entry >= first;
  };
  // A code of 0 or a part of speech above 34 anywhere in the window leaves the entry without a
  // key. Lengths never do that.
  const auto c = [&](int i) { return usable &= window[i].code != 0, window[i].code; };
  const auto p = [&](int i) { return usable &= window[i].pos <= 34, window[i].pos; };
  const auto l = [&](int i) { return window[i].length; };
  // from() holds for every entry at or above its argument, so the groups must be tried from the
  // highest down. The masks keep 16 bits: a code of 1200 shifted by 6 is 76800, and 11264 is left
  // of it.
  const int32_t key = from(59)   ? p(1) << 10 | p(0) << 16 | c(2)
                      : from(55) ? c(1) << 6 | p(0) << 16 | p(2)
                      : from(51) ? p(1) << 6 | c(0) << 12 | p(2)
                      : from(46) ? (c(1) | p(0) << 10) & 0xFFFF
                      : from(41) ? (p(1) | c(0) << 6) & 0xFFFF
                      : from(38) ? p(1) << 12 | p(0) << 18 | p(3) | p(2) << 6
                      : from(34) ? p(1) << 6 | p(0) << 12 | p(2)
                      : from(29) ? l(0) << 12 | p(0) << 18 | l(1) | p(1) << 6
                      : from(24) ? p(1) | p(0) << 6
                      : from(18) ? l(0) | p(0) << 6
                      : from(12) ? p(0)
                      : from(7)  ? c(1) | c(0) << 10
                      : from(1)  ? c(0)
                                 : 0;
  return usable ? std::optional(key) : std::nullopt;
}

TEST(PhraseBreaks, ScoringAgreesWithTryingEveryKey) {
  std::mt19937 random(147);
  const auto draw = [&](unsigned limit) { return static_cast<uint8_t>(random() % limit); };
  for (int round = 0; round < 50; ++round) {
    pbrk_items items;
    int total = 0;
    for (int left = 2 + draw(8); left > 0; --left) {
      // Code 0 and part of speech 35 are drawn on purpose, because they make keys unusable.
      items.add({static_cast<uint16_t>(draw(5) * 300), static_cast<uint8_t>(1 + draw(4)),
                 static_cast<uint8_t>(31 + draw(5))});
      total += items.words().back().length;
    }
    const auto key_of = [&](size_t entry, size_t word) -> std::optional<int32_t> {
      // Entries 63 and 64 have no window. Their keys are the syllables up to the end of the word
      // and those that remain after it.
      const int before = pbrk_span_length(items.words(), 0, word + 1);
      if (entry >= 63) return entry == 63 ? before : total - before;
      return plain_key(entry, items, word);
    };

    phrase_templates templates{.bias = {-300, true}};
    for (size_t entry = 1; entry <= 64; ++entry) {
      // Keys 0 and 35 are in each list, so a lookup made with an unusable code or part of speech
      // would find a weight and spoil the sum.
      templates.deltas[entry] = {{0, {77}}, {35, {99}}};
      for (size_t word = 0; word < items.count; word += 1 + draw(2)) {
        templates.deltas[entry][key_of(entry, word).value_or(0)] = {draw(255) * 100 - 12000,
                                                                    draw(2) == 0};
      }
    }
    // Four bytes in front put the templates at offset 4, which is the offset handed to the scoring
    // below.
    std::string model = "head";
    append_phrase_templates(model, templates);
    model_rig rig(model);
    pbrk_score_features(rig.ctx, rig.stream, total, 4, items);

    for (size_t word = 0; word + 1 < items.count; ++word) {
      // The bias is -300 against a break on both scores, hence +300 for brk and -300 for nobrk. A
      // delta without the flag changes nobrk alone.
      std::pair expected{300, -300};
      for (const auto& [entry, deltas] : templates.deltas) {
        for (const auto& [key, delta] : deltas) {
          if (key != key_of(entry, word)) continue;
          expected.first -= delta.both ? delta.against_break : 0;
          expected.second += delta.against_break;
        }
      }
      ASSERT_EQ(std::pair(items.words()[word].brk, items.words()[word].nobrk), expected) << round;
    }
    EXPECT_EQ(items.words().back().nobrk, 0);
  }
}

// For each word '|' or '.' when it is certain to break or not, or '?' when it has kept its scores.
std::string chosen(uint8_t length, const std::vector<int32_t>& scores,
                   pbrk_mode mode = pbrk_mode::chinese) {
  pbrk_items items;
  // nobrk is 1 at the start as a marker: a word that still has it afterwards was left undecided.
  for (const int32_t brk : scores) items.add({.length = length, .brk = brk, .nobrk = 1});
  pbrk_choose_breaks(items.words(), mode);
  std::string marks;
  for (const pbrk_item& word : items.words()) {
    marks += word.nobrk == 1 ? '?' : word.breaks() ? '|' : '.';
  }
  return marks;
}

TEST(PhraseBreaks, PhrasesEndWhereScoreAndLengthAreBest) {
  EXPECT_EQ(chosen(2, {}), "");
  EXPECT_EQ(chosen(2, {200, 0}), "?|");
  EXPECT_EQ(chosen(2, {0, 0, 0}), "..|");
  EXPECT_EQ(chosen(2, {0, 0, 0}, pbrk_mode{3}), "???");

  // The end of the sentence weighs 256 * 8785 in the first two, and 256 * 1673 in the next two.
  EXPECT_EQ(chosen(2, {0, 0, 157, 0, 0, 0}), "..|..|");
  // One point less in a single score tips the choice: 157 still earns a break after the third
  // word, 156 does not.
  EXPECT_EQ(chosen(2, {0, 0, 156, 0, 0, 0}), ".....|");
  EXPECT_EQ(chosen(2, {0, 0, 92, 0, 0, 0, 0}), "..|...|");
  EXPECT_EQ(chosen(2, {0, 0, 91, 0, 0, 0, 0}), "......|");

  EXPECT_EQ(chosen(1, {pbrk_forced, 0, 0, 0, 256, 0}), "|...||");
  EXPECT_EQ(chosen(2, {0, 0, 200, 100, 0}), "....|");
  // After the break two words of two syllables remain, as in {200, 0} above, and the first of them
  // keeps its scores in the same way.
  EXPECT_EQ(chosen(2, {0, 0, 250, 100, 0}), "..|?|");

  // More than 15 syllables are cut even at unlikely places: 6 + 6 + 14 of 26.
  EXPECT_EQ(chosen(2, std::vector(13, 10)), "..|..|......|");
  // A score of 0 is no place to cut, so these 26 syllables stay together, while a score of 10 was
  // enough above.
  EXPECT_EQ(chosen(2, std::vector(13, 0)), "............|");
  EXPECT_EQ(chosen(1, {0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, pbrk_mode::english),
            ".|.............|");
}

// Its words have the codes 2 to 7, and it wants a break only after the one with the given code.
std::string model_for(int32_t code) {
  // The bias gives brk -3000 and nobrk 3000, a lead of -6000, which becomes probability 0. At the
  // word with the code, -7000 turns this into 4000 and -4000, a lead of 8000 and probability 256.
  // Entry 3 is the code of the word itself.
  return write_phrase_model({gbk("百"_gbk), gbk("万"_gbk), gbk("北京"_gbk), gbk("公司"_gbk),
                             gbk("总经理"_gbk), gbk("北京公司"_gbk)},
                            {.bias = {3000, true}, .deltas = {{3, {{code, {-7000, true}}}}}});
}

TEST(PhrasePredictor, BreaksWhereTheModelWants) {
  // The codes follow the order of the list, 百 being 2 and 北京公司 being 7. After 百 the break is
  // dropped when 二 follows but kept before 人, whereas 万 may end a phrase even before 二. In the
  // last case no word has the code, and only the end of the sentence breaks.
  const struct {
    int32_t code;
    std::string_view words, phrases;
  } cases[] = {{5, "我们 北京 公司 今天 开会 休息"_gbk, "我们北京公司|今天开会休息|"_gbk},
               {4, "我们 北京 公司 今天 开会 休息"_gbk, "我们北京|公司今天开会休息|"_gbk},
               {6, "我们 的 总经理 今天 开会 休息"_gbk, "我们的总经理|今天开会休息|"_gbk},
               {7, "我们 北京公司 今天 开会 休息"_gbk, "我们北京公司|今天开会休息|"_gbk},
               {3, "我们 一共 三 万 二 今天 开会 休息"_gbk, "我们一共三万|二今天开会休息|"_gbk},
               {2, "我们 一共 三 百 二 今天 开会 休息"_gbk, "我们一共三百二今天开会休息|"_gbk},
               {2, "我们 一共 三 百 人 今天 开会 休息"_gbk, "我们一共三百|人今天开会休息|"_gbk},
               {4, "我们 开会"_gbk, "我们开会|"_gbk}};
  for (const auto& c : cases) {
    EXPECT_EQ(predicted_sentence(c.words).run(model_for(c.code)), c.phrases) << &c - cases;
  }
}

TEST(PhrasePredictor, ReadsBytesWrittenByHand) {
  // One word of two characters in a list whose offsets count from 20; its code is 5 + 0 + 2.
  std::string model = "\x18\0\0\0\x14\0\x05\0\x14\0\0\0\x18\0\0\0\x18\0\0\0"s + gbk("北京"_gbk);
  // Header and word fill 24 bytes and the 65 entries of four bytes follow, so the lists begin at
  // 24 + 260 = 284. Any byte added before them moves all the offsets written here.
  for (int entry = 0; entry < 65; ++entry) {
    model += entry == 0 ? "\x1C\x01\0\0"s : entry == 3 ? "\x22\x01\0\0"s : "\x1E\x01\0\0"s;
  }
  model +=
      "\x10\x00"                      // at 284: 4096 against a break
      "\x22\x01\0\0"                  // at 286: no keys
      "\x28\x01\0\0\x07\0\xD0\x00"s;  // at 290: for code 7, 4096 the other way on both scores
  // Elsewhere nobrk leads by 4096. After 北京 the two weights cancel in nobrk, and brk leads by 4096
  // instead.
  EXPECT_EQ(predicted_sentence("我们 北京 公司 今天 开会 休息"_gbk).run(model),
            "我们北京|公司今天开会休息|"_gbk);
}

TEST(PhrasePredictor, PunctuationAndDomainWordsOverrideTheModel) {
  const std::string_view words = "我们 北京 公司 今天 开会 休息"_gbk;
  const auto with = [&](size_t position, uint16_t flags, uint8_t level = cn_level_word) {
    predicted_sentence sentence(words);
    sentence.area().flags[position] = flags;
    sentence.area().syllables[position].level = level;
    // The model wants its break after 公司, which is before syllable 6. A mark or a fixed phrase
    // level at 8 wins over it, and at 6 a fixed word level, a domain part or a missing word
    // boundary forbids it.
    return sentence.run(model_for(5));
  };
  const std::string_view unbroken = "我们北京公司今天开会休息|"_gbk;
  EXPECT_EQ(with(8, cn_flag_phrase_mark), "我们北京公司今天|开会休息|"_gbk);
  EXPECT_EQ(with(8, cn_flag_level_fixed, cn_level_phrase), "我们北京公司今天|开会休息|"_gbk);
  EXPECT_EQ(with(6, cn_flag_level_fixed), unbroken);
  EXPECT_EQ(with(6, cn_flag_domain_part), unbroken);
  EXPECT_EQ(with(6, 0, cn_level_none), unbroken);
}

TEST(PhrasePredictor, ScoresTheLaterPartsOfADomainWordButNeverBreaksBeforeThem) {
  const auto with_break_after = [](int32_t code) {
    predicted_sentence sentence("我们 北京 公司 今天 开会 休息"_gbk);
    cn_word_area& area = sentence.area();
    // Syllables 2 to 5 become one word of four, while the saved codes still hold its parts 北京 and
    // 公司. Code 4 therefore asks for a break inside the word, which is refused, and code 5 for one
    // at its end.
    cn_write_word(area.word_lengths, 2, 4, 4);
    cn_write_word(area.saved_word_codes, 2, 2, 2);
    cn_write_word(area.saved_word_codes, 4, 2, 2);
    area.syllables[2].starts_domain_word = true;
    area.flags[4] = cn_flag_domain_part;
    return sentence.run(model_for(code));
  };
  EXPECT_EQ(with_break_after(5), "我们北京公司|今天开会休息|"_gbk);
  EXPECT_EQ(with_break_after(4), "我们北京公司今天开会休息|"_gbk);
}

TEST(PhrasePredictor, SurvivesDamageAndIsNotRunByTheStage) {
  const std::string_view words = "我们 北京 公司 今天 开会 休息"_gbk;
  for_each_damaged(model_for(5), [&](model_rig& rig) {
    // A run that reports no failure must still close the sentence with a phrase boundary.
    EXPECT_TRUE(predicted_sentence(words).run(rig).ends_with('|') || !rig.ctx.ok());
  });
  EXPECT_EQ(predicted_sentence(words).run(model_for(5).substr(0, 400)), "failed");
  // The arena is too small for the predictor here. The rig still checks at its end that all of the
  // room came back.
  model_rig cramped(model_for(5), 1000);
  predicted_sentence(words).run(cramped);
  EXPECT_TRUE(cramped.ctx.out_of_room);

  chinese_pack pack;
  pack.raw = {{chinese_phrase_model_id, model_for(5)}, {chinese_phrase_companion_id, "unread"}};
  direct_stage direct(pack);
  EXPECT_NE(direct.lexicon().phrase_model, nullptr);
  direct.feed(piece_kind::chinese, "你好北京公司你好银行经理"_gbk).flush();
  // The model is loaded and would break after 公司, yet the stage gives plain words.
  EXPECT_EQ(direct.transcript(false), "你好|北京|公司|你好|银行|经理"_gbk);
}

}  // namespace
}  // namespace tts
