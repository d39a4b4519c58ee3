// The tagger as the caller sees it, and on word areas made by hand.
#include "tts/chinese/prosody/tagger.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gbk_literal.h"
#include "little_endian.h"
#include "pack_writer/chinese/tagger_model.h"
#include "pack_writer/rule_set.h"
#include "tests/tts/chinese/chinese_engine.h"
#include "tests/tts/chinese/prosody/model_rig.h"
#include "tts/chinese/tables/parts_of_speech.h"

namespace tts {
namespace {

using namespace std::string_literals;
using pack_writer::class_weights;
using pack_writer::tagger_model;

// The weights stand in the order of the four classes: inside a prosodic word, its last syllable,
// its first, and one alone. The second and the fourth put a boundary after the syllable.
constexpr class_weights inside{50, 0, 0, 0};
constexpr class_weights last{0, 100, 0, 0};
constexpr class_weights first{0, 0, 100, 0};
constexpr class_weights single{0, 0, 0, 100};

// The directory entries whose window begins at the scored record.
enum : size_t { own_code = 3, own_tag = 17, own_label = 31 };

// Index 0 belongs to no usable name. A key that contains it matches no row, as the comparison with
// every row below relies on.
static_assert(ctag_tag_index("S") == 2 && ctag_tag_index("X") == 4 && ctag_tag_index("E") == 7);
static_assert(ctag_label_index("B") == 2 && ctag_label_index("Sk") == 53 &&
              ctag_label_index("NULL") == 1 && ctag_label_index("Br") == 0);

// A boundary after each of the characters, and nowhere else.
tagger_model breaking_after(std::string_view characters) {
  // Codes of characters begin at 2, in the order of the list. A listed character gets 100 for
  // last, which beats the 50 that the bias gives to inside.
  tagger_model model{.characters = gbk(characters), .bias = inside};
  for (uint16_t code = 2; code < 2 + characters.size() / 2; ++code) {
    model.templates[own_code][{code}] = last;
  }
  return model;
}

chinese_pack pack_with(const tagger_model& model) {
  chinese_pack pack;
  pack.raw = {{mode_rule_set_ids[1], pack_writer::default_chinese_rules()},
              {mode_tagger_model_ids[1], write_tagger_model(model)}};
  return pack;
}

TEST(Tagger, MovesTheWordMarksInTheModeForPlaces) {
  // With no weights at all the first class wins, and the sentence is one word. X marks the last
  // character of a longer word, so 我 and 是 get no boundary from it. Where single is the bias, 200
  // for first at the label Bs joins only 北 to 京.
  const std::string_view text = "我是北京银行经理"_gbk;
  const struct {
    tagger_model model;
    std::string_view words;
  } cases[] = {
      {{}, "我是北京银行经理"_gbk},
      {breaking_after("是银"_gbk), "我是|北京银|行经理"_gbk},
      {{.templates = {{own_tag, {{{ctag_tag_index("X")}, last}}}}}, "我是北京|银行|经理"_gbk},
      {{.bias = single, .templates = {{own_label, {{{ctag_label_index("Bs")}, {0, 0, 200, 0}}}}}},
       "我|是|北京|银|行|经|理"_gbk},
      // Before a word of place.
      {{.templates = {{own_label + 1, {{{ctag_label_index("Bs"), ctag_label_index("Xs")}, last}}}}},
       "我是|北京银行经理"_gbk}};
  for (const auto& c : cases) {
    chinese_engine engine(pack_with(c.model));
    // In the mode the engine starts with, the words stay as they are whatever the model says. This
    // is checked before the switch, on the same engine.
    EXPECT_EQ(engine.words(text), "我|是|北京|银行|经理"_gbk);
    ASSERT_EQ(engine.set(tts_param_user_mode, cn_mode_places), TTS_OK);
    EXPECT_EQ(engine.words(text), c.words) << "case " << &c - cases;
  }
}

TEST(Tagger, ModelsAreChosenByMode) {
  chinese_pack pack = pack_with({});
  pack.raw.emplace_back(mode_tagger_model_ids[2], "two");
  direct_stage direct(pack);
  // The second model is the three bytes "two", so its size is enough to tell it from the first.
  const auto is_second = [&] { return direct.lexicon().tagger_model->size() == 3; };
  const auto select = [&](uint8_t mode) {
    ctag_select_model(direct.context(), direct.lexicon(), *direct.handle()->packs, mode);
    return is_second();
  };
  EXPECT_FALSE(is_second());
  // Modes 0 and 5 leave the model chosen last in place, so the second stays through all three
  // calls. The order matters, since mode 2 has to come first.
  EXPECT_TRUE(select(2) && select(0) && select(5));
  EXPECT_FALSE(select(1));
  for (const uint8_t mode : {2, 5}) {
    direct.module().mode = mode;
    direct.rebuild();
    // After a rebuild in mode 5 the first model is back, so the choice made for mode 2 does not
    // outlive the rebuild.
    EXPECT_EQ(is_second(), mode == 2);
  }
  direct.module().mode = 6;
  EXPECT_EQ(direct.rebuild().lexicon().tagger_model, nullptr);
}

// Builds a word area by appending words, then runs the tagger over it. The calls can be chained,
// and each word starts where the syllable and byte counts of the previous one ended.
class tagged_sentence {
 public:
  tagged_sentence() { cnm_clear_sentence(sentence_); }
  cn_word_area& area() { return sentence_.area; }

  tagged_sentence& chinese(std::string_view word, char tag = 'n') {
    word.copy(area().text + area().pending_bytes, word.size());
    // Written before add(), which moves syllable_count past the word; afterwards the index would
    // be that of the next word.
    area().syllables[area().syllable_count].pos = cnlex_pos_number(tag);
    return add(word.size() / 2, cn_kind_chinese);
  }

  tagged_sentence& latin(size_t syllables, uint32_t reference) {
    area().entry_references[area().syllable_count] = reference;
    return add(syllables, cn_kind_latin);
  }

  // The level after each syllable, as a digit.
  std::string run(model_rig& rig) {
    cn_lexicon lexicon{};
    lexicon.tagger_model = &rig.stream;
    // One segment covers all the syllables, so it can be set only when the last word has been
    // added.
    area().segments[0] = {cn_mode_places, 0, area().syllable_count};
    ctag_run(rig.ctx, lexicon, area(), 0);
    std::string levels;
    // The level of a boundary is kept at the syllable after it. The loop therefore starts at 1 and
    // reads one place past the last syllable.
    for (size_t i = 1; i <= area().syllable_count; ++i) {
      levels += std::to_string(area().syllables[i].level);
    }
    return levels;
  }

  std::string run(const std::string& model) {
    model_rig rig(model);
    const std::string levels = run(rig);
    return rig.ctx.ok() ? levels : "failed";
  }

  std::string run(const tagger_model& model) { return run(write_tagger_model(model)); }

 private:
  tagged_sentence& add(size_t length, uint8_t kind) {
    cn_word_area& own = area();
    cn_write_word(own.word_lengths, own.syllable_count, length, static_cast<int>(length));
    for (size_t i = 0; i < length; ++i, own.pending_bytes += 2) {
      own.syllables[own.syllable_count].text_offset = own.pending_bytes;
      own.syllables[own.syllable_count++].kind = kind;
    }
    return *this;
  }

  cn_sentence sentence_;
};

TEST(Tagger, TakesALatinWordWhole) {
  // References take the codes after the characters: 7 is 4 and 0x90000000 is 5. An unlisted one
  // such as 8 is looked up as 1.
  tagger_model model{.characters = gbk("我你"_gbk), .latin_references = {7, 0x90000000}};
  model.templates[own_code] = {{{5}, single}, {{1}, first}};
  const auto around = [&](uint32_t reference) {
    return tagged_sentence().chinese("我"_gbk).latin(3, reference).chinese("你"_gbk).run(model);
  };
  EXPECT_EQ(around(0x90000000), "00022");
  EXPECT_EQ(around(8), "00002");
  // With no row for code 4 the word falls into the class inside, so a boundary is put before it.
  // Its own syllables are not parted in any of the cases.
  EXPECT_EQ(around(7), "20002") << "it would be inside a prosodic word";
  EXPECT_EQ(tagged_sentence().chinese("我"_gbk).latin(2, 7).run(model), "002");
}

TEST(Tagger, KeepsHigherAndFlaggedLevelsAndRewritesTheWordCodes) {
  tagged_sentence sentence;
  sentence.chinese("一二三四五六七"_gbk);
  cn_word_area& area = sentence.area();
  // Both have the phrase level, but a boundary is wanted only at 2. There the higher level stays,
  // and at 3 it falls to 0. The fixed level 3 at 5 is left alone.
  area.syllables[2].level = area.syllables[3].level = cn_level_phrase;
  area.flags[4] = cn_flag_quoted;
  area.flags[5] = cn_flag_level_fixed;
  area.syllables[5].level = 3;
  EXPECT_EQ(sentence.run(breaking_after("二六"_gbk)), "0400302");
  // The first syllable of a word holds its length and the later ones their distance back to it,
  // negated: 一二 is 2, -1 and 三四五 is 3, -1, -2.
  EXPECT_EQ(std::vector(area.word_codes, area.word_codes + 7),
            (std::vector<int8_t>{2, -1, 3, -1, -2, 2, -1}));
}

TEST(Tagger, ScalesScoresThatAreFarApart) {
  // The lists of the bias and of all 42 templates each give class 1 the most that they can.
  std::string model = "\0\0\0\0\0\0\0\0\x0C\0\0\0\x20\0\0\0"s + std::string(16, '\0');
  // The directory starts at 32 and its 49 entries end at 228. Entry 0, the bias, points to the
  // list at 238, the others to the row at 228. One list adds 255 * 32767 = 8355585 to class 1.
  for (int entry = 0; entry < 49; ++entry) model += entry == 0 ? "\xEE\0\0\0"s : "\xE4\0\0\0"s;
  model += "\xEE\0\0\0\0\0\0\x02\0\0\xFF"s;  // at 228: one row without a key
  for (int i = 0; i < 255; ++i) model += "\x01\xFF\x7F";
  const auto run = [&] { return tagged_sentence().chinese("一二三"_gbk).run(model); };
  EXPECT_EQ(run(), "222");

  // The class bytes stand at 239 and then every three bytes. Weights for a class beyond the four
  // are ignored, so all scores are equal and the first class wins.
  for (size_t at = 239; at < model.size(); at += 3) model[at] = 5;
  EXPECT_EQ(run(), "002") << "there is no class 5";
  model[239] = 1;
  // The entry now points to byte 236, where the count is 0. One weight of 32767 from each template
  // is still enough for class 1.
  model[32] = '\xEC';  // An empty list for the bias.
  EXPECT_EQ(run(), "222");
  model[235] = 0;
  EXPECT_EQ(run(), "002") << "rows of no size";
  // Put back first, so that the window is the only thing wrong in the next run.
  model[235] = 2;
  model[232] = 9;
  EXPECT_EQ(run(), "002") << "a window past the records";
}

// Weights are multiples of 1000 and few, so the highest score is also the lowest cost.
TEST(Tagger, AgreesWithTryingEveryRow) {
  const std::string_view characters = "一二三四"_gbk;
  // The first record of each of the 14 windows, counted from the scored one. With widths of up to
  // two they reach from two records before to three after, hence two fillers in front and three
  // behind.
  const int starts[] = {-2, -1, 0, 1, 2, -2, -1, 0, 1, -2, -1, 0, 1, 0};
  std::mt19937 random(148);
  for (int round = 0; round < 200; ++round) {
    tagged_sentence sentence;
    std::vector<std::array<uint16_t, 3>> records(2, {1, 1, 1});
    for (size_t words = 1 + random() % 4; words > 0; --words) {
      std::string word;
      const size_t length = 1 + random() % 4;
      for (size_t i = 0; i < length; ++i) {
        const auto which = static_cast<uint16_t>(random() % 4);
        word += characters.substr(2 * which, 2);
        const size_t place = length == 1 ? 0 : i == 0 ? 1 : i + 1 < length ? 2 : 3;
        constexpr uint16_t tags[] = {2, 5, 6, 4}, noun_labels[] = {26, 42, 50, 51};
        // 四 is left out of the model and has code 0, so rows whose key contains it must not count.
        records.push_back(
            {static_cast<uint16_t>(which < 3 ? which + 2 : 0), tags[place], noun_labels[place]});
      }
      sentence.chinese(word);
    }
    const size_t count = records.size() - 2;
    records.insert(records.end(), 3, {1, 1, 1});

    tagger_model model{.characters = gbk(characters.substr(0, 6))};
    std::vector<std::array<int, 4>> scores(count);
    for (size_t entry = 1 + random() % 8; entry <= 42; entry += 1 + random() % 8) {
      const size_t width = 1 + random() % 2;
      const auto key_of = [&](size_t item) {
        std::vector<uint16_t> key;
        for (size_t i = 0; i < width; ++i) {
          // Entries run through the 14 windows for codes, then for tags, then for labels. Entry 31
          // has 30 % 14 = 2 and 30 / 14 = 2: the label of the record itself.
          key.push_back(records[item + 2 + starts[(entry - 1) % 14] + i][(entry - 1) / 14]);
        }
        return key;
      };
      for (int row = 0; row < 4; ++row) {
        // Rows may draw the same key. They then change the weights of one row, as the map holds a
        // key once.
        class_weights& weights = model.templates[entry][key_of(random() % count)];
        weights[random() % 4] = row % 2 == 0 ? 1000 : -1000;
      }
      for (size_t item = 0; item < count; ++item) {
        for (const auto& [key, weights] : model.templates[entry]) {
          if (key != key_of(item) || std::ranges::count(key, 0) != 0) continue;
          for (size_t i = 0; i < 4; ++i) scores[item][i] += weights[i];
        }
      }
    }
    std::string expected;
    // On equal scores max_element takes the first, so the lower class wins. The last syllable ends
    // a word whatever its class.
    for (const auto& own : scores) expected += "0202"[std::ranges::max_element(own) - own.begin()];
    expected.back() = '2';
    ASSERT_EQ(sentence.run(model), expected) << round;
  }
}

TEST(Tagger, LooksUpAFeatureById) {
  model_rig rig("\xFF\xFF\xFF\xFF\x09\0\0\0\0\0\x01\x02\xFB\xFF"s);
  ctag_scores scores{};
  for (const int32_t key : {-1, 8, 9}) {
    // Key 8 is not in the list, and -1 adds nothing although its bytes are there. Only 9 counts,
    // with -5 for class 2.
    ctag_lookup_feature_by_id(rig.ctx, rig.stream, {0, 8, 4}, key, scores);
  }
  EXPECT_EQ(scores, (ctag_scores{0, 0, -5, 0}));
}

TEST(Tagger, SurvivesDamage) {
  tagger_model model = breaking_after("二四"_gbk);
  model.latin_references = {3, 7};
  model.templates[own_tag] = {{{5, 4}, first}, {{7, 2}, single}};
  const std::string bytes = write_tagger_model(model);
  for_each_damaged(bytes, [](model_rig& rig) {
    const std::string levels =
        tagged_sentence().chinese("一二"_gbk).latin(2, 7).chinese("四"_gbk).run(rig);
    EXPECT_TRUE(levels.ends_with('2') || !rig.ctx.ok());
  });
  // A model that ends too early must be reported as a failure, not read as one with few weights.
  EXPECT_EQ(tagged_sentence().chinese("一二"_gbk).run(bytes.substr(0, 300)), "failed");
}

}  // namespace
}  // namespace tts
