// The four kinds of build through the exports, with the real compiler, matcher and engine.
#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "tests/fuzzy_match/default_matcher.h"
#include "tests/pres_build/image_reader.h"
#include "tests/pres_build/readable.h"
#include "tests/pres_build/test_host.h"

namespace pres {
namespace {

using testing::HasSubstr;

image_reader image_of(const test_host& host, const char* type, std::string_view input) {
  const build_result result = host.build(type, input);
  EXPECT_EQ(result.status, PRES_OK) << host.files.log();
  EXPECT_EQ(result.kind, PRES_OUTPUT_IMAGE);
  image_reader image(result.bytes);
  EXPECT_EQ(image.type(), type);
  return image;
}

// Each pair is a list's name and its words. The image must hold no others.
void expect_lists(const image_reader& image,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> lists) {
  size_t count = 0;
  for (const auto& [name, text] : lists) {
    for (const std::string& word : words(text)) EXPECT_EQ(image.lists_of(word), name) << word;
    count += words(text).size();
  }
  EXPECT_EQ(image.word_count(), count);
}

std::string index_of(std::vector<std::string> items) {
  for (std::string& item : items) item = gbk(item);
  return fuzzy_match::DefaultMatcher().image_of(items);
}

TEST(LanguageModelText, HasALineForEachName) {
  const test_host host;
  const struct {
    std::string_view input, text;
  } cases[] = {
      {"张三\n王小明", "张三\n王小明;小明\n"},
      {"张三1", "张三1;张三;张三一;张三幺\n"},
      {"王小明\r\n#张三\n 张三 \n王小明\n", "王小明;小明\n张三\n王小明;小明\n"},
      {"张伟经理", "张伟经理;张经理;张伟\n"},
      {"电力公司王小明", "电力公司王小明;电力公司的王小明;王小明;小明;电力;电力公司\n"},
      {"老老你好", "老老你好;你好\n"},
      {"欧阳锋", "欧阳锋;欧阳\n"},
      {"Tom", "Tom;tom\n"},
      // The ideographs alone would join pieces of the name, or the name and the firm, into
      // someone else: 安经理, 丹尼拉科斯蒂, 田中信, 杨福.
      {"丹尼拉·科斯蒂安经理",
       "丹尼拉·科斯蒂安经理;丹尼拉·科斯蒂安;丹尼拉科斯蒂安;丹尼拉科斯蒂安经理\n"},
      {"杨福田(中信)", "杨福田(中信);福田;杨福田;杨福田中信\n"},
      // So would a prefix taken off them (安史密斯), and two people that a separator parts (王小军
      // 的张伟).
      {"老安·史密斯", "老安·史密斯;老安史密斯\n"},
      {"王小军、张伟", "王小军、张伟;王小军;王小军张伟;小军;张伟\n"},
  };
  testing::internal::CaptureStderr();
  for (const auto& c : cases) {
    const build_result result = host.build("contacts_lm", c.input);
    EXPECT_EQ(result.kind, PRES_OUTPUT_TEXT) << c.input;
    EXPECT_EQ(utf8(result.bytes), c.text);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Images, ContactsAreFoundUnderTheirLists) {
  const test_host host;
  const image_reader image =
      image_of(host, "plain", "张伟经理\n电力公司王小明\n欧阳小芳\n張三1\n张伟经理\n老老你好");
  EXPECT_EQ(image.fuzzy_index(), "");
  expect_lists(image, {{"LST_contacts",
                        "张伟经理 张伟 张经理 电力公司王小明 电力公司的王小明 王小明 小明 欧阳小芳 "
                        "欧阳 小芳 張三1 張三 张三1 张三 张三一 张三幺 老老你好"},
                       {"LST_contacts_ambgt", "电力公司 电力"}});
}

TEST(Images, ChannelsAndWordsAreFoundUnderTheirWordId) {
  const test_host host("[format]\ntrim_gb = 《》");
  expect_lists(image_of(host, "tvchannels", "AB-1\n北京衛視"),
               {{"channels",
                 "AB-1 AB1 ab1 ab-1 AB杠1 ab杠1 AB一 ab一 AB-一 ab-一 AB杠一 ab杠一 北京衛視 "
                 "北京卫视 北京台"}});
  expect_lists(image_of(host, "personal_dict", "《第三章》\nＡＢ\n千里\n$ $"),
               {{"words", "《第三章》 第三章 第3章 ＡＢ ab 千里"}});
  // A numeral character inside a word stays as it is.
  expect_lists(image_of(host, "personal_dict", "大陆\n红十字\n陆佰元\n十个"),
               {{"words", "大陆 红十字 陆佰元 6佰元 十个 10个"}});
}

TEST(Images, TheIndexHoldsEachEntryWithItsPronouncedVariants) {
  const test_host host;
  EXPECT_EQ(image_of(host, "contacts", "张伟\n王小明\n//李四").fuzzy_index(),
            index_of({"王小明/wang2xiao3ming2;\t王小明\t小/xiao3;明/ming2;\t小明",
                      "张伟/zhang1wei3;\t张伟"}));
  EXPECT_EQ(image_of(host, "tvchannels", "北京台").fuzzy_index(),
            index_of({"北京/bei3jing1;台/tai2;\t北京台\t北京/bei3jing1;卫视/wei4shi4;\t北京卫视"}));
  // There is nothing to pronounce in this entry, but there is in its synonym.
  EXPECT_EQ(image_of(host, "tvchannels", "《》").fuzzy_index(), index_of({"你好/ni2hao3;\t你好"}));
}

TEST(Images, AMispronouncedQueryFindsItsContact) {
  const test_host host;
  const image_reader image = image_of(host, "contacts", "李四\n张伟经理\n王小明\n李芳");
  const fuzzy_match::DefaultMatcher matcher;
  fuzzy_match::FuzzyIndex* loaded = nullptr;
  ASSERT_EQ(fuzzy_match::LoadIndexFromBuf(image.fuzzy_index().data(),
                                          static_cast<int>(image.fuzzy_index().size()), &loaded),
            0);
  const fuzzy_match::OwnedIndex index(loaded, fuzzy_match::FreeIndex);

  const std::pair<const char*, const char*> cases[] = {{"王晓民/wang2xiao3min2;", "王小明"},
                                                       {"脏/zang1;经理/jing1li3;", "张伟经理"}};
  for (const auto& [query, contact] : cases) {
    std::vector<fuzzy_match::ScoredText> found;
    ASSERT_EQ(FuzzySearch(matcher.get(), index.get(), gbk(query).c_str(), found, 1, 0.5F), 0);
    ASSERT_EQ(found.size(), 1U) << query;
    EXPECT_EQ(utf8(found[0].text), contact);
  }
}

// The tests above show that such images are right; these sums, taken on x86-64, show that every
// other processor makes the very same bytes.
TEST(Images, AreTheSameOnEveryProcessor) {
  const test_host host;
  EXPECT_EQ(image_of(host, "contacts", "张伟经理\n电力公司王小明\n欧阳小芳").checksum(),
            0xA69A2E4AU);
  EXPECT_EQ(image_of(host, "tvchannels", "北京卫视\n電力台").checksum(), 0xBCB965FEU);
  EXPECT_EQ(image_of(host, "personal_dict", "銀行\n你好").checksum(), 0x7F332FEBU);
}

TEST(Images, NeedFuzzyDoesNotLingerInAResourceObject) {
  const test_host host;
  const std::string first = host.build("tvchannels", "北京台").bytes;
  EXPECT_NE(image_reader(first).fuzzy_index(), "");
  EXPECT_EQ(image_of(host, "plain_tv", "北京台").fuzzy_index(), "");
  EXPECT_EQ(host.build("tvchannels", "北京台").bytes, first);
}

// A sound pack with nothing in it but the checksums of no sub-resource (a CRC-32 of no bytes is
// 0): the engine cannot be made, so no word is ever segmented.
TEST(Images, AnEngineThatCannotSegmentFailsTheBuildsThatNeedIt) {
  const installation files("[ttsws]\nresource = empty.pack");
  files.write("empty.pack",
              std::string("Is\0\0\0\0\0\0\x2C\0\0\0\1\0\0\0"
                          "\x99\xF1\x26\xF5\x62\xD2\x28\xE5\x23\xDA\xA2\x69\xBA\x1C\x07\x58"
                          "\x28\0\0\0\4\0\0\0\0\0\0\0",
                          44));
  ASSERT_EQ(pres_build_init(files.config().c_str()), PRES_OK);
  void* instance = pres_build_createinst();
  EXPECT_EQ(build(instance, "contacts", "王明").status, PRES_ERR_BUILD_FAILED);
  EXPECT_THAT(files.log(), HasSubstr("build_fuzzy_index error"));
  EXPECT_EQ(build(instance, "plain", "张伟经理\n电力公司王小明").status, PRES_ERR_BUILD_FAILED);
  EXPECT_EQ(build(instance, "plain_dict", "王小明").status, PRES_OK);
  EXPECT_EQ(pres_build_fini(), PRES_OK);

  // One line a build, whose two counts are equal.
  const std::string log = files.log();
  const std::string failed = " word segmentations failed";
  const size_t end = log.find(failed);
  ASSERT_NE(end, std::string::npos) << log;
  EXPECT_EQ(log.find(failed, end + 1), std::string::npos) << log;
  const size_t of = log.rfind(" of ", end);
  const size_t begin = log.rfind(' ', of - 1) + 1;
  EXPECT_EQ(log.substr(begin, of - begin), log.substr(of + 4, end - of - 4));
  EXPECT_GE(std::stoi(log.substr(begin, of - begin)), 2);
}

TEST(Threads, EightGiveTheBytesThatOneGives) {
  const test_host host;
  const auto build_all = [](void* instance) {
    std::vector<std::string> outputs;
    for (const char* type : {"contacts", "tvchannels", "personal_dict", "contacts_lm"}) {
      outputs.push_back(build(instance, type, "张伟经理\n电力公司王小明\n北京台\n李四2").bytes);
    }
    return outputs;
  };

  std::vector<std::vector<std::string>> results(8);
  std::vector<std::jthread> threads;
  for (auto& result : results) {
    threads.emplace_back([&] {
      for (int round = 0; round < 5; ++round) {
        void* instance = pres_build_createinst();
        result = build_all(instance);
        EXPECT_EQ(pres_build_destroyinst(instance), PRES_OK);
      }
    });
  }
  threads.clear();

  const std::vector<std::string> expected = build_all(host.instance);
  EXPECT_THAT(expected, testing::Each(testing::Ne("")));
  for (const auto& result : results) EXPECT_TRUE(result == expected);
}

}  // namespace
}  // namespace pres
