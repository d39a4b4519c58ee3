// The speech engine's adapter: its two callbacks on their own, then a handle on a small pack.
#include <gtest/gtest.h>

#include <vector>

#include "pres_build/adapters/segmentation_memo.h"
#include "pres_build/adapters/ttsws_inst.h"
#include "support/text/strings.h"
#include "tests/pres_build/readable.h"
#include "tests/tts/chinese/test_pack.h"

namespace pres {
namespace {

// Passes pieces to the callback as the engine would; each must be answered with 0, also one that
// is dropped.
class SpeechResults : public testing::Test {
 protected:
  void send(int32_t type, std::string_view word = "", std::string_view reading = "",
            const char* tag = nullptr) {
    EXPECT_EQ(ttsws_on_result(&results, type, word.data(), word.size(), reading.data(),
                              reading.size(), tag),
              0);
  }
  void send_word(std::string_view word, std::string_view reading, const char* tag) {
    send(tts::result_chinese, word, reading, tag);
    send(tts::result_word_mark);
  }

  ttsws_results results;
};

// The comma adds no text, but the pause mark after it still closes an empty word, hence the double
// slash. Tags are translated piece by piece: } to ngp, s to ns, v1 to v, and the Latin b to n.
// Latin text turns full-width, so its own slash is not taken for a separator, and its reading is
// left out. The last word has no mark, so finish closes it.
TEST_F(SpeechResults, PiecesAreGatheredUpToEachMark) {
  send(tts::result_chinese, gbk("张"), "zhang1", "}");
  send(tts::result_chinese, gbk("伟"), "wei3", "}");
  send(tts::result_phrase_mark);
  send(tts::result_punctuation, ",", "x", "w");
  send(tts::result_pause_mark);
  send_word(gbk("京"), "jing1", "s");
  send_word(gbk("是"), "shi4", "v1");
  send(tts::result_latin, "A/b", "(ei)", "b");
  results.finish();

  EXPECT_EQ(utf8(results.words()), "张伟//京/是/Ａ／ｂ/");
  EXPECT_EQ(results.readings(), "zhang1wei3//jing1/shi4//");
  EXPECT_EQ(results.tags(), "ngpngp//ns/v/n/");
}

TEST_F(SpeechResults, UnsoundCharactersBecomeBlanks) {
  // 0x81 and the slash after it become one blank together; 0x80, the tab and the lone last byte
  // become one each. The @ is sound and turns full-width.
  send_word("\x81/\x80@\t\xB0", "", "");
  EXPECT_EQ(results.words(), "\xA3\xA0\xA3\xA0\xA3\xC0\xA3\xA0\xA3\xA0/");
}

// The pieces of 256 bytes are refused though the lists are still empty. The 250 letters take 500
// bytes full-width and a slash, 501 in all; abcde needs 11 more and is refused, abcd needs 9 and
// gives 510.
TEST_F(SpeechResults, AWordThatDoesNotFitLeavesAllThreeLists) {
  send_word(std::string(256, '\xB0'), "long", "a");
  send_word("a", std::string(256, 'r'), "c");
  send_word(std::string(250, 'a'), "first", "d");  // Leaves room for ten bytes.
  send_word("abcde", "second", "f");
  send_word("abcd", "third", "h");

  EXPECT_EQ(results.words().size(), 510U);
  EXPECT_EQ(results.readings(), "first/third/");
  EXPECT_EQ(results.tags(), "d/h/");
}

// Here -1 says that the whole length was there and 0 that it was not; what lies within the pack is
// copied in either case. The sums with UINT32_MAX would wrap to 1 in 32 bits.
TEST(SpeechPack, AReadCopiesWhatThereIs) {
  const struct {
    uint32_t offset, length;
    int32_t answer;
    std::string_view copied;
  } cases[] = {{1, 3, -1, "bcd."}, {2, 3, 0, "cd.."},          {4, 0, -1, "...."},
               {5, 1, 0, "...."},  {2, UINT32_MAX, 0, "cd.."}, {UINT32_MAX, 2, 0, "...."}};
  for (const auto& c : cases) {
    std::string_view pack = "abcd";
    std::string destination = "....";
    EXPECT_EQ(ttsws_read_resource(&pack, destination.data(), c.offset, c.length), c.answer);
    EXPECT_EQ(destination, c.copied) << c.offset;
  }
}

class SpeechHandle : public testing::Test {
 protected:
  SpeechHandle() {
    // The pack is in place before the pool opens, and the pool closes first.
    the_ttsws_param_manager.open().image = tts::chinese_pack().build().bytes();
    g_ttsws_pool.open();
  }
  ~SpeechHandle() override {
    g_ttsws_pool.close();
    the_ttsws_param_manager.close();
  }

  // Not empty at first, so that an answer must replace it and not append to it.
  std::string segmentation = "earlier";
};

TEST_F(SpeechHandle, AQueryGivesWordTagAndReading) {
  ASSERT_EQ(segment_with_pooled_handle(gbk("北京张伟，经理"), segmentation), 0);
  EXPECT_EQ(utf8(segmentation), "北京/ns/bei3jing1;张伟/ngpngp/zhang1wei3;经理/n/jing1li3;");
  ASSERT_EQ(segment_with_pooled_handle("", segmentation), 0);
  EXPECT_EQ(segmentation, "");
}

TEST_F(SpeechHandle, APronunciationIsTheSegmentationWithoutTags) {
  ttsws_inst handle;
  ASSERT_EQ(handle.pronounce(gbk("北京张伟，经理"), segmentation), 0);
  EXPECT_EQ(utf8(segmentation), "北京/bei3jing1;张伟/zhang1wei3;经理/jing1li3;");
  for (const char* text : {"银行abc", "１２3", "张\x01伟", "", "\xB0"}) {
    std::string tagged;
    ASSERT_EQ(handle.segment(gbk(text), tagged), 0);
    ASSERT_EQ(handle.pronounce(gbk(text), segmentation), 0);
    EXPECT_EQ(segmentation, support::strip_seg_middle(tagged)) << text;
  }
}

TEST_F(SpeechHandle, AQueryFailsWithoutAFreeHandleOrAUsablePack) {
  for (const char* pack : {"no speech pack", ""}) {
    the_ttsws_param_manager->image = pack;
    EXPECT_EQ(ttsws_inst().segment("a", segmentation), -1);
  }
  while (g_ttsws_pool->alloc() != nullptr) continue;
  EXPECT_EQ(segment_with_pooled_handle("a", segmentation), -1);
}

// A control byte is read as nothing, so the second text reads as the first. The engine reads a
// text up to its first zero byte, so 张伟\0经理 reads as 张伟 and not as 张伟经理. A run of symbols
// reads as four bytes a byte, the most that any text reads as: !!!!!!!!. fills all the room.
TEST_F(SpeechHandle, AMemoAsksTheEngineOnceForEachReadingAndAnswersAsTheEngine) {
  // The zero byte is added as a char, since inside the literal it would end the text.
  const std::string cut = gbk("张伟") + '\0' + gbk("经理");
  const std::vector<std::string> texts = {gbk("张伟经理"),     gbk("张\x01伟经理"),
                                          gbk("北京"),         cut,
                                          gbk("张伟经理"),     gbk("银行"),
                                          gbk("北京"),         "!!!!!!!!",
                                          gbk("张伟!!!!!!!!"), cut,
                                          "!!!!!!!!",          gbk("张伟!!!!!!!!")};
  // The answers without a memo, which those with one must equal.
  std::vector<std::string> plain(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(segment_with_pooled_handle(texts[i], plain[i]), 0);
  }
  EXPECT_NE(plain[3], plain[0]);
  // Each order gets a memo of its own, so the counts start at 0 both times. Backwards, 张伟!!!!!!!!
  // is kept before !!!!!!!!, and the cut text before 张伟经理.
  for (const bool reversed : {false, true}) {
    const segmentation_memo::scope memo;
    for (size_t k = 0; k < texts.size(); ++k) {
      const size_t i = reversed ? texts.size() - 1 - k : k;
      ASSERT_EQ(segment_with_pooled_handle(texts[i], segmentation), 0);
      EXPECT_EQ(utf8(segmentation), utf8(plain[i])) << i;
    }
    // 张伟经理, 北京, 张伟, 银行, !!!!!!!! and 张伟!!!!!!!!.
    EXPECT_EQ(memo.memo().engine_runs(), 6U);
    EXPECT_EQ(memo.memo().answers_kept(), 6U);
  }
  EXPECT_EQ(segmentation_memo::current(), nullptr);
}

TEST_F(SpeechHandle, AnEngineErrorIsReported) {
  TTSWs engine;
  std::string words, readings;
  ASSERT_EQ(engine.init(), 0);
  EXPECT_EQ(ttsws_segment_words(engine, gbk("银行"), words, readings), 0);
  EXPECT_TRUE(readings.starts_with("yin2hang2/")) << readings;

  engine.fini();
  // Both strings still hold the first answer here, so finding them empty afterwards shows that a
  // failure clears them.
  EXPECT_NE(ttsws_segment_words(engine, gbk("银行"), words, readings), 0);
  EXPECT_EQ(words + readings, "");
}

}  // namespace
}  // namespace pres
