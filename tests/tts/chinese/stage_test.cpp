// What the Chinese stage makes of each kind of piece. Most are fed to it directly, because the
// normaliser's rules decide which of them a text can produce.
#include <gtest/gtest.h>

#include <random>

#include "gbk_literal.h"
#include "pack_writer/english/dictionary.h"
#include "tests/tts/chinese/chinese_engine.h"
#include "tts/core/audio/audio_sink.h"

namespace tts {
namespace {

using enum piece_kind;

// The count is taken by value and tested before it is lowered, so 0 gives an empty string and does
// not wrap.
std::string repeated(std::string_view text, size_t count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

// Gives the four characters of a letter tag as the stage receives it: bracket, blank, letter,
// value. There is no closing bracket, unlike in a reading tag.
std::string letter_tag(char letter, char value = '0') { return {'[', ' ', letter, value}; }

// Puts the sign and the text between full-width brackets. The sign decides whether the reading is
// fixed as a whole or by its phones, and the closing bracket is required, as the tag tests show.
std::string reading_tag(std::string_view sign, std::string_view text) {
  return gbk("［"_gbk) + gbk(sign) + gbk(text) + gbk("］"_gbk);
}

// The column is the digit strategy. For "102", strategy 2 reads a quantity while 0, 1 and 3 go
// digit by digit. The two digit kinds differ just under strategy 0, where the 1 is 幺 for digits
// and 一 for digit_string.
TEST(Numbers, AreReadAsTheirKindAndTheStrategySay) {
  const struct {
    piece_kind kind;
    std::string_view text;
    std::string_view by_strategy[4];
  } cases[] = {{digits, "102", {"幺零二"_gbk, "幺零二"_gbk, "一百零二"_gbk, "幺洞两"_gbk}},
               {digit_string, "102", {"一零二"_gbk, "幺零二"_gbk, "一百零二"_gbk, "幺洞两"_gbk}},
               {number, "1.5", {"一点五"_gbk, "幺点五"_gbk, "一点五"_gbk, "幺点五"_gbk}},
               {code, "0035", {"零三十五"_gbk, "零零三五"_gbk, {}, "洞洞三五"_gbk}},
               {code, "000", {"零"_gbk, "零零零"_gbk, {}, "洞洞洞"_gbk}}};
  chinese_pack pack;
  // Strategy 3 says 洞 for zero, so the pack gets an entry with a reading for that character.
  pack.add({{gbk("洞"_gbk), {"dong4"}}});
  direct_stage direct(pack);
  for (const auto& c : cases) {
    for (int strategy = 0; strategy < 4; ++strategy) {
      // An empty expectation marks a combination that is not checked, here a code under strategy
      // 2.
      if (c.by_strategy[strategy].empty()) continue;
      direct.module().digit_strategy = strategy;
      EXPECT_EQ(direct.feed(c.kind, c.text).flush().characters(), c.by_strategy[strategy])
          << c.text << " " << strategy;
    }
  }
  // The strategy is still 3 from the loop, under which the 1 of "1.5" became 幺. With these two
  // settings "12" is nevertheless read as 一二.
  direct.module().text_range = 0x10001;
  direct.module().one_reading = 1;
  EXPECT_EQ(direct.feed(number, "12").flush().characters(), "一二"_gbk);
}

// No mark is sent between two sentences, which shows where every character is a word of its own.
TEST(Numbers, LongOnesAreCutIntoSentences) {
  direct_stage direct{chinese_pack()};
  const auto sentences = [](std::initializer_list<size_t> lengths) {
    std::string words;
    // The last character of a sentence has no mark behind it, so it is added apart from the
    // others. A length must be at least 1, because length - 1 is unsigned.
    for (const size_t length : lengths) words += repeated("六|"_gbk, length - 1) + gbk("六"_gbk);
    return words;
  };
  // A sentence takes up to 54 of these characters, so 60 make 54 and 6, and 120 make 54, 54 and
  // 12.
  EXPECT_EQ(direct.feed(digits, std::string(60, '6')).flush().transcript(false),
            sentences({54, 6}));
  EXPECT_EQ(direct.feed(number, std::string(120, '6')).flush().transcript(false),
            sentences({54, 54, 12}));
  // Up to six digits stay together, while seven are grouped as a telephone number in 3 and 4. Two
  // digit pieces in a row are not joined either, although 2 and 3 would fit easily.
  EXPECT_EQ(direct.feed(digits, "666666").flush().transcript(false), sentences({6}));
  EXPECT_EQ(direct.feed(digits, "6666666").flush().transcript(false), sentences({3, 4}));
  EXPECT_EQ(direct.feed(digits, "66").feed(digits, "666").flush().transcript(false),
            sentences({2, 3}));
  // The second piece does not fit behind the first 50, so these are closed as they are instead of
  // being filled up to 54. Its own 110 characters then give 54, 54 and 2.
  direct.feed(chinese, repeated("六"_gbk, 50)).feed(chinese, repeated("六"_gbk, 110));
  EXPECT_EQ(direct.flush().transcript(false), sentences({50, 54, 54, 2}));

  // What a tag has committed counts too.
  direct.feed(chinese, repeated("六"_gbk, 52)).feed(inline_tag, letter_tag('z'));
  // 52 and 3 make 55, one more than fits, so the digits open a new sentence even though the tag
  // had already moved the 52 out of the area.
  EXPECT_EQ(direct.feed(digits, "666").flush().transcript(false), sentences({52, 3}));
}

// Six digits are one group and send no audio. Seven are two groups with one gap between them: 50
// ms at 16 samples per millisecond and 2 bytes per sample, which is 1600 bytes.
TEST(Numbers, TelephoneGroupsHaveFiftyMillisecondsBetweenThem) {
  direct_stage direct{chinese_pack()};
  // No real synthesis runs here, so the test sets the running state by hand and puts it back to
  // stopped at the end.
  direct.handle()->run_state = run_going;
  size_t bytes = 0;
  audio_sink& audio = *direct.handle()->audio;
  audio.output_format = audio_format(2, 16);
  audio.user_data = &bytes;
  // The lambda has no capture, since it must convert to a plain function pointer. The counter
  // reaches it through user_data instead, and a return of 0 lets the output go on.
  audio.callback = [](void* total, uint16_t, const void*, uint64_t length) {
    *static_cast<size_t*>(total) += length;
    return 0;
  };
  direct.feed(digits, "666666").flush();
  EXPECT_EQ(bytes, 0U);
  direct.feed(digits, "6666666").flush();
  EXPECT_EQ(bytes, 50U * 16 * 2);
  direct.handle()->run_state = run_stopped;
}

// The marks fall into three groups: those that give a phrase boundary, written as two bars, those
// that give a word boundary with one bar, and the last, which leaves 你好 a single word.
TEST(Punctuation, MarksBoundariesInsideASentence) {
  const struct {
    std::string_view mark, words;
  } cases[] = {{"、"_gbk, "你||好"_gbk},  {"　"_gbk, "你||好"_gbk}, {"（"_gbk, "你||好"_gbk},
               {"“"_gbk, "你|好"_gbk},    {"》"_gbk, "你|好"_gbk},  {"·"_gbk, "你|好"_gbk},
               {"\xDC\x87", "你|好"_gbk}, {"〕"_gbk, "你好"_gbk}};
  direct_stage direct{chinese_pack()};
  for (const auto& c : cases) {
    // A mark needs text before it and is refused at the start of a sentence. Nothing may remain of
    // the refused one, or the transcript below would differ.
    EXPECT_FALSE(direct.takes(symbol, c.mark)) << "without text before it";
    direct.feed(chinese, "你"_gbk).feed(symbol, c.mark).feed(chinese, "好"_gbk);
    EXPECT_EQ(direct.flush().transcript(false), c.words);
  }
  // After a digit the same 、 gives one bar, where it gives two after a Chinese piece.
  direct.feed(digits, "3").feed(symbol, "、"_gbk).feed(chinese, "好"_gbk);
  // Refused marks must leave the open sentence as it was. The second is tried because the first
  // returns false.
  EXPECT_FALSE(direct.takes(symbol, "，"_gbk) || direct.takes(symbol, "＃"_gbk));
  EXPECT_EQ(direct.flush().transcript(false), "三|好"_gbk);
}

// With specified prosody, boundaries come from the marks alone. 我是 stays in one piece, though it
// is split into two words elsewhere in these tests, ＊ gives one bar and ＃ gives two. The ＃ at the
// start has nothing to divide and leaves no trace.
TEST(Punctuation, AloneDecidesUnderSpecifiedProsody) {
  direct_stage direct{chinese_pack()};
  direct.module().specified_prosody = true;
  direct.feed(symbol, "＃"_gbk).feed(chinese, "我是"_gbk).feed(symbol, "＊"_gbk);
  direct.feed(chinese, "张"_gbk).feed(symbol, "＃"_gbk).feed(chinese, "公司"_gbk);
  EXPECT_EQ(direct.flush().transcript(), "我wo3是shi4|张zhang1||公gong1司si1"_gbk);
}

// A refused kind returns false, while an ignored one returns true and adds nothing. Kind 8 shows
// both: refused with text, accepted when empty. The empty result at the end proves that the
// accepted pieces left no syllable behind.
TEST(Pieces, SomeAreRefusedAndSomeIgnored) {
  direct_stage direct{chinese_pack()};
  for (const int kind : {8, 11, 17, 33}) EXPECT_FALSE(direct.takes(piece_kind(kind), "ab")) << kind;
  EXPECT_TRUE(direct.takes(piece_kind(34), "ab"));
  EXPECT_TRUE(direct.takes(piece_kind(8), ""));
  // Without Chinese in the module, digits are refused too, since they are read through Chinese
  // characters.
  direct.module().has_chinese = false;
  EXPECT_FALSE(direct.takes(chinese, "你"_gbk) || direct.takes(digits, "1"));
  EXPECT_TRUE(direct.flush().items.empty());
}

// A pinyin piece has no character, so the transcript shows its bare reading between those of its
// neighbours, and the sentence goes on around it.
TEST(Pieces, PinyinIsReportedAtOnceAndKanaIsRead) {
  direct_stage direct{chinese_pack()};
  direct.feed(chinese, "我"_gbk).feed(pinyin, "ni3").feed(chinese, "是"_gbk);
  EXPECT_EQ(direct.feed(kana, "カ"_gbk).flush().transcript(), "我wo3ni3是shi4|カka5"_gbk);

  // "xyz" is no syllable, yet it still takes a place in the sentence with a substitute reading, so
  // the count of syllables matches the count of pieces.
  direct.feed(pinyin, "ni3").feed(pinyin, "xyz");
  EXPECT_EQ(cnm_syllable_reading(direct.sentence(), 2), (cn_reading{20, 26, 7}));
  EXPECT_EQ(cnm_syllable_reading(direct.sentence(), 3), (cn_reading{15, 46, 8}));
  // With the two before, 500 pieces are fed, far more than the 219 syllables one sentence may
  // hold. All are reported, so the stage has to close sentences on the way.
  for (int i = 0; i < 498; ++i) direct.feed(pinyin, "zhuang1");
  EXPECT_EQ(direct.flush().items.size(), 500U);
}

// Untagged, 你好 is read ni2 hao3, the first tone changed by the one after it. A reading set with ＝
// is exempt from that, so ni3 stays, and one without a tone gets tone 5. With ＋, ni1 has the
// phones the character already has and changes nothing, while ma1 takes effect. An unknown
// spelling leaves the reading alone.
TEST(Tags, FixAReadingOrOnlyItsPhones) {
  const struct {
    std::string_view sign, reading, expected;
  } cases[] = {{"＝"_gbk, "ni3", "ni3 hao3"},
               {"＝"_gbk, "ma", "ma5 hao3"},
               {"＋"_gbk, "ni1", "ni2 hao3"},
               {"＋"_gbk, "ma1", "ma1 hao3"},
               {"＝"_gbk, "nope1", "ni2 hao3"}};
  direct_stage direct{chinese_pack()};
  for (const auto& c : cases) {
    direct.feed(chinese, "你"_gbk).feed(inline_tag, reading_tag(c.sign, c.reading));
    EXPECT_EQ(direct.feed(chinese, "好"_gbk).flush().pinyin(), c.expected) << c.reading;
  }
  // A reading tag without its closing bracket is refused.
  EXPECT_FALSE(direct.feed(chinese, "你"_gbk).takes(inline_tag, "［＝a"_gbk));
}

// The r tag ends the run, so 经 and 理 stay separate words. The w tag does not, and 公司 is found as
// one word across it.
TEST(Tags, EndRunsAndStressSyllables) {
  direct_stage direct{chinese_pack()};
  direct.feed(chinese, "经"_gbk).feed(inline_tag, letter_tag('r')).feed(chinese, "理公"_gbk);
  direct.feed(inline_tag, letter_tag('w')).feed(chinese, "司"_gbk);
  direct.feed(inline_tag, letter_tag('q', '4')).feed(inline_tag, letter_tag('q', '2'));
  // The marks are read from the open area, before the flush. 理 at index 1 has none although the
  // first q tag asked for 4, and the two syllables after it together have 2, as the later tag
  // asked.
  const cn_syllable* syllables = direct.sentence().area.syllables;
  EXPECT_EQ(syllables[1].stress_mark, 0);
  EXPECT_EQ(syllables[2].stress_mark + syllables[3].stress_mark, 2);
  EXPECT_FALSE(direct.takes(inline_tag, letter_tag('j')));
  EXPECT_EQ(direct.flush().transcript(false), "经|理|公司"_gbk);
}

// The same four characters are fed in modes 0 and 1, so the differences come from the mode alone.
// 我是 is a word in the first and 是我 in the second, and 行 changes from xing2 to hang2.
TEST(Tags, SwitchTheModeWithinASentence) {
  chinese_pack pack;
  pack.add({{gbk("水浒传"_gbk), {"shui3", "hu3", "chuan2"}, 0}});
  pack.domain[0] = {{gbk("我是"_gbk)}};
  pack.domain[1] = {{gbk("是我"_gbk)}};
  pack.domain[4] = {{gbk("是是"_gbk)}};
  direct_stage direct(pack);
  direct.feed(chinese, "我是我行"_gbk).feed(inline_tag, letter_tag('k', '1'));
  direct.feed(chinese, "我是我行"_gbk)
      .feed(inline_tag, letter_tag('k', '2'));  // The pack has no mode 2.
  // This 行 is still read hang2, which shows that the tag for an unavailable mode left mode 1 in
  // force. The last word is read with zhuan4 although its entry says chuan2.
  direct.feed(chinese, "行"_gbk).feed(inline_tag, letter_tag('k', '4')).feed(chinese, "水浒传"_gbk);
  EXPECT_EQ(direct.flush().transcript(),
            "我wo3是shi4|我wo3|行xing2|我wo3|是shi4我wo3|行hang2|行hang2|水shui2浒hu3传zhuan4"_gbk);
}

// The four tags lead to two calls. Mode 1 is reported, mode 2 is not in the pack and passes
// silently, and the nonzero answer to mode 4 stops the run, so the last tag is not reported.
TEST(Tags, TellTheCallerOfANewModeUntilItSaysStop) {
  chinese_pack pack;
  pack.domain[0] = pack.domain[1] = pack.domain[4] = {{gbk("我是"_gbk)}};
  direct_stage direct(pack);
  // The callback records its calls among the engine's items, so the transcript shows which came
  // and in what order. It has no capture and reaches the engine by its first argument.
  const notify_callback note = [](void* engine, uint32_t id, uint32_t mode) {
    static_cast<test_engine*>(engine)->items.push_back(
        {.text = std::to_string(id) + "=" + std::to_string(mode) + " ", .reading = {}});
    return mode == 4 ? 9 : 0;
  };
  direct.set(tts_param_notify_callback, param_from_pointer(note));
  for (const char mode : {'1', '2', '4', '0'}) direct.feed(inline_tag, letter_tag('k', mode));
  EXPECT_EQ(direct.transcript(), "1793=1 1793=4 ");
  EXPECT_EQ(direct.module().run_state, run_stopped);
}

// The rule turns the free qi3 of the first 企 into qi4. The last one has its reading fixed by the
// tag and keeps qi1, so the rules must tell fixed readings from free ones.
TEST(RegionalRules, ReplaceFreeReadings) {
  chinese_pack pack;
  pack.add({{gbk("企"_gbk), {"qi3"}}});
  direct_stage direct(pack);
  direct.module().regional_rules = true;
  // The flag is set before rebuild and the text is fed after it, so the whole sentence is made
  // under the changed setting.
  direct.rebuild().feed(chinese, "企一个企"_gbk).feed(inline_tag, reading_tag("＝"_gbk, "qi1"));
  EXPECT_EQ(direct.flush().pinyin(), "qi4 yi4 ge4 qi1");
}

// A single letter joins the Chinese measure word behind it. Two Latin words are divided from the
// Chinese before them by one bar, three by two bars, so the boundary depends on how much Latin
// follows. Long runs of letters are cut into words of at most 21: 50 become 21, 21 and 8.
TEST(LatinRuns, JoinOrPartFromTheChineseAroundThem) {
  direct_stage direct{chinese_pack()};
  EXPECT_EQ(direct.feed(latin, "T").feed(chinese, "个是"_gbk).flush().transcript(false),
            "T个|是"_gbk);
  direct.feed(chinese, "我是个"_gbk).feed(latin, "US").feed(latin, "IT");
  EXPECT_EQ(direct.flush().transcript(false), "我|是|个|US|IT"_gbk);
  direct.feed(chinese, "我是个"_gbk).feed(latin, "US").feed(latin, "IT").feed(latin, "AR");
  EXPECT_EQ(direct.flush().transcript(false), "我|是|个||US|IT|AR"_gbk);
  EXPECT_EQ(direct.feed(latin, std::string(50, 'W')).flush().transcript(false),
            std::string(21, 'W') + "|" + std::string(21, 'W') + "|" + std::string(8, 'W'));
}

// The dictionary has the article ax for "a", but it is used just before another English word.
// Before Chinese or a single letter, "a" is read by its letter name, ey. The choice therefore has
// to wait for the next piece.
TEST(LatinRuns, ALoneAIsTheArticleOnlyBeforeAWord) {
  chinese_pack pack;
  pack.raw = {
      {english_index_id,
       pack_writer::write_english_dictionary({{"a", "ax", "a"}, {"cat", "k ae t", "y"}}).index}};
  direct_stage direct(pack);
  // A Latin reading starts with two opening brackets, so the first phone begins at index 2. Both
  // phones compared here have two letters.
  const auto first_phone = [&direct] { return direct.flush().pinyin().substr(2, 2); };
  direct.feed(latin, "a").feed(latin, "cat");
  EXPECT_EQ(first_phone(), "ax");
  direct.feed(latin, "a").feed(chinese, "个"_gbk);
  EXPECT_EQ(first_phone(), "ey");
  direct.feed(latin, "a").feed(latin, "B");
  EXPECT_EQ(first_phone(), "ey");
}

// A tag replaces the reading of the Latin word before it and leaves its text: WW is still shown
// but read as one syllable. With "!" the word is spelled out letter by letter. A transcription
// piece has no text of its own, and the transcript shows a question mark in its place.
TEST(LatinRuns, TakeRespellingsAndTranscriptions) {
  direct_stage direct{chinese_pack()};
  direct.feed(latin, "WW").feed(inline_tag, reading_tag("＝"_gbk, "'bi")).feed(chinese, "公司"_gbk);
  EXPECT_EQ(direct.flush().transcript(), "WW((b ih)1)|公gong1司si1"_gbk);
  direct.feed(latin, "US").feed(inline_tag, reading_tag("＝"_gbk, "!"));
  EXPECT_EQ(direct.flush().pinyin(), "((y uw)1) ((eh s)1)");
  direct.feed(chinese, "我"_gbk).feed(transcription, "'bi").feed(chinese, "是"_gbk);
  EXPECT_EQ(direct.flush().transcript(), "我wo3?((b ih)1)是shi4"_gbk);
}

// However the pieces fall, the sentence stays within its arrays and no character is lost.
TEST(Pieces, InAnyOrderLoseNoCharacter) {
  const std::pair<piece_kind, std::string> pieces[] = {
      {chinese, gbk("你好"_gbk)},
      {chinese, repeated("张三"_gbk, 20)},
      {latin, std::string(30, 'W')},
      {latin, "A"},
      {pinyin, "zhuang1"},
      {kana, gbk("あ"_gbk)},
      {transcription, repeated("bi", 300)},
      {inline_tag, reading_tag("＝"_gbk, repeated("\xCA\xCAi", 150))},
      {inline_tag, reading_tag("＋"_gbk, "a1")},
      {inline_tag, letter_tag('z', '0')},
      {inline_tag, letter_tag('z', '1')},
      {inline_tag, letter_tag('k')},
      {symbol, gbk("、"_gbk)},
      {symbol, gbk("＃"_gbk)}};
  direct_stage direct{chinese_pack()};
  // The fixed seed gives the same pieces on each run, so a failing round can be repeated.
  std::mt19937 random(130);
  for (int round = 0; round < 300; ++round) {
    std::string expected;
    // Leaving most pieces out lets the rest pile up.
    const auto allowed = random() & random();
    for (int i = 0; i < 200; ++i) {
      const size_t index = random() % std::size(pieces);
      if ((allowed >> index & 1) == 0) continue;
      const auto& [kind, text] = pieces[index];
      // The result is ignored on purpose, as tags and marks may be refused depending on what came
      // before. Chinese and kana count as expected either way, so refusing one of them fails the
      // round.
      direct.takes(kind, text);
      if (kind == chinese || kind == kana) expected += text;
      const cn_sentence& sentence = direct.sentence();
      // The limit holds for what is committed and what is still open together, since both end up
      // in the same arrays. It is checked after every piece, so a sentence that grows too long is
      // caught before the flush.
      ASSERT_LE(sentence.syllable_count + sentence.area.syllable_count, 219);
      ASSERT_LE(sentence.phone_count + sentence.area.phone_total, 758);
    }
    // The flush also empties the stage, so each round starts from nothing.
    ASSERT_EQ(direct.flush().characters(), expected) << round;
  }
}

}  // namespace
}  // namespace tts
