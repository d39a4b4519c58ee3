// Contact expansion, with each case saying how the engine segments its text.
#include "pres_build/expanders/contact_expand.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/pres_build/readable.h"
#include "tests/scratch_directory.h"

namespace pres {
namespace {

using support::text_set;

// The answer to every query, as "word/tag word/tag". "fail" makes the query fail.
std::string_view scripted_words;
// The answer to a query of this one text instead, when it is not empty.
std::string scripted_text;
std::string_view scripted_text_words;

int scripted_query(std::string_view text, std::string& segmentation) {
  const std::string_view words =
      !scripted_text.empty() && text == scripted_text ? scripted_text_words : scripted_words;
  if (words == "fail") return -1;
  if (!words.empty()) segmentation = support::replace_all(gbk(words) + ' ', " ", "/du2;");
  return 0;
}

struct expansion {
  std::string_view name, segmentation, aliases, second = "";
};

using list_texts = std::initializer_list<std::pair<const char*, const char*>>;

class Contacts : public testing::Test {
 protected:
  Contacts() {
    load({{"family", "妈妈\n表哥"},
          {"title", "经理\n副主任"},
          {"comp_name", "欧阳"},
          {"family_name", "张\n王\n李\n陈\n欧\n阳"},
          {"stopwords_name", "手机\n办公"},
          {"prefix_name", "老\n小\n同事"},
          {"suffix_name", "先生\n家\nA"}});
  }

  void load(list_texts lists) {
    expander.fini();
    for (const auto& [key, text] : lists) paths[key] = files.write(key, gbk(text));
    EXPECT_EQ(expander.init(paths), 0);
  }

  template <typename Operation>
  void expect(Operation operation, std::initializer_list<expansion> cases) {
    for (const expansion& c : cases) {
      scripted_words = c.segmentation;
      text_set aliases, second, third;
      (expander.*operation)(gbk(c.name), aliases, second, third);
      EXPECT_EQ(readable(aliases), words(c.aliases)) << c.name;
      EXPECT_EQ(readable(second), words(c.second)) << c.name;
    }
  }
  void expect_analysis(std::initializer_list<expansion> cases) {
    expect(&contact_expand_impl::extract_person_name, cases);
  }

  scratch_directory files;
  contact_expand_impl::list_paths paths;
  contact_expand_impl expander{scripted_query};
};

TEST_F(Contacts, SpellingsAndReadings) {
  expect(&contact_expand_impl::expand_contact_items, {{"张三", "", "张三"},
                                                      {"張偉", "", "张伟"},
                                                      {"Ｔｏｍ", "", "Tom"},
                                                      {" a;b", "", "ab"},
                                                      {"甲；乙", "", "甲乙"},
                                                      {"丂.10", "", "丂10 丂一零 丂幺零"},
                                                      {"(-)", "", ""}});
}

TEST_F(Contacts, TheThirdSetLacksGivenNamesAndCompanies) {
  scripted_words = "电力公司/n 王小明/ngpngpngp";
  text_set aliases, second, third;
  ASSERT_EQ(expander.expand_contact_items(gbk("电力公司王小明1"), aliases, second, third), 0);
  EXPECT_EQ(readable(third), words("电力公司王小明1 电力公司王小明一 电力公司王小明幺 王小明"));
}

// A build expands a contact and then its ideographs alone into the same sets, and the second pass
// may read the person as a firm's neighbour; each variant still comes once.
TEST_F(Contacts, AVariantIsAnAliasOrAFirmNotBoth) {
  scripted_words = "王伟/ngpngp 张网/ngpngp";
  scripted_text = gbk("王伟张网");
  scripted_text_words = "王伟张/ngpngpngp 网/n";
  text_set aliases, second, third;
  EXPECT_EQ(expander.expand_contact_items(gbk("王伟(张网)"), aliases, second, third), 0);
  EXPECT_EQ(expander.expand_contact_items(gbk("王伟张网"), aliases, second, third), 0);
  scripted_text.clear();
  EXPECT_TRUE(aliases.contains(gbk("王伟")));
  EXPECT_EQ(readable(second), words(""));
}

TEST_F(Contacts, BareNamesGoByTheirLength) {
  expect_analysis({{"张三", "张三/ngpngp", ""},
                   {"王小明", "fail", "小明"},
                   {"王妈妈", "", ""},
                   {"欧阳娜娜", "fail", "欧阳 娜娜"},
                   {"张王小明", "小明/n", "张王 小明"},
                   {"张王小明", "", "张王 小明"},
                   {"张王办公", "办公/v", "张王"},
                   {"张王小明", "fail", "张王 小明"}});
}

// Two surnames make a name only with a given name after them. Before a title or a place the second
// is the given name: the whole is analysed as any other name is.
TEST_F(Contacts, TwoSurnamesNeedAGivenName) {
  const struct {
    std::string_view name, rest, rest_words, words, aliases, second;
  } cases[] = {
      {"张王小明", "小明", "小明/n", "fail", "张王 小明", ""},
      {"张王经理", "经理", "经理/n", "张王/ngpngp 经理/n", "张王 张经理 张王经理", ""},
      {"王陈经理", "经理", "经理/np", "王陈/ngpngp 经理/np", "王陈 王经理 王陈经理", ""},
      {"张王北京", "北京", "北京/nsns", "张/n 王/n 北京/nsns", "张王 北京张王 北京的张王", "北京"},
      // The title tells the name when the engine cannot.
      {"张王经理", "经理", "经理/n", "fail", "张王 张经理 张王经理", ""}};
  for (const auto& c : cases) {
    scripted_text = gbk(c.rest);
    scripted_text_words = c.rest_words;
    scripted_words = c.words;
    text_set aliases, second, working;
    expander.extract_person_name(gbk(c.name), aliases, second, working);
    EXPECT_EQ(readable(aliases), words(c.aliases)) << c.name;
    EXPECT_EQ(readable(second), words(c.second)) << c.name;
  }
  scripted_text.clear();
}

// Such a name is a surname of two characters and a given name of one, which is never said alone.
TEST_F(Contacts, ThreeCharactersAfterASurnameOfTwo) {
  expect_analysis(
      {{"欧阳锋", "fail", "欧阳"},
       {"欧阳锋手机", "fail", "欧阳锋 欧阳"},
       {"欧阳锋经理", "欧阳锋/ngp 经理/n", "欧阳锋 欧阳 欧阳经理 欧阳锋经理"},
       {"欧阳锋副主任", "欧阳锋/ngp 副主任/n",
        "欧阳锋 欧阳 欧阳主任 欧阳锋主任 欧阳副主任 欧阳锋副主任"},
       {"电力局欧阳锋", "电力局/n 欧阳锋/ngp", "欧阳锋 欧阳 电力局欧阳锋 电力局的欧阳锋", "电力局"},
       {"王欧阳", "fail", "欧阳"}});
}

TEST_F(Contacts, Stopwords) {
  expect_analysis({{"王小明手机", "fail", "王小明 小明"},
                   {"办公王小明的手机", "fail", "王小明 小明"},
                   {"欧阳娜娜-手机", "fail", "欧阳娜娜 欧阳 娜娜"},
                   {"张三的手机", "张三/n", "张三"},
                   // A place may be somebody's name; the lists know the cities.
                   {"北京的手机", "北京/nsns", "北京"},
                   {"王手机", "", ""},
                   {"王手机小明", "fail", ""},
                   {"Ab王明手机", "fail", "王明"},
                   {"的a王明b手机", "fail", "王明"}});
}

TEST_F(Contacts, APersonWithATitle) {
  expect_analysis({
      {"张伟经理", "张伟/ngpngp 经理/nn", "张伟 张经理 张伟经理"},
      {"张伟博士", "张伟/ngp 博士/np", "张伟 张博士 张伟博士"},
      {"张伟表哥博士", "张伟/ngp 表哥/ngpngp 博士/np", "张伟 张表哥 张伟表哥", "博士"},
      {"欧阳娜娜经理", "欧阳娜娜/ngp 经理/n", "欧阳娜娜 欧阳 娜娜 欧阳经理 娜娜经理 欧阳娜娜经理"},
      {"电力局王小明副主任", "电力局/n 王小明/ngpngpngp 副主任/n",
       "王小明 小明 王主任 小明主任 王小明主任 王副主任 小明副主任 王小明副主任", "电力局"},
      {"x伟经理", "ｘ/n 伟/ngp 经理/n", "伟 经理 伟经理"},
  });
}

TEST_F(Contacts, PersonsWithCompanies) {
  expect_analysis({
      {"电力公司王小明", "电力/nn 公司/nn 王小明/ngpngpngp",
       "王小明 小明 电力公司王小明 电力公司的王小明", "电力公司 电力"},
      {"张伟北京分公司", "张伟/ngpngp 北京/nsns 分公司/nnn", "张伟 北京分公司张伟 北京分公司的张伟",
       "北京分公司 北京"},
      // 子 of 电子公司 ends the firm's trade, and 子公司 of 腾讯子公司 is what the firm is.
      {"星辰电子公司王伟", "星辰/nz 电子/n 公司/n 王伟/ngp",
       "王伟 星辰电子公司王伟 星辰电子公司的王伟", "星辰电子公司 星辰电子"},
      {"腾讯子公司王伟", "腾讯/nz 子公司/n 王伟/ngp", "王伟 腾讯子公司王伟 腾讯子公司的王伟",
       "腾讯子公司 腾讯"},
      {"电力张伟销售部", "电力/n 张伟/ngp 销售/v 部/n", "张伟", "电力 销售部"},
      {"电力3厂张伟家", "电力/n 三/m 厂/n 张伟/ngp 家/n", "张伟", "电力"},
      // Whose the title is, is not known, and the title alone would name every holder of it.
      {"张伟李芳经理电力公司", "张伟/ngp 李芳/ngp 经理/n 电力公司/n", "张伟 李芳", "电力公司 电力"},
      {"电力公司销售部", "电力公司/n 销售部/ngpn", ""},
      // The name does not hold 一, though the bytes of 我会 do.
      {"我会张伟1", "我会/v 张伟/ngp 一/ngp", "张伟 我会张伟 我会的张伟", "我会"},
  });
}

TEST_F(Contacts, PrefixesSuffixesAndSurnamesAtTheEnd) {
  expect(&contact_expand_impl::extract_prefix_suffix,
         {{"老同事王小明", "fail", "王小明"},
          {"小赵刚先生家", "fail", "赵刚"},
          {"同事赵刚家", "fail", "赵刚家 赵刚"},
          {"北京电力欧阳修", "fail", ""},
          {"北京电力局陈静", "fail", ""},
          // 小 begins the firm's name, not the person's.
          {"小米王建国", "小米/n 王建国/ngpngpngp", ""},
          {"同事手机", "fail", ""},
          {"同事王小明a", "fail", ""},
          {"赵钱孙丄", "fail", ""}});  // The second byte of 丄 is the suffix 'A'.
}

// Names that hold the characters of other people: a surname inside a name, a title or a surname of
// two, each a surname of its own too.
class OtherPeople : public Contacts {
 protected:
  OtherPeople() {
    load({{"family", "妈妈"},
          {"title", "经理\n会计\n工程师\n经纪人"},
          {"comp_name", "诸葛\n公孙\n司马"},
          {"family_name", "王\n田\n倪\n葛\n孙\n马\n程\n纪\n任\n诸\n公\n经\n李"},
          {"stopwords_name", "手机"},
          {"prefix_name", "老"},
          {"suffix_name", "家"}});
  }
};

TEST_F(OtherPeople, TheEndOfALongNameIsASurnameOnlyWhereNoWordIsCut) {
  const struct {
    std::string_view name, segmentation, forms;
  } cases[] = {
      {"陕西旅游局诸葛广智", "fail", ""},
      {"交通银行诸葛钢亮", "fail", ""},
      {"龙坪供销社司马正恩", "fail", ""},
      {"北京诸葛亮", "fail", "诸葛亮"},
      {"北京市司马", "fail", ""},
      {"电力公司马伟", "fail", "马伟"},
      {"电力公司马伟", "电力公司/n 马伟/ngpngp", "马伟"},
      {"鼎食惠王世泰", "鼎/n 食/v 惠王世/ngpngpngp 泰/ns", "王世泰 世泰"},
      {"王玉田经理", "王玉田/ngpngpngp 经理/n", ""},
      {"刘天倪经理", "刘天倪/ngpngpngp 经理/n", ""},
      {"电力公司王田", "电力公司/n 王田/ngpngp", "王田"},
      {"电力公司田经理", "电力公司/n 田/n 经理/n", "田经理"},
      {"电力公司田经理", "fail", "田经理"},
      {"悦海集团李娜经理", "fail", ""},
      {"电力公司李经理", "fail", "李经理"},
      {"张百新工程师", "fail", ""},
      {"张百新经纪人", "fail", ""},
      {"张百新手机纪人", "fail", "纪人"},
  };
  for (const auto& c : cases) {
    scripted_words = c.segmentation;
    text_set forms;
    expander.extract_family_wildcard(gbk(c.name), forms);
    EXPECT_EQ(readable(forms), words(c.forms)) << c.name;
  }
}

TEST_F(OtherPeople, ASurnameOfTwoStaysWhole) {
  expect_analysis({
      {"公孙子涵经理", "公/n 孙子涵/ngpngpngp 经理/n",
       "公孙子涵 公孙 子涵 公孙经理 子涵经理 公孙子涵经理"},
      {"交通银行诸葛钢亮", "交通银行/n 诸/n 葛钢亮/ngpngpngp",
       "诸葛钢亮 诸葛 钢亮 交通银行诸葛钢亮 交通银行的诸葛钢亮", "交通银行"},
      {"银行王孙子涵", "银行王/n 孙子涵/ngpngpngp", "孙子涵 子涵 银行王孙子涵 银行王的孙子涵",
       "银行王"},
      {"电力公司马伟", "电力公司/n 马伟/ngpngp", "马伟 电力公司马伟 电力公司的马伟",
       "电力公司 电力"},
  });
}

// The engine's name has taken the end of a shop's name and left the given name out.
TEST_F(OtherPeople, ANameThatEndsInASurnameBeginsThere) {
  expect_analysis({
      {"华馨孙婉", "华馨孙/ngpngpngp 婉/a", "孙婉 华馨孙婉 华馨的孙婉", "华馨"},
      {"丰跃田弟怡", "丰跃田/ngpngpngp 弟/n 怡/v", "田弟怡 弟怡 丰跃田弟怡 丰跃的田弟怡", "丰跃"},
      {"王小田妈妈", "王小田/ngpngpngp 妈妈/n", "王小田 小田 王妈妈 小田妈妈 王小田妈妈"},
      {"王小田1", "王小田/ngpngpngp 一/m", "王小田 小田"},
      {"王小田电力公司", "王小田/ngpngpngp 电力公司/n",
       "王小田 小田 电力公司王小田 电力公司的王小田", "电力公司 电力"},
  });
}

TEST_F(OtherPeople, AFirmsWordsAndTitlesAreNobodysName) {
  expect_analysis({
      {"财经大学会计学院任随安", "财经/n 大学/n 会计/v 学院/n 任随安/ngpngpngp",
       "任随安 随安 财经大学会计学院任随安 财经大学会计学院的任随安", "财经大学会计学院"},
      {"电力公司会计任随安", "电力公司/n 会计/n 任随安/ngpngpngp",
       "任随安 随安 任会计 随安会计 任随安会计", "电力公司"},
      {"任随安会计电力公司", "任随安/ngpngpngp 会计/n 电力公司/n",
       "任随安 随安 任会计 随安会计 任随安会计", "电力公司"},
      {"经纪人", "fail", ""},
      {"工程师", "fail", ""},
      {"王玉田", "fail", "玉田"},
  });
}

// A firm's name that begins with a surname, which the engine takes for a person's name.
TEST_F(OtherPeople, AFirmsHeadIsNoPerson) {
  expect_analysis({
      {"田宁医院王醇儒经理", "田宁/ngpngp 医院/n 王醇儒/ngpngpngp 经理/n",
       "王醇儒 醇儒 王经理 醇儒经理 王醇儒经理", "田宁医院"},
      {"蒂李雪斯集团王同益经理", "蒂/n 李雪斯/ngpngpngp 集团/n 王同益/ngpngpngp 经理/n",
       "王同益 同益 王经理 同益经理 王同益经理", "蒂李雪斯集团"},
      {"田宁医院王醇儒", "田宁/ngpngp 医院/n 王醇儒/ngpngpngp",
       "王醇儒 醇儒 田宁医院王醇儒 田宁医院的王醇儒", "田宁医院"},
      {"田宁马伟医院王醇儒", "田宁/ngpngp 马伟/ngpngp 医院/n 王醇儒/ngpngpngp",
       "王醇儒 醇儒 田宁马伟医院王醇儒 田宁马伟医院的王醇儒", "田宁马伟医院"},
      // A person with a title after it, or with nobody after it, stays a person.
      {"王伟经理电力公司李芳", "王伟/ngpngp 经理/n 电力公司/n 李芳/ngpngp", "王伟 李芳",
       "电力公司 电力"},
      {"王伟李芳电力公司", "王伟/ngpngp 李芳/ngpngp 电力公司/n", "王伟 李芳", "电力公司 电力"},
  });
}

TEST(ContactForms, TheSearchForAPrefixFollowsItsProbes) {
  const auto stripped = [](const std::vector<std::string>& list, std::string text) {
    contact_expand_impl::strip_listed_prefix(list, text);
    return text;
  };
  EXPECT_EQ(stripped({"a", "b", "c"}, "cabd"), "d");
  EXPECT_EQ(stripped({}, "a"), "a");
  EXPECT_EQ(stripped({"a", "ab"}, "abc"), "bc");      // The last candidate is not probed.
  EXPECT_EQ(stripped({"a", "ab", "b"}, "ac"), "ac");  // The first probe leads away from "a".
  EXPECT_EQ(stripped({"a", "abcd", "b"}, "ab"), "");  // An entry longer than the text leads left.
}

TEST(ContactForms, RemovingAWord) {
  const struct {
    std::string_view text, word, rest;
    bool one_piece;
  } cases[] = {{"甲乙丙", "乙", "甲丙", false},
               {"甲乙乙", "乙", "甲", true},
               {"乙", "乙", "", false},
               {"甲", "", "甲", true},
               {"我会", "一", "我会", true}};
  for (const auto& c : cases) {
    const auto rest = contact_expand_impl::remove_word(gbk(c.text), gbk(c.word));
    EXPECT_EQ(utf8(rest.text), c.rest) << c.text;
    EXPECT_EQ(rest.one_piece, c.one_piece) << c.text;
  }
}

TEST_F(Contacts, ParsingASegmentation) {
  contact_expand_impl::seg_items items(1);
  contact_expand_impl::parse_segmentation(";ab/ngp/;cde/ngpngp/x;fgh/ngp/y;ijkl/n", items);
  ASSERT_EQ(items.size(), 4U);
  EXPECT_EQ(items[1].reading, "x");
  EXPECT_EQ(items[3].tag + items[3].reading, "n");
  EXPECT_EQ(expander.find_longest_ngp(items), "cde");
}

// The items are what the tokens of the text give, three by three from each word that is not empty.
TEST_F(Contacts, ParsingASegmentationTakesItsTokensInTurn) {
  const auto model = [](std::string_view text) {
    std::vector<std::string_view> tokens;
    support::split_tokens(text, tokens, " ;/");
    contact_expand_impl::seg_items items;
    for (size_t at = 0; at < tokens.size();) {
      const auto next = [&] { return std::string(at < tokens.size() ? tokens[at++] : ""); };
      if (std::string word = next(); !word.empty()) items.push_back({word, next(), next()});
    }
    return items;
  };
  const auto fields = [](const contact_expand_impl::seg_items& items) {
    std::vector<std::string> all;
    for (const auto& item : items) all.insert(all.end(), {item.word, item.tag, item.reading});
    return all;
  };
  std::mt19937 random(33);
  constexpr std::string_view bytes = " ;/\tab\x01";
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 24, ' ');
    for (char& byte : text) byte = bytes[random() % bytes.size()];
    if (round % 100 == 0) text += std::string(2050, 'x') + "/n";
    contact_expand_impl::seg_items items(1);
    contact_expand_impl::parse_segmentation(text, items);
    EXPECT_EQ(fields(items), fields(model(text))) << text;
  }
}

TEST_F(Contacts, TheOtherModeGivesLatinWordsAndSwappedNames) {
  expander.expansion_mode = true;
  expect(&contact_expand_impl::expand_contact_items,
         {{"张三 销售", "", "张三 张三销售 销售张三 销售的张三"},
          {"张三,销售", "", "张三 张三销售"},
          {"张 销售", "", "张销售"},
          {"Li.Anna.Bob张三1", "", "LiAnnaBob张三1 anna 张三"}});
  EXPECT_EQ(utf8(contact_expand_impl::remove_num_punc("a-1 \x80" + gbk("2丂"))), "a幺二丂");
}

TEST_F(Contacts, LoadingTheLists) {
  std::vector<std::string> stopwords;
  const std::string text = "#no\n b;c \n;\n\xFF\n" + std::string(128, 'x') + ";\na\n";
  ASSERT_EQ(contact_expand_impl::load_stopwords(files.write("stop", text), stopwords), 0);
  EXPECT_EQ(stopwords, (std::vector<std::string>{"", "a", "bc"}));

  expander.fini();
  EXPECT_FALSE(expander.is_stopword(gbk("手机")));
  paths.erase("title");
  EXPECT_EQ(expander.init(paths), -1);
}

// Each stopword in byte order, once, at the start and else at the end of what is left.
std::string plain_strip(const std::vector<std::string>& stopwords, std::string_view name) {
  bool stripped = false;
  for (const std::string& word : stopwords) {
    if (name.empty()) break;
    if (name.starts_with(word)) {
      name.remove_prefix(word.size());
      stripped = true;
    } else if (name.ends_with(word)) {
      name.remove_suffix(word.size());
      stripped = true;
    }
  }
  return stripped ? std::string(name) : "-";
}

TEST_F(Contacts, StopwordsComeOffAsOneAtATimeInByteOrder) {
  const std::vector<std::string> stopwords = {"a", "ab", "b", "ba", "bca", "ca", "cc"};
  std::string text;
  for (const std::string& word : stopwords) text += word + "\n";
  paths["stopwords_name"] = files.write("stop", text);
  ASSERT_EQ(expander.init(paths), 0);

  std::mt19937 random(18);
  for (int round = 0; round < 2000; ++round) {
    std::string name(random() % 7, 'a');
    for (char& letter : name) letter = static_cast<char>('a' + random() % 3);
    std::string core;
    const bool stripped = expander.strip_stopword(name, core);
    EXPECT_EQ(stripped ? core : "-", plain_strip(stopwords, name)) << name;
  }
}

}  // namespace
}  // namespace pres
