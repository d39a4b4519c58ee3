// The speech pack of dist, read by the engine as the builder drives it.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "little_endian.h"
#include "pres_build/adapters/segmentation_memo.h"
#include "pres_build/adapters/ttsws_inst.h"
#include "support/files.h"
#include "tests/pres_build/readable.h"
#include "tests/tts/test_engine.h"
#include "tts/core/runtime/pack_directory.h"
#include "tts/core/runtime/pack_file.h"

namespace pres {
namespace {

class DefaultPack : public testing::Test {
 protected:
  DefaultPack() {
    the_ttsws_param_manager.open().image = support::read_bytes(SPEECH_PACK).value_or("");
    g_ttsws_pool.open();
  }
  ~DefaultPack() override {
    g_ttsws_pool.close();
    the_ttsws_param_manager.close();
  }

  struct analysis {
    std::string words;  // between blanks, with a person in brackets
    std::string readings;
  };

  static analysis analyse(std::string_view gbk_text) {
    std::string segmentation;
    EXPECT_EQ(segment_with_pooled_handle(gbk_text, segmentation), 0);
    std::vector<std::string> fields;
    support::split_tokens(utf8(segmentation), fields, "/;");
    analysis result;
    for (size_t at = 0; at + 2 < fields.size(); at += 3) {
      if (at > 0) result.words += ' ';
      result.words += fields[at + 1].starts_with("ngp") ? '[' + fields[at] + ']' : fields[at];
      result.readings += fields[at + 2];
    }
    return result;
  }
};

// The cache that the builder gives each engine holds the pack as built whole: once every page of it
// has been read, no read reaches the pack again. (The part of a page at its end is read past the
// cache.)
TEST_F(DefaultPack, ThePageCacheHoldsThePackWhole) {
  tts::test_engine engine{the_ttsws_param_manager->image};
  tts::memory_pack& pack = engine.pack;
  const page_cache_size cache = page_cache_for(pack.bytes.size());
  std::vector<uint32_t> index(cache.page_count + cache.extra);
  std::vector<uint8_t> area(index.size() * cache.page_size);
  tts::tts_resource resource = pack.resource();
  resource.page_index = index.data();
  resource.page_area = area.data();
  resource.page_size = cache.page_size;
  resource.page_count = cache.page_count;
  resource.extra = cache.extra;
  tts::pack_file file;
  tts::pack_file_init(file, resource);
  ASSERT_EQ(file.size, pack.bytes.size());

  const size_t pages = pack.bytes.size() / cache.page_size;
  ASSERT_GT(pages, 60U);
  std::string page(cache.page_size, '\0');
  for (const int64_t reads_expected : {static_cast<int64_t>(pages), int64_t{0}}) {
    const int64_t before = pack.reads;
    for (size_t k = 0; k < pages; ++k) {
      ASSERT_TRUE(pack_file_read(engine.context(), file, page.data(),
                                 static_cast<uint32_t>(k * cache.page_size), page.size()));
      ASSERT_EQ(page, pack.bytes.substr(k * cache.page_size, page.size())) << k;
    }
    EXPECT_EQ(pack.reads - before, reads_expected);
  }
}

TEST_F(DefaultPack, ReadsAsAPersonWould) {
  const struct {
    std::string_view text, readings;
  } cases[] = {{"重庆卫视", "chong2qing4wei4shi4"},
               {"长沙", "chang2sha1"},
               {"音乐", "yin1yue4"},
               {"银行", "yin2hang2"},
               {"绿色", "lv4se4"},
               {"一个", "yi2ge4"},
               {"统一", "tong3yi1"},
               {"单田芳", "shan4tian2fang1"},
               {"曾国藩", "zeng1guo2fan1"},
               {"曾经", "ceng2jing1"},
               {"曾经理", "zeng1jing1li3"},
               {"小单", "xiao3shan4"},
               {"欧阳娜娜", "ou1yang2na4na4"},
               {"張偉", "zhang1wei3"},
               {"王喆", "wang2zhe2"},
               {"玥珺堃", "yue4jun4kun1"},
               {"Tom张", "zhang1"},  // The builder takes no reading from a Latin word.
               {"中央13台", "zhong1yang1shi2san1tai2"},
               {"李四13812345678", "li3si4yao1san1ba1yao1er4san1si4wu3liu4qi1ba1"},
               // A surname of several readings keeps its own as a surname: alone, with a title,
               // after a firm, and bare before a title. A third tone before another is a second.
               {"盖伟华", "ge2wei3hua2"},
               {"盖中华总监", "ge3zhong1hua2zong3jian1"},
               {"中南财经大学盖灵佳", "zhong1nan2cai2jing1da4xue2ge3ling2jia1"},
               {"盖老师", "ge2lao3shi1"},
               {"区总监", "ou1zong3jian1"},
               {"华东区经理", "hua2dong1qu1jing1li3"},  // a district, after a word
               {"任经理", "ren2jing1li3"},
               {"自任会长", "zi4ren4hui4zhang3"},
               {"召丽华", "shao4li4hua2"},
               {"繁志强", "po2zhi4qiang2"},
               {"秘伟", "bi4wei3"},
               {"句华", "gou1hua2"},
               {"员伟", "yun4wei3"},
               {"折小东", "she2xiao3dong1"},
               {"能老师", "nai4lao3shi1"},
               {"缪姓", "miao4xing4"},
               // Only as a surname: 小秘 and 老秘 are a 秘书, 小燕 and 小宁 given names, and 种姓
               // is a caste.
               {"秘书", "mi4shu1"},
               {"小秘", "xiao3mi4"},
               {"老秘", "lao3mi4"},
               {"秘经理", "bi4jing1li3"},
               {"秘姓", "bi4xing4"},
               {"小燕", "xiao3yan4"},
               {"老燕", "lao3yan1"},
               {"小宁", "xiao3ning2"},
               {"老宁", "lao3ning4"},
               {"种姓", "zhong3xing4"},
               {"覃伟", "qin2wei3"},
               {"尉迟恭", "yu4chi2gong1"},
               {"万俟伟", "mo4qi2wei3"}};
  for (const auto& c : cases) EXPECT_EQ(analyse(gbk(c.text)).readings, c.readings) << c.text;
}

// A surname of several readings reads as a surname wherever a person starts: alone, before a title,
// after a firm or a hospital, and before 和 and a second person. A third tone before another is a
// second.
TEST_F(DefaultPack, ReadsASurnameWhereverAPersonStarts) {
  const struct {
    std::string_view text, readings;
  } cases[] = {{"单传贤", "shan4chuan2xian2"},  // 单传 is a word
               {"盖尔昌", "ge2er3chang1"},
               {"仇家豪", "qiu2jia1hao2"},
               {"句丽和李娜", "gou1li4he2li3na4"},
               {"过医生", "guo1yi1sheng1"},
               {"那经理", "na1jing1li3"},
               {"都医生", "du1yi1sheng1"},
               {"尉医生", "yu4yi1sheng1"},
               {"粘经理", "nian3jing1li3"},
               {"协和医院区医生", "xie2he2yi1yuan4ou1yi1sheng1"},
               {"华为公司区经理", "hua2wei2gong1si1ou1jing1li3"},
               {"协和医院任医生", "xie2he2yi1yuan4ren2yi1sheng1"},
               {"表哥过经理", "biao3ge1guo1jing1li3"},
               {"曾海燕和李娜", "zeng1hai3yan4he2li3na4"},
               {"查建国和李娜", "zha1jian4guo2he2li3na4"},
               {"那海燕和李娜", "na1hai3yan4he2li3na4"},
               {"任明和李娜", "ren2ming2he2li3na4"},
               // Where no person starts the character is a word of the text.
               {"北京区经理", "bei3jing1qu1jing1li3"},
               {"单元", "dan1yuan2"},
               {"乐山县", "le4shan1xian4"}};
  for (const auto& c : cases) EXPECT_EQ(analyse(gbk(c.text)).readings, c.readings) << c.text;
}

// Read as the contacts image reads a variant, where a person begins the text, a surname of several
// readings that plain text reads as a word is a surname; so it is after a firm and 的, where the
// variant names the firm first.
TEST_F(DefaultPack, ReadsASurnameFirstAsThePersonsInAContactsVariant) {
  const struct {
    std::string_view text, plain, person_first;
  } cases[] = {{"区子实", "qu1zi3shi2", "ou1zi3shi2"},
               {"员崇仁", "yuan2chong2ren2", "yun4chong2ren2"},
               {"单元", "dan1yuan2", "dan1yuan2"},
               {"雪友公司的员见", "xue2you3gong1si1de5yuan2jian4", "xue2you3gong1si1de5yun4jian4"},
               {"云龙堂分公司的召冈", "yun2long2tang2fen1gong1si1de5zhao4gang1",
                "yun2long2tang2fen1gong1si1de5shao4gang1"},
               {"推猫分公司的能事义", "tui1mao1fen1gong1si1de5neng2shi4yi4",
                "tui1mao1fen1gong1si1de5nai4shi4yi4"},
               {"华为公司的单元", "hua2wei2gong1si1de5dan1yuan2", "hua2wei2gong1si1de5dan1yuan2"}};
  ttsws_inst handle;
  const auto readings = [&](std::string_view text, text_kind kind) {
    std::string segmentation;
    EXPECT_EQ(handle.segment(gbk(text), segmentation, kind), 0);
    std::vector<std::string> fields;
    support::split_tokens(utf8(segmentation), fields, "/;");
    std::string read;
    for (size_t at = 2; at < fields.size(); at += 3) read += fields[at];
    return read;
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readings(c.text, text_kind::plain), c.plain) << c.text;
    EXPECT_EQ(readings(c.text, text_kind::person_first), c.person_first) << c.text;
  }
}

TEST_F(DefaultPack, FindsNamesAndLeavesTheirNeighbours) {
  const struct {
    std::string_view text, words;
  } cases[] = {{"单田芳", "[单田芳]"},
               {"曾国藩", "[曾国藩]"},
               {"欧阳娜娜", "[欧阳娜娜]"},
               {"張偉", "[張偉]"},  // read as 张伟, and given back as written
               {"张伟经理", "[张伟] 经理"},
               {"王经理", "王 经理"},
               {"电力公司王小明", "电力公司 [王小明]"},
               {"李建国北京", "[李建国] 北京"},       // The given name is a word.
               {"同事孙子涵", "同事 [孙子涵]"},       // So are the first two characters.
               {"公司高峰主任", "公司 [高峰] 主任"},  // So is the whole name.
               {"交通高峰", "交通 高峰"},
               {"雷达站", "雷达站"},
               {"重庆卫视", "重庆 卫视"},
               {"Tom张伟", "Ｔｏｍ [张伟]"}};
  for (const auto& c : cases) EXPECT_EQ(analyse(gbk(c.text)).words, c.words);
}

// Characters that GB 2312 lacks come back as written, each in its place and with a reading only
// where one is known.
TEST_F(DefaultPack, GivesBackEveryCharacterInItsPlace) {
  const struct {
    std::string_view text, words, readings;
  } cases[] = {
      {"王5kg勀", "王 五 千克 勀", "wang2wu3qian1ke4ke4"},  // 勀 is read as 克
      {"勀5kg", "勀 五 千克", "ke4wu3qian1ke4"},
      {"一〇八", "一 〇 八", "yi1ling2ba1"},
      {"王滉经理", "[王滉] 经理", "wang2huang4jing1li3"},  // read as 晃, a surname of none
      {"华为公司于夐", "华为公司 [于夐]", "hua2wei2gong1si1yu2xiong2"},  // as 雄, in another tone
      {"玥海集团", "玥 海 集团", "yue4hai3ji2tuan2"},  // as 悦, not as the surname 岳
  };
  for (const auto& c : cases) {
    const analysis found = analyse(gbk(c.text));
    EXPECT_EQ(found.words, c.words) << c.text;
    EXPECT_EQ(found.readings, c.readings) << c.text;
  }
}

// A code that names no character of GBK, or a form of a radical, is a blank box to the engine: it
// keeps its place, and has no reading, which no syllable of the index could hold.
TEST_F(DefaultPack, KeepsCodesOfNoCharacterWithoutAReading) {
  for (const std::string_view code :
       {"\xAA\xA1", "\xF8\xA1", "\xA1\x40", "\xA2\xAB", "\xFE\x50", "\xFE\x80", "\xD7\xFA"}) {
    const std::string text = gbk("李") + std::string(code);
    std::string segmentation;
    EXPECT_EQ(segment_with_pooled_handle(text, segmentation), 0);
    EXPECT_EQ(segmentation, gbk("李/n/li3;") + std::string(code) + "/n/;") << utf8(text);
  }
}

// A text in GB 2312's ideographs is keyed by what it is known to read as, the traditional form by
// what the engine reads: 吳 reads as 吴, so the second name and the last character are answered
// from what the first and the stand-in of 吳 were.
TEST_F(DefaultPack, ATextAndItsTraditionalFormAreAnsweredOnce) {
  const segmentation_memo::scope memo;
  for (const char* text : {"吴建国", "吳建国", "吴"}) {
    std::string segmentation;
    ASSERT_EQ(segment_with_pooled_handle(gbk(text), segmentation), 0);
    EXPECT_TRUE(utf8(segmentation).starts_with(text)) << utf8(segmentation);
  }
  EXPECT_EQ(memo.memo().engine_runs(), 2U);
  EXPECT_EQ(memo.memo().answers_kept(), 2U);
}

TEST_F(DefaultPack, EveryIdeographHasAReading) {
  constexpr size_t unknown_to_unihan = 10;  // mostly units of measure, such as 瓧
  std::string unread;
  for (char16_t ideograph = 0x4E00; ideograph <= 0x9FA5; ++ideograph) {
    char text[4] = {};
    support::ucs2_to_gbk(&ideograph, 1, text, sizeof text);
    if (analyse(text).readings.empty()) unread += text;
  }
  EXPECT_LE(unread.size() / 2, unknown_to_unihan) << utf8(unread);
}

// The tables of other code pages lie past the end, where only texts in those code pages read them,
// and so do the checksums, which only start-up reads.
TEST_F(DefaultPack, FitsThePageCache) {
  const std::string_view pack = the_ttsws_param_manager->image;
  const tts::res_id other_code_pages[] = {tts::gbk_four_byte_table_id, tts::big5_two_byte_table_id,
                                          tts::big5_extra_table_id, tts::pack_checksums_id};
  const auto entries = little_endian::load<uint32_t>(&pack[tts::pack_entry_count_offset]);
  size_t read_by_gbk_texts = 0, others = 0;
  for (uint32_t i = 0; i < entries; ++i) {
    const char* entry = &pack[tts::pack_entry_count_offset + 4 + i * tts::pack_entry_size];
    tts::res_id id;
    std::copy_n(entry, id.bytes.size(), id.bytes.begin());
    const size_t end =
        little_endian::load<uint32_t>(entry + 16) + little_endian::load<uint32_t>(entry + 20);
    if (std::ranges::find(other_code_pages, id) != std::end(other_code_pages)) {
      ++others;
    } else {
      read_by_gbk_texts = std::max(read_by_gbk_texts, end);
    }
  }
  EXPECT_EQ(others, std::size(other_code_pages));
  EXPECT_LE(read_by_gbk_texts, 1U << 20);
}

// One byte changed anywhere in a sub-resource: the check names the entry that holds it.
TEST_F(DefaultPack, EveryDamageToASubResourceIsNamed) {
  std::string pack = the_ttsws_param_manager->image;
  const auto entries = little_endian::load<uint32_t>(&pack[tts::pack_entry_count_offset]);
  const uint32_t data_start = tts::pack_directory_offset + entries * tts::pack_entry_size;
  const auto entry_holding = [&](size_t at) {
    for (uint32_t i = 0; i < entries; ++i) {
      const char* entry = &pack[tts::pack_directory_offset + i * tts::pack_entry_size];
      const auto offset = little_endian::load<uint32_t>(entry + 16);
      if (at >= offset && at - offset < little_endian::load<uint32_t>(entry + 20)) return i;
    }
    return entries;
  };
  std::mt19937 random(30);
  for (int damage = 0; damage < 200; ++damage) {
    const size_t at = data_start + random() % (pack.size() - data_start);
    const uint32_t holder = entry_holding(at);
    if (holder == entries) continue;  // The fill up to the end of a page.
    const char byte = pack[at];
    pack[at] = static_cast<char>(byte ^ (1 + random() % 255));
    tts::tts_pack_fault fault;
    EXPECT_EQ(tts::tts_check_pack(pack.data(), pack.size(), &fault), tts::TTS_ERR_BAD_RESOURCE);
    EXPECT_EQ(fault.kind, tts::tts_pack_mismatch) << at;
    EXPECT_EQ(fault.entry, holder) << at;
    pack[at] = byte;
  }
  EXPECT_EQ(tts::tts_check_pack(pack.data(), pack.size(), nullptr), tts::TTS_OK);
}

// The engine as the builder drives it, but for the code page of its input.
TEST_F(DefaultPack, ReadsBig5AndFourByteFormsAsTheirGbkEquivalents) {
  tts::test_engine engine(the_ttsws_param_manager->image);
  const struct {
    tts::code_page page;
    std::string_view text, gbk_utf8;
  } cases[] = {
      {tts::code_page_big5,
       "\xA7\xF5\xAD\xF5\xB8\x67\xB2\x7A\xA1\x41\xC0\x73\xB5\xD8"
       "Tom3",
       "李哲經理，龍華Tom3"},
      {tts::code_page_gbk,
       "\x81\x30\x84\x36"
       "100",
       "￥100"},                                                 // ¥, which GBK lacks
      {tts::code_page_gbk, "\xC0\xEE\x81\x39\xEE\x39", "李　"},  // an ideograph of no table
  };
  for (const auto& c : cases) {
    ASSERT_EQ(engine.set(tts::tts_param_code_page, tts::code_page_gbk), tts::TTS_OK);
    const std::string expected = engine.readings(gbk(c.gbk_utf8));
    ASSERT_EQ(engine.set(tts::tts_param_code_page, c.page), tts::TTS_OK);
    EXPECT_EQ(engine.readings(c.text), expected) << c.gbk_utf8;
    EXPECT_NE(expected, "") << c.gbk_utf8;
  }
}

}  // namespace
}  // namespace pres
