// Words, tags and readings as the result callback sees them.
#include <gtest/gtest.h>

#include <random>

#include "gbk_literal.h"
#include "tests/tts/chinese/chinese_engine.h"

namespace tts {
namespace {

using pack_writer::polyphone_test;

struct text_case {
  std::string_view text, expected;
};

// 甲 and 乙 cost nothing themselves, so what decides is the price of having a second word in the
// cut. That price loses to one word of 174 and beats one of 175.
TEST(Segmentation, AWordBeatsItsCharactersUpToCost174) {
  for (const uint8_t cost : {174, 175}) {
    chinese_pack pack;
    pack.add(
        {{gbk("甲"_gbk), {"jia3"}, 0}, {gbk("乙"_gbk), {"yi3"}, 0}, {gbk("甲乙"_gbk), {}, cost}});
    EXPECT_EQ(chinese_engine(pack).words("甲乙"_gbk), cost == 174 ? "甲乙"_gbk : "甲|乙"_gbk);
  }
}

TEST(Segmentation, TheCheapestCutOfTheWholeRunWins) {
  chinese_pack pack;
  pack.add({{gbk("北京市"_gbk), {}, 100},
            {gbk("市长"_gbk), {"shi4", "zhang3"}, 20},
            {gbk("百五"_gbk), {}, 0}});
  chinese_engine engine(pack);
  EXPECT_EQ(engine.words("北京市"_gbk), "北京市"_gbk);
  // Both cuts have two words, but 北京市|长 costs 100 + 100 and 北京|市长 only 60 + 20. Taking the longest
  // word from the left would give the wrong one.
  EXPECT_EQ(engine.words("北京市长"_gbk), "北京|市长"_gbk);
  EXPECT_EQ(engine.pinyin("北京市长"_gbk), "bei3 jing1 shi4 zhang3");
  EXPECT_EQ(engine.tags("北京市长"_gbk), "s-n-");
  EXPECT_EQ(engine.words("三百五"_gbk), "三|百五"_gbk);
  // By cost alone 三|百五|十 at 200 would beat four characters at 400, so this expects that 百五 is not
  // taken in front of 十, although it costs nothing and was taken above.
  EXPECT_EQ(engine.words("三百五十"_gbk), "三|百|五|十"_gbk);
}

TEST(Segmentation, UnusualCharactersKeepTheirPlace) {
  chinese_pack pack;
  pack.add({{gbk("哟"_gbk), {"yo1"}, 1}, {"\xB3\xFF", {"mao3"}, 50}});
  chinese_engine engine(pack);
  // Unknown, and first, inside and last.
  EXPECT_EQ(engine.words("鑫你鑫鑫"_gbk), "鑫|你|鑫|鑫"_gbk);
  // An unknown character has an empty reading but keeps its separator: one space before ni3 for
  // the first 鑫, and two after it for the last two.
  EXPECT_EQ(engine.pinyin("鑫你鑫鑫"_gbk), " ni3  ");
  EXPECT_EQ(engine.tags("鑫你"_gbk), "nr");
  // The entry says yo1, and the syllable comes back in another spelling.
  EXPECT_EQ(engine.pinyin("哟"_gbk), "you1");

  direct_stage direct(pack);
  // The syllable code 0x0DB3, and the private code of 冇.
  direct.feed(piece_kind::chinese, "\x9C\x33").feed(piece_kind::chinese, "是"_gbk);
  EXPECT_EQ(direct.feed(piece_kind::chinese, "\xB3\xFF").flush().transcript(),
            "□ni3|是shi4|冇mao3"_gbk);
}

TEST(Segmentation, EveryCharacterOfRandomTextComesBackOnceAndInOrder) {
  chinese_pack pack;
  pack.domain[0] = {{gbk("北京银行公司"_gbk), 's'}};
  pack.prosodic_words = true;
  chinese_engine engine(pack);
  const std::string_view others[] = {"，"_gbk, "、"_gbk,       "《"_gbk, " ",
                                     "Tom",    "WWWWWWWWWWWW", "鑫"_gbk};
  // The fixed seed and the plain remainders give the same texts on each run, so the round number
  // in a failure is enough to repeat it.
  std::mt19937 random(6);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    std::string expected;
    for (size_t left = 1 + random() % 300; left > 0; --left) {
      const bool other = round % 2 == 1 && random() % 5 == 0;
      const std::string part(other ? others[random() % std::size(others)]
                                   : pack.lexicon[random() % pack.lexicon.size()].text);
      text += part;
      // Punctuation, Latin text and the unknown 鑫 are not expected back. They are there to break
      // up the runs in odd rounds, while even rounds are one unbroken run of lexicon entries.
      if (!other) expected += part;
    }
    ASSERT_EQ(engine.run(text), TTS_OK);
    ASSERT_EQ(engine.characters(), expected) << round;
  }
}

// A third tone before another becomes a second, unless a pause stands between. 一 takes the second
// tone before a fourth and the fourth before the others, but keeps its own in ordinals, after 十 or
// 零, before a decimal point, and inside a word such as 统一.
TEST(Tones, ChangeWithTheirNeighbours) {
  chinese_pack pack;
  pack.add({{gbk("展览"_gbk), {"zhan3", "lan3"}, 60},
            {gbk("展览馆"_gbk), {"zhan3", "lan3", "guan3"}, 60},
            {gbk("洗脸水"_gbk), {"xi3", "lian3", "shui3"}, 60},
            {.text = gbk("纸老虎"_gbk), .readings = {"zhi3", "lao3", "hu3"}, .divides_after = 1},
            {gbk("岂有此理"_gbk), {"qi3", "you3", "ci3", "li3"}, 60},
            {gbk("统一"_gbk), {"tong3", "yi1"}, 60},
            {gbk("第一次"_gbk), {"di4", "yi1", "ci4"}, 0},
            {gbk("了"_gbk), {"le5"}, 60},
            {gbk("啥"_gbk), {"sha7"}, 60}});
  const text_case cases[] = {{"你好"_gbk, "ni2 hao3"},
                             {"我好"_gbk, "wo2 hao3"},
                             {"我、好"_gbk, "wo3 hao3"},
                             {"展览馆"_gbk, "zhan3 lan2 guan3"},
                             {"洗脸水"_gbk, "xi2 lian2 shui3"},
                             {"纸老虎"_gbk, "zhi3 lao2 hu3"},
                             {"岂有此理"_gbk, "qi2 you3 ci2 li3"},
                             {"不是"_gbk, "bu2 shi4"},
                             {"不好"_gbk, "bu4 hao3"},
                             {"一个"_gbk, "yi2 ge4"},
                             {"一百"_gbk, "yi4 bai3"},
                             {"一万"_gbk, "yi2 wan4"},
                             {"一张"_gbk, "yi4 zhang1"},
                             {"第一"_gbk, "di4 yi1"},
                             {"第一次"_gbk, "di4 yi1 ci4"},
                             {"统一是"_gbk, "tong3 yi1 shi4"},
                             {"一月"_gbk, "yi1 yue4"},
                             {"一日"_gbk, "yi2 ri4"},
                             {"是一日"_gbk, "shi4 yi1 ri4"},
                             {"一了"_gbk, "yi1 le5"},
                             {"一二"_gbk, "yi1 er4"},
                             {"十一个"_gbk, "shi2 yi1 ge4"},
                             {"万一千"_gbk, "wan4 yi4 qian1"},
                             {"零一个"_gbk, "ling2 yi1 ge4"},
                             {"一点"_gbk, "yi4 dian3"},
                             {"一点三"_gbk, "yi1 dian3 san1"},
                             {"好吗"_gbk, "hao3 ma5"},
                             {"吗"_gbk, "ma3"},
                             {"啥"_gbk, "sha2"},
                             {"是啥"_gbk, "shi4 sha7"}};
  chinese_engine engine(pack);
  // One engine serves all the cases, so a tone change that leaked from one run into the next would
  // show here.
  for (const auto& c : cases) EXPECT_EQ(engine.pinyin(c.text), c.expected);
}

TEST(WordGrammar, MergesASurnameAndAGivenName) {
  chinese_engine engine{chinese_pack()};
  // 单 is dan1 in the lexicon. It turns into shan4 when it is merged as a surname, and stays dan1
  // before 是, where no rule applies. A merged name has the tag '}' on each character, where an
  // ordinary word has '-' after its first.
  EXPECT_EQ(engine.readings("单田芳"_gbk), "单shan4田tian2芳fang1"_gbk);
  EXPECT_EQ(engine.tags("单田芳"_gbk), "}}}");
  EXPECT_EQ(engine.readings("单是"_gbk), "单dan1|是shi4"_gbk);
  const text_case cases[] = {{"张伟经理"_gbk, "张伟|经理"_gbk},
                             {"北京欧阳小明"_gbk, "北京|欧阳小明"_gbk},
                             {"张三李四"_gbk, "张三|李四"_gbk},
                             {"王经理"_gbk, "王|经理"_gbk}};
  for (const auto& c : cases) EXPECT_EQ(engine.words(c.text), c.expected);
}

// The rule is a surname, worth 40, and one more word. It holds just below the expected score.
TEST(WordGrammar, ScoresEachClassAsDocumented) {
  // Subtracting the 40 of the surname gives the worth of the second word: 伟 adds 20 as 'm', 个
  // takes away 17 as 'm', and 经理 adds nothing as 'q' but takes away 27 as 'o'. A score of 0 marks
  // a rule that must not match at all, such as "xqq" with one word after the surname.
  const struct {
    std::string_view classes, text;
    int score;
  } cases[] = {{"xm", "张伟"_gbk, 60},   {"xd", "张甲"_gbk, 88},    {"xd", "张乙"_gbk, 81},
               {"xm", "张乙"_gbk, 61},   {"xn", "张乙"_gbk, 71},    {"xm", "张个"_gbk, 23},
               {"xo", "张娜娜"_gbk, 40}, {"xo", "张经理"_gbk, 13},  {"xq", "张经理"_gbk, 40},
               {"xs", "张个"_gbk, 48},   {"xqn", "张个个"_gbk, 42}, {"xqk", "张个"_gbk, 86},
               {"xm", "张丙"_gbk, 0},    {"xm", "张经理"_gbk, 0},   {"xm", "张鑫"_gbk, 0},
               {"xqq", "张个"_gbk, 0},   {"xz", "张个"_gbk, 0}};
  chinese_pack pack;
  pack.add({{gbk("甲"_gbk), {"jia3"}, 231},
            {gbk("乙"_gbk), {"yi3"}, 230, {{'n'}, {'v'}}},
            {gbk("丙"_gbk), {"bing3"}, 255, {}, {{'m', 0}}},
            {gbk("娜娜"_gbk), {"na4", "na4"}, 0}});
  for (const auto& c : cases) {
    // A rule holds only above its threshold, so 张伟 with 60 merges at 59 and not at 60. For a score
    // of 0 both rounds use the threshold 0, and neither may merge.
    for (const int threshold : {std::max(c.score - 1, 0), c.score}) {
      pack.grammar = {{std::string(c.classes), static_cast<uint16_t>(threshold)}};
      EXPECT_EQ(chinese_engine(pack).words(c.text) == c.text, threshold < c.score)
          << c.classes << c.score;
    }
  }
}

TEST(WordGrammar, FavoursTheEndOfTheRunAndMergesOnlyItsOwnWords) {
  chinese_pack pack;
  // The last two numbers of a rule are the first word to merge and how many. So "rxq" needs 是 in
  // front, but leaves it out of the merged word.
  pack.grammar = {{"xm", 30}, {"xmq", 59}, {"rxq", 0, 's', 2, 2}};
  chinese_engine engine(pack);
  EXPECT_EQ(engine.words("张伟个"_gbk), "张伟个"_gbk);  // 1 + 35 against 30
  // Neither rule reaches the end of the run now, so the margins alone count: "xm" has 60 - 30 = 30
  // and "xmq" 60 - 59 = 1, and the shorter rule wins.
  EXPECT_EQ(engine.words("张伟个个"_gbk), "张伟|个|个"_gbk);
  // The merged word takes the rule's tag 's' on both characters, and 单 keeps its ordinary reading
  // because this is not a person's name.
  EXPECT_EQ(engine.readings("是单个"_gbk), "是shi4|单dan1个ge4"_gbk);
  EXPECT_EQ(engine.tags("是单个"_gbk), "vss");
}

// 张伟 scores 60 by the rules below, and 20 more where a person begins the text: only as the first
// words of the text or after 的, not when the rule's first word stands before the name, and only
// when the name ends the text or the rule names the word after it. A word that is a whole name
// begins with its surname there, and not after another word.
TEST(WordGrammar, APersonThatBeginsTheTextIsLikelier) {
  // With the extra 20 the score is 80, which passes a threshold of 79 but not one of 80. The 35
  // for reaching the end of the run does not help a rule over its threshold: 张伟 ends the text in
  // the first case and still fails at 79 in the plain run.
  const struct {
    std::vector<pack_writer::merge_rule> grammar;
    std::string_view text, plain, person_first;
  } cases[] = {{{{"xm", 79}}, "张伟"_gbk, "张|伟"_gbk, "张伟"_gbk},
               {{{"xm", 80}}, "张伟"_gbk, "张|伟"_gbk, "张|伟"_gbk},
               {{{"xm", 59}}, "张伟"_gbk, "张伟"_gbk, "张伟"_gbk},
               {{{"xm", 79}}, "个张伟"_gbk, "个|张|伟"_gbk, "个|张|伟"_gbk},
               {{{"xm", 79}}, "张伟个"_gbk, "张|伟|个"_gbk, "张|伟|个"_gbk},
               {{{"xmq", 79, '}', 1, 2}}, "张伟个个"_gbk, "张|伟|个|个"_gbk, "张伟|个|个"_gbk},
               {{{"qxm", 79, '}', 2, 2}}, "个张伟"_gbk, "个|张|伟"_gbk, "个|张|伟"_gbk},
               {{{"xm", 79}}, "个的张伟"_gbk, "个|的|张|伟"_gbk, "个|的|张伟"_gbk},
               {{{"xm", 79}}, "个的张伟个"_gbk, "个|的|张|伟|个"_gbk, "个|的|张|伟|个"_gbk}};
  for (const auto& c : cases) {
    chinese_pack pack;
    pack.add({{gbk("的"_gbk), {"de5"}, 100}});
    pack.grammar = c.grammar;
    chinese_engine engine(pack);
    // The plain run has to come first, because the parameter stays set on the engine. Each case
    // builds a new engine and so starts without it.
    EXPECT_EQ(engine.words(c.text), c.plain) << c.grammar[0].threshold;
    EXPECT_EQ(engine.set(tts_param_person_text, 1), TTS_OK);
    EXPECT_EQ(engine.words(c.text), c.person_first) << c.grammar[0].threshold;
  }

  chinese_pack pack;
  pack.add({{gbk("查"_gbk), {"cha2", "zha1"}, 120},
            {gbk("查明"_gbk), {"cha2", "ming2"}, 0, {}, {{'w', 254}}},
            {gbk("的"_gbk), {"de5"}, 100}});
  // A rule of one word merges nothing, so its effect shows only in the reading: 查 is cha2 as a
  // verb and zha1 as a surname. The change is expected at the start of the text and after 的, but
  // not after 个.
  pack.grammar = {{"w", 60}};
  chinese_engine engine(pack);
  EXPECT_EQ(engine.readings("查明"_gbk), "查cha2明ming2"_gbk);
  engine.set(tts_param_person_text, 1);
  EXPECT_EQ(engine.readings("查明"_gbk), "查zha1明ming2"_gbk);
  EXPECT_EQ(engine.readings("个查明"_gbk), "个ge4|查cha2明ming2"_gbk);
  EXPECT_EQ(engine.readings("个的查明"_gbk), "个ge4|的de5|查zha1明ming2"_gbk);
}

TEST(WordGrammar, LongNamesAreReportedInParts) {
  // The parts have two or three characters: five split as 3 + 2, six as 3 + 3 and seven as 2 + 2 +
  // 3. 斯 and 卡 move the cut so that they begin a part. A cut may fall inside a word, as in 一二三|四个.
  const text_case cases[] = {
      {"张个个个个"_gbk, "张个个|个个"_gbk},          {"张个斯个个"_gbk, "张个|斯个个"_gbk},
      {"张个个个个个"_gbk, "张个个|个个个"_gbk},      {"张个卡个个个"_gbk, "张个|卡个|个个"_gbk},
      {"张个个个斯个个"_gbk, "张个|个个|斯个个"_gbk}, {"张经理公司个"_gbk, "张经理|公司个"_gbk},
      {"欧阳一二三四个"_gbk, "欧阳|一二三|四个"_gbk}};
  chinese_pack pack;
  pack.add({{gbk("一二三四"_gbk), {}, 0}});
  // The usual name rules would otherwise compete with the long ones.
  pack.grammar.clear();
  // This makes the rules "xqk" to "xqqqqqqk", a surname and one to six more words. The longest
  // text above, with six characters after 张, needs the last of them.
  for (std::string classes = "xqk"; classes.size() <= 8; classes.insert(1, "q")) {
    pack.grammar.push_back({classes});
  }
  chinese_engine engine(pack);
  for (const auto& c : cases) EXPECT_EQ(engine.words(c.text), c.expected);
}

// Rules of fifteen words in every order of 'q' and 'r', which take any word, all end in a class
// that takes none. Their tree fills most of what the format can address, and every walk from the
// first word of a seventeen-character run goes through all of it.
TEST(WordGrammar, AGrammarAsLargeAsItsFormatAllowsIsWalkedToTheEnd) {
  chinese_pack pack;
  for (unsigned order = 0; order < 2048; ++order) {
    std::string classes;
    // Eleven free places give 2048 orders, and "qqqz" fills each rule up to fifteen. A tree that
    // shares beginnings then has 4094 nodes for the free places and 4 * 2048 = 8192 for the rest.
    for (unsigned bit = 0; bit < 11; ++bit) classes += (order >> bit & 1) != 0 ? 'r' : 'q';
    pack.grammar.push_back({classes + "qqqz"});
  }
  const std::string_view text = "张伟我是不个吗我是不个吗我是不个吗"_gbk;
  // The two rules of the base grammar are still there, so 张伟 must merge although every one of the
  // long rules fails at its last word.
  EXPECT_EQ(chinese_engine(pack).words(text),
            "张伟|我|是|不|个|吗|我|是|不|个|吗|我|是|不|个|吗"_gbk);
}

TEST(ProsodicWords, TheModelDividesWordsByTheirStructure) {
  chinese_pack pack;
  pack.add({{.text = gbk("二三四五"_gbk), .divides_after = 3}, {gbk("六七八九"_gbk)}});
  pack.prosodic_words = true;
  // 二三四五 is cut after its third character as its entry says, and 六七八九 stays whole for want of a
  // division. The name 欧阳小明 is divided again between surname and given name.
  EXPECT_EQ(chinese_engine(pack).words("二三四五六七八九欧阳小明"_gbk),
            "二三四|五|六七八九|欧阳|小明"_gbk);
  pack.add({{gbk("小明"_gbk), {}, 0, {}, {{'m', 198}}}});
  EXPECT_EQ(chinese_engine(pack).words("王小明"_gbk), "王|小明"_gbk);
  pack.prosodic_words = false;
  // With the model off the same name stays in one piece, which shows that the grammar did merge it
  // and that the model made the cut above.
  EXPECT_EQ(chinese_engine(pack).words("王小明二三四五"_gbk), "王小明|二三四五"_gbk);
}

TEST(PartsOfSpeech, TheCheapestSequenceWins) {
  chinese_pack pack;
  pack.add({{gbk("会"_gbk), {"hui4"}, 50, {{'n', 0}, {'v', 10}, {'d', 200}}},
            {gbk("地"_gbk), {"de5"}, 50, {{'n', 0}, {'u', 36}}},
            {gbk("得"_gbk), {"de5"}, 50, {{'v', 0}, {'u', 36}}}});
  EXPECT_EQ(chinese_engine(pack).tags("我会"_gbk), "rn");
  // The bonus of 10000 outweighs a cost of 36 * 267.
  EXPECT_EQ(chinese_engine(pack).tags("不地是"_gbk), "duv");
  // The bonus depends on the word before: 得 becomes 'u' after 是, while after 我 in the next line it
  // stays 'v'.
  EXPECT_EQ(chinese_engine(pack).tags("我地是得"_gbk), "rnvu");
  EXPECT_EQ(chinese_engine(pack).tags("我得"_gbk), "rv");

  // A verb costs 2670 more than a noun.
  for (const uint16_t noun_cost : {2669, 2671}) {
    // The noun has a tag cost of 0 and the verb 10 * 267 = 2670, so the trigram costs 2669 and
    // 2671 fall just on either side of the balance. A tie is not tried.
    pack.trigrams = {{"#rv", 0}, {"#rn", noun_cost}};
    EXPECT_EQ(chinese_engine(pack).tags("我会"_gbk), noun_cost < 2670 ? "rn" : "rv");
  }
  // This replaces the two trigrams above. The tags 'd' and 'v' cost (200 + 10) * 267 = 56070 where
  // two nouns cost 0, yet the listed ending still wins over sequences that the model does not
  // have.
  pack.trigrams = {{"dv#", 0}};
  EXPECT_EQ(chinese_engine(pack).tags("我会会"_gbk), "rdv");
}

TEST(Polyphones, EachKindOfConditionLooksAtItsRange) {
  using enum polyphone_test;
  const std::string bank = gbk("公司"_gbk);
  // The first number is a place counted in words from 行, and the second says how many further
  // places to look at. So -3 with 1 covers -3 and -2, and 我行 fails because it has a word only at
  // -1. A rule needs all its conditions; from_matched_word counts from the word that the condition
  // before it found, here 三.
  const struct {
    std::vector<pack_writer::polyphone_condition> conditions;
    std::string_view holds, fails;
  } cases[] = {
      {{{no_word, 1}}, "我行"_gbk, "行我"_gbk},
      {{{some_word, -3, 1}}, "我我行"_gbk, "我行"_gbk},
      {{{some_tag, 1, 1, {"d", "v"}}}, "行我是"_gbk, "行我我是"_gbk},
      {{{no_tag, -1, 0, {"m"}}}, "行"_gbk, "三行"_gbk},
      {{{some_text, 1, 0, {gbk("我"_gbk), bank}}}, "行公司"_gbk, "行公"_gbk},
      {{{no_text, -2, 4, {bank}}}, "行我我公司"_gbk, "公司我行"_gbk},
      {{{some_character, -1, 0, {gbk("我司"_gbk)}}}, "公司行"_gbk, "经理行"_gbk},
      {{{no_character, 1, 0, {gbk("司"_gbk)}}}, "行经理"_gbk, "行公司"_gbk},
      {{{some_word, -1}, {no_word, 1}}, "我行"_gbk, "我行我"_gbk},
      {{{some_tag, 1, 5, {"m"}}, {some_text, pack_writer::from_matched_word + 1, 0, {bank}}},
       "行我三公司"_gbk,
       "行公司三我"_gbk}};
  for (const auto& c : cases) {
    chinese_pack pack;
    // The rule's 11 is just above the 10 that the entry asks for, so hang2 appears exactly when
    // the conditions hold. The other two entries have no rules and only make the table longer.
    pack.polyphones = {{gbk("行"_gbk), {{"xing2", "hang2"}}, 10, {{c.conditions, 11, {"hang2"}}}},
                       {gbk("长"_gbk), {{"chang2"}}},
                       {gbk("啊"_gbk), {{"a1"}}}};
    chinese_engine engine(pack);
    EXPECT_NE(engine.pinyin(c.holds).find("hang2"), std::string::npos) << &c - cases;
    EXPECT_NE(engine.pinyin(c.fails).find("xing2"), std::string::npos) << &c - cases;
  }
}

TEST(Polyphones, RulesVoteForReadingsAndTags) {
  using enum polyphone_test;
  chinese_pack pack;
  pack.add({{gbk("朝阳"_gbk), {"zhao1", "yang2"}, 60}});
  pack.polyphone_tags = "nvs";
  // Votes add up. 是行 gives hang2 10, which is not enough against the first candidate xing2, and
  // 是行是 gives 10 + 1 = 11, which is. For 长, whose one candidate is not its lexicon reading, 9 is
  // too little and 9 + 1 = 10 will do.
  pack.polyphones = {
      {gbk("行"_gbk),
       {{"xing2", "hang2"}},
       10,
       {{{{some_word, -1}}, 10, {"hang2"}}, {{{some_word, 1}}, 1, {"hang2"}}}},
      {gbk("长"_gbk),
       {{"zhang3"}},
       10,
       {{{{some_word, -1}}, 9, {"zhang3"}}, {{{some_word, 1}}, 1, {"zhang3"}}}},
      {gbk("经理"_gbk),
       {{"jing4", "jing3"}, {"li2", "li4"}},
       0,
       {{{{some_word, 1}}, 101, {"", "li4"}, 'v'}}},
      {gbk("朝阳"_gbk), {{"zhao1"}, {"yang2"}}, 0, {{{{some_word, -1}}, 101, {}, 's'}}}};
  // When the rule for 经理 holds, its empty reading casts no vote, and 经 takes the first candidate
  // jing4 in place of jing1. The rule for 朝阳 votes for the tag 's' alone, and chao2, which no list
  // here contains, comes with that tag.
  const text_case cases[] = {{"是行"_gbk, "shi4 xing2"},  {"是行是"_gbk, "shi4 hang2 shi4"},
                             {"是长"_gbk, "shi4 chang2"}, {"是长是"_gbk, "shi4 zhang3 shi4"},
                             {"经理"_gbk, "jing1 li3"},   {"经理是"_gbk, "jing4 li4 shi4"},
                             {"朝阳"_gbk, "zhao1 yang2"}, {"是朝阳"_gbk, "shi4 chao2 yang2"}};
  chinese_engine engine(pack);
  for (const auto& c : cases) EXPECT_EQ(engine.pinyin(c.text), c.expected);
  EXPECT_EQ(engine.tags("经理是经理"_gbk), "v-vn-");
}

TEST(DomainWords, CompeteByCostAndKeepTheirReadings) {
  chinese_pack pack;
  // Empty readings leave those of the lexicon in place, so only 长 changes. The lengths 4, 1 and 3
  // divide the eight characters of the second word, even through the middle of 公司.
  pack.domain[0] = {{gbk("你好长"_gbk), 's', 0, {"", "", "zhang3"}},
                    {gbk("北京银行公司经理"_gbk), 't', 0, {}, {4, 1, 3}},
                    {gbk("经理"_gbk), 'v', 60},
                    {gbk("公司"_gbk), 'v', 59}};
  chinese_engine engine(pack);
  EXPECT_EQ(engine.readings("你好长"_gbk), "你ni3好hao3长zhang3"_gbk);
  EXPECT_EQ(engine.words("是北京银行公司经理"_gbk), "是|北京银行|公|司经理"_gbk);
  // At an equal cost of 60 the lexicon's 经理 stays and keeps 'n'; at 59 the domain's 公司 wins and
  // brings 'v'.
  EXPECT_EQ(engine.tags("经理公司"_gbk), "n-v-");

  // Words of the fixed dictionary win whatever they cost: 经理 at 255 beats the entries at 60. 理公
  // overlaps it and begins later, so it gets no turn.
  pack.domain[chinese_pack::fixed_domain] = {{gbk("理公"_gbk), 'a', 255},
                                             {gbk("经理"_gbk), 'd', 255}};
  EXPECT_EQ(chinese_engine(pack).tags("经理公司"_gbk), "d-v-");
}

TEST(Cantonese, HasItsOwnTableAndNoToneRules) {
  chinese_pack pack;
  pack.kind = cn_table_kind::cantonese;
  pack.lexicon = {{gbk("你"_gbk), {"nei5"}},
                  {gbk("好"_gbk), {"hou2", "hou3"}},
                  {gbk("一"_gbk), {"jat1"}},
                  {gbk("你好"_gbk)}};
  pack.polyphones = {
      {gbk("好"_gbk), {{"hou2", "hou3"}}, 0, {{{{polyphone_test::some_word, 1}}, 1, {"hou3"}}}}};
  chinese_engine engine(pack);
  // The rule for 好 applies to the single 好, which has a word after it, and not to the one inside
  // 你好. あ has a reading although the lexicon lacks it.
  EXPECT_EQ(engine.readings("你好好一あ"_gbk), "你nei5好hou2|好hou3|一jat1|あaa1"_gbk);
  EXPECT_EQ(engine.tags("你好"_gbk), "--");
  EXPECT_EQ(direct_stage(pack).feed(piece_kind::digits, "11").flush().transcript(false),
            "一|一"_gbk);
}

}  // namespace
}  // namespace tts
