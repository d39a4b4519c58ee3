// Contacts stored the ways that people store them, each case saying how the engine segments its
// text: the person is kept in every shape, and no variant begins or ends inside a word.
#include <gtest/gtest.h>

#include "pres_build/expanders/contact_expand.h"
#include "tests/pres_build/readable.h"
#include "tests/scratch_directory.h"

namespace pres {
namespace {

using support::text_set;

// The answer to every query, as "word/tag word/tag". "fail" makes the query fail. Answers for
// other texts follow, each after a '|', and a query of the text that one spells gets it.
std::string_view scripted_words;

// The text that an answer spells, in GBK.
std::string spelt_by(std::string_view answer) {
  std::vector<std::string_view> words;
  support::split_tokens(answer, words, " ");
  std::string text;
  for (const std::string_view word : words) text += word.substr(0, word.find('/'));
  return gbk(text);
}

int scripted_query(std::string_view text, std::string& segmentation) {
  if (scripted_words == "fail" || scripted_words.empty()) return -1;
  std::vector<std::string_view> answers;
  support::split_tokens(scripted_words, answers, "|");
  const auto spelt = std::ranges::find_if(
      answers, [&](std::string_view answer) { return spelt_by(answer) == text; });
  const std::string_view answer = spelt != answers.end() ? *spelt : answers.front();
  segmentation = support::replace_all(gbk(answer) + ' ', " ", "/du2;");
  return 0;
}

struct expansion {
  std::string_view name, segmentation, aliases, second = "";
};

// Many characters of names are surnames too, as in the lists that a build loads: 明 of 李明, 华 of
// 王建华, 学 of 大学.
class Shapes : public testing::Test {
 protected:
  Shapes() {
    const std::pair<const char*, const char*> lists[] = {
        {"family", "妈妈\n哥"},
        {"title", "经理\n总\n醫生\n律师"},
        {"comp_name", "欧阳"},
        {"family_name",
         "李\n王\n张\n孙\n丁\n刘\n唐\n明\n华\n杰\n学\n会\n空\n保\n水\n办\n刚\n西\n千\n周"},
        {"stopwords_name", "手机\n办公室\n上海\n北京"},
        {"prefix_name", "老"},
        {"suffix_name", "家\n号\n总"}};
    for (const auto& [key, text] : lists) paths[key] = files.write(key, gbk(text));
    EXPECT_EQ(expander.init(paths), 0);
  }

  void expect_analysis(std::initializer_list<expansion> cases) {
    for (const expansion& c : cases) {
      scripted_words = c.segmentation;
      text_set aliases, second, working;
      expander.extract_person_name(gbk(c.name), aliases, second, working);
      EXPECT_EQ(readable(aliases), words(c.aliases)) << c.name;
      EXPECT_EQ(readable(second), words(c.second)) << c.name;
    }
  }

  // What is left of a contact without its affixes.
  void expect_cores(std::initializer_list<expansion> cases) {
    for (const expansion& c : cases) {
      scripted_words = c.segmentation;
      text_set aliases, second, working;
      expander.extract_prefix_suffix(gbk(c.name), aliases, second, working);
      EXPECT_EQ(readable(aliases), words(c.aliases)) << c.name;
    }
  }

  void expect_guesses(std::initializer_list<expansion> cases) {
    for (const expansion& c : cases) {
      scripted_words = c.segmentation;
      text_set forms;
      expander.extract_family_wildcard(gbk(c.name), forms);
      EXPECT_EQ(readable(forms), words(c.aliases)) << c.name;
    }
  }

  scratch_directory files;
  contact_expand_impl::list_paths paths;
  contact_expand_impl expander{scripted_query};
};

TEST_F(Shapes, ACityBesideTheName) {
  expect_analysis({
      // 明 is a surname, yet 明上海 is nobody.
      {"李明上海", "李明/ngpngp 上海/ns", "李明 上海李明 上海的李明", "上海"},
      {"上海李明", "上海/ns 李明/ngpngp", "李明 上海李明 上海的李明", "上海"},
      // The engine's 王文 takes less than the name before the blank.
      {"王文杰-北京", "王文/ngpngp 杰/v 北京/ns", "王文杰 文杰 北京王文杰 北京的王文杰", "北京"},
      {"王伟 北京", "fail", "王伟"},
      {"王伟(北京)", "王伟/ngpngp 北京/ns", "王伟 北京王伟 北京的王伟", "北京"},
  });
}

TEST_F(Shapes, AWordTitleOrRelationAfterTheName) {
  expect_analysis({
      {"王建华公司", "王建华/ngpngpngp 公司/n", "王建华 建华"},
      {"代比公司", "代/q 比/p 公司/n", "代比"},
      {"孙利明总", "孙利明/ngpngpngp 总/a", "孙利明 利明 孙总 利明总 孙利明总"},
      {"丁吉总", "丁吉/ngpngp 总/a", "丁吉 丁总 丁吉总"},
      {"刘庆禄哥", "刘庆禄/ngpngpngp 哥/n", "刘庆禄 庆禄 刘哥 庆禄哥 刘庆禄哥"},
      // The engine knows the name for a time, and the list the relation.
      {"周恩来妈妈", "周恩来/t 妈妈/n", "周恩来 恩来 周妈妈 恩来妈妈 周恩来妈妈"},
      {"丁建刚醫生", "丁建刚/ngpngpngp 醫生/n", "丁建刚 建刚 丁醫生 建刚醫生 丁建刚醫生"},
  });
}

TEST_F(Shapes, DigitsOrAFirm) {
  expect_analysis({
      {"克林顿1号", "克林顿/n 一号/m", "克林顿 林顿"},
      {"重庆大学王伟", "重庆大学/n 王伟/ngpngp", "王伟 重庆大学王伟 重庆大学的王伟", "重庆大学"},
      // A character between letters or digits and the name is theirs: 店 of 4S店, and 天 of 7天,
      // which the engine reads as 七天 apart from the name; 栋王 of B栋王小明 is no firm.
      {"4S店王经理", "4S/nx 店/n 王/n 经理/n", "王经理"},
      {"4S店王伟", "4S/nx 店/n 王伟/ngpngp", "王伟"},
      {"7天李娜", "七天/t 李娜/ngpngp", "李娜"},
      {"B栋王小明", "Ｂ栋/nn 王小明/ngpngpngp", "王小明 小明"},
      // The engine's 西威 is the head of the firm, whose person it missed.
      {"德赛西威分公司王千斤律师", "德赛/ns 西威/ngpngp 分公司/n 王/n 千斤/m 律师/n",
       "王千斤 千斤 王律师 千斤律师 王千斤律师", "德赛西威分公司"},
  });
}

TEST_F(Shapes, NoNameIsTakenOutOfAWord) {
  expect_analysis({
      {"委员会", "委员会/n", ""},
      {"山东省", "山东/ns 省/n", ""},
      // The engine takes both for persons.
      {"崇明县", "崇明县/ngpngpngp", ""},
      {"王小明", "王小明/ngpngpngp", "小明"},
      {"林安行", "林安行/ngpngpngp", "安行"},
      {"福建交通局", "福建/ns 交通局/n", ""},
  });
}

TEST_F(Shapes, ASurnameAtTheEndBeginsNoNameInsideAWord) {
  expect_guesses({
      {"重庆大学王伟", "重庆大学/n 王伟/ngpngp", "王伟"},
      {"中国国际商会刘东", "中国/ns 国际/n 商会/n 刘东/ngpngp", "刘东"},
      {"王建华公司", "王建华/ngpngpngp 公司/n", ""},
      {"丁建刚醫生", "丁建刚/ngpngpngp 醫生/n", ""},
      {"萧俊杰唐山", "萧俊杰/ngpngpngp 唐山/ngpngp", ""},
      // 水果店 is a shop, and 果店 would tear 水果.
      {"鑫源水果店", "鑫/n 源/n 水果/n 店/n", ""},
      {"上海航空公司", "上海/ns 航空公司/n", ""},
      {"甘肃省人保公司", "甘肃省/ns 人/n 保/v 公司/n", ""},
      {"张伟办公室", "张伟/ngpngp 办公室/n", ""},
  });
}

// The lists of a build, so far as these contacts need them: a surname is a surname wherever it
// stands (市 of 南京市 is none here, but 何 of 党委何 is), and a city or a title may be a word of
// its own (南宁, 总经理) as well as the start or end of a longer one.
class Cuts : public Shapes {
 protected:
  Cuts() {
    const std::pair<const char*, const char*> lists[] = {
        {"family", "妈妈\n哥\n弟\n妹\n姐\n姨\n爸\n阿姨\n大哥\n表哥"},
        {"title", "经理\n总\n助理\n老师\n医生\n护士长\n主任\n律师\n先生\n小姐"},
        {"comp_name", "欧阳"},
        {"family_name",
         "王\n张\n陈\n刘\n马\n曾\n方\n何\n蔡\n郭\n任\n李\n冯\n游\n梅\n都\n春\n公\n夏\n员\n班\n鲁"},
        {"stopwords_name", "南京\n南宁\n总经理\n手机"},
        {"prefix_name", "老\n小\n阿\n邻居\n发小"},
        {"suffix_name", "家\n号\n总\n邻居\n同事\n医生\n老公"}};
    expander.fini();
    for (const auto& [key, text] : lists) paths[key] = files.write(key, gbk(text));
    EXPECT_EQ(expander.init(paths), 0);
  }
};

// A piece of the contact begins and ends where a word of the engine's does: what is before the
// person is a place, firm, department or label, whatever the lists hold of it.
TEST_F(Cuts, NoPieceBeginsInsideAWordThatTheEngineRead) {
  expect_analysis({
      {"南京市王建国", "南京市/ns 王建国/ngpngpngp", "王建国 建国 南京市王建国 南京市的王建国",
       "南京市"},
      {"中国国旅陈爽", "中国/ns 国旅/n 陈爽/ngpngp", "陈爽 中国国旅陈爽 中国国旅的陈爽",
       "中国国旅"},
      {"总经理助理刘军", "总经理/n 助理/v 刘军/ngpngp", "刘军 刘助理 刘军助理"},
      {"总经办蔡景川", "总/a 经办/n 蔡景川/ngpngpngp", "蔡景川 景川 总经办蔡景川 总经办的蔡景川",
       "总经办"},
      // A place and a word of two are a firm's short name, and a name that no list knows follows.
      {"海淀区小米渐斋", "海淀区/ns 小米/n 渐/d 斋/n", "渐斋 海淀区小米渐斋 海淀区小米的渐斋",
       "海淀区小米"},
      {"淄博电台阿盛", "淄博/ns 电台/n 阿/n 盛/v", "阿盛 淄博电台阿盛 淄博电台的阿盛", "淄博电台"},
      {"南京小米渐斋", "南京/n 小米/n 渐/d 斋/n", "渐斋 南京小米渐斋 南京小米的渐斋", "南京小米"},
      // 的 between a firm and the person belongs to neither.
      {"华为的王伟", "华为/n 的/u 王伟/ngpngp", "王伟 华为王伟 华为的王伟", "华为"},
      {"中建的陈敬德", "中建/ns 的/u 陈敬德/ngpngpngp", "陈敬德 敬德 中建陈敬德 中建的陈敬德",
       "中建"},
      // A class at school is one, whatever person the engine reads into it.
      {"高二冯建刚", "高二冯/ngpngpngp 建刚/ngpngp", "冯建刚 建刚 高二冯建刚 高二的冯建刚", "高二"},
      {"高三五班王伟", "高三/n 五/m 班王伟/ngpngpngp", "王伟 高三五班王伟 高三五班的王伟",
       "高三五班"},
      // So is one whose number is written in digits, with them or without: 班 is no surname there.
      {"初二3班冯建刚妈妈", "初二/t 3/m 班冯/ngpngp 建刚/n 妈妈/n | 班冯/ngpngp | 建刚/n",
       "冯建刚 建刚 冯妈妈 冯建刚妈妈 建刚妈妈", "初二"},
      {"初二班冯建刚", "初二/t 班冯/ngpngp 建刚/n", "冯建刚 建刚 初二班冯建刚 初二班的冯建刚",
       "初二班"},
      {"六年级二班李查德", "六年/t 级/q 二/m 班李/f 查德/ngpngp",
       "李查德 查德 六年级二班李查德 六年级二班的李查德", "六年级二班"},
  });
}

// No list holds the short names of firms, and the engine reads them into the person or into a word
// across its surname, or reads them apart.
TEST_F(Cuts, AFirmsShortNameBeforeTheName) {
  expect_analysis({
      // After a place: the firm and the surname as one person, the given name after it.
      {"南京友邦刘立群", "南京/ns 友邦刘/ngpngpngp 立群/ngpngp",
       "刘立群 立群 南京友邦刘立群 南京友邦的刘立群", "南京友邦"},
      // The city and the firm's first character as one person, and its last with the name.
      {"南京人寿刘明", "南京人/ngpngpngp 寿刘明/ngpngpngp", "刘明 南京人寿刘明 南京人寿的刘明",
       "南京人寿"},
      // Two characters apart tell where a name that no list knows begins.
      {"南京飞飞阿强", "南京/ns 飞/v 飞/v 阿/n 强/a", "阿强 南京飞飞阿强 南京飞飞的阿强",
       "南京飞飞"},
      // At the start, before a prefix that begins a name: the firm read whole or apart.
      {"携程阿堂", "携程/n 阿/n 堂/n", "阿堂 携程阿堂 携程的阿堂", "携程"},
      {"恒大阿正", "恒/n 大/a 阿/n 正/a", "阿正 恒大阿正 恒大的阿正", "恒大"},
      // Before one character and 哥 or 姐 that end the contact, a nickname: the firm read whole or
      // apart alone, though the engine reads it into a person or a word across, or as a word
      // that tells nothing. After one of the commonest surnames, they are the surname and 哥.
      {"蒙牛澍哥", "蒙牛澍/ngpngpngp 哥/n|蒙牛/n", "澍哥 蒙牛澍哥 蒙牛的澍哥", "蒙牛"},
      {"恒大夫姐", "恒/n 大夫/n 姐/n|恒/n 大/a", "夫姐 恒大夫姐 恒大的夫姐", "恒大"},
      {"中粮麒哥", "中粮/n 麒/n 哥/n", "麒哥 中粮麒哥 中粮的麒哥", "中粮"},
      {"人保曦姐", "人/n 保曦姐/ngpngpngp|人/n 保/v", "曦姐 人保曦姐 人保的曦姐", "人保"},
      {"海底捞推哥", "海底/f 捞/v 推/v 哥/n|海底/f 捞/v", "推哥 海底捞推哥 海底捞的推哥", "海底捞"},
      {"华为王哥", "华为/n 王/n 哥/n", "王哥", "华为"},
      // A kinship character after a character that begins such names ends a given name.
      {"蒙牛何来哥", "蒙牛/n 何来/ngpngp 哥/n|蒙牛/n 何/n", "何来哥 来哥 蒙牛何来哥 蒙牛的何来哥",
       "蒙牛"},
      {"仓库何多哥", "仓库/n 何多哥/ngpngpngp|仓库/n 何/n", "何多哥 多哥 仓库何多哥 仓库的何多哥",
       "仓库"},
      // At the start, a word across the firm and the surname.
      {"农行李大勇", "农/n 行李/n 大勇/ngpngp", "李大勇 大勇 农行李大勇 农行的李大勇", "农行"},
      // A name of three ends the firm where the engine reads it.
      {"南京中储粮王伟", "南京/ns 中/f 储粮/n 王伟/ngpngp", "王伟 南京中储粮王伟 南京中储粮的王伟",
       "南京中储粮"},
      // After a place, a word across the firm and a name of two, which leaves no name but a
      // surname.
      {"南京附中秋苇", "南京/ns 附/v 中秋/t 苇/n", "秋苇 南京附中秋苇 南京附中的秋苇", "南京附中"},
      // After a city that no list knows, the engine reads the firm's last character into the name,
      // unless that is one of the commonest surnames; and the people of a city may hold the firm's
      // first character before a name of three.
      {"运城人保刘明", "运城/n 人/n 保刘明/ngpngpngp", "刘明 运城人保刘明 运城人保的刘明",
       "运城人保"},
      {"运城人王刘明", "运城/n 人/n 王刘明/ngpngpngp", "王刘明 刘明 运城人王刘明 运城人的王刘明",
       "运城人"},
      {"苏州人保刘明明", "苏州人/n 保/v 刘明明/ngpngpngp",
       "刘明明 明明 苏州人保刘明明 苏州人保的刘明明", "苏州人保"},
      {"南京中储粮王经理", "南京/ns 中/f 储粮/n 王/n 经理/n", "王经理", "南京中储粮"},
      // A city that the engine reads as another word is one before a firm and a name of two.
      {"吕梁飞达绿原", "吕梁/v 飞达/n 绿/n 原/n", "绿原 吕梁飞达绿原 吕梁飞达的绿原", "吕梁飞达"},
      {"神农架飞达绿原", "神农架/n 飞达/n 绿/n 原/n", "绿原 神农架飞达绿原 神农架飞达的绿原",
       "神农架飞达"},
      {"吕梁国电绿原", "吕梁/v 国/n 电/n 绿/n 原/n", "绿原 吕梁国电绿原 吕梁国电的绿原",
       "吕梁国电"},
      // A school is a body, which its level ends.
      {"锦州育才小学绿原", "锦州/ns 育才/n 小学/n 绿/n 原/n",
       "绿原 锦州育才小学绿原 锦州育才小学的绿原", "锦州育才小学"},
      {"吕梁外国语中学绿原", "吕梁/v 外国语/n 中学/n 绿/n 原/n",
       "绿原 吕梁外国语中学绿原 吕梁外国语中学的绿原", "吕梁外国语中学"},
      // The engine's person that begins a contact stays, and a department follows it.
      {"罗卓英前台", "罗卓英/ngpngpngp 前台/n", "罗卓英 卓英 前台罗卓英 前台的罗卓英", "前台"},
  });
}

// A given name may be a place or a word, and stays whole after a word, before a department and
// alone; a kinship character ends it after a character that begins such names.
// A province's name of one character is a place before the person and no piece of a firm with
// the surname after it; a word that it begins is the engine's (京东). One that is a surname too
// is a place only before the engine's person of three, and none begins a university's short name.
TEST_F(Cuts, AProvincesOneCharacterNameBeforeTheName) {
  expect_analysis({
      {"沪陈敦常", "沪/n 陈/n 敦/v 常/d", "陈敦常 敦常"},
      {"粤马叔清", "粤/n 马/n 叔/n 清/a", "马叔清 叔清"},
      {"京东陈伟", "京东/n 陈伟/ngpngp", "陈伟 京东陈伟 京东的陈伟", "京东"},
      {"鲁王儒珍", "鲁/n 王儒珍/ngpngpngp", "王儒珍 儒珍"},
      {"鲁国强", "鲁/n 国强/ngpngp", "国强"},
      // 大 after it makes a university's short name.
      {"川大陈敦常", "川/n 大/a 陈敦常/ngpngpngp", "陈敦常 敦常 川大陈敦常 川大的陈敦常", "川大"},
  });
}

TEST_F(Cuts, GivenNamesThatArePlacesWordsOrKinship) {
  expect_analysis({
      // 南宁 is a city too, and is not offered alone.
      {"技术部马南宁", "技术部/n 马南宁/ngpngpngp", "马南宁 技术部马南宁 技术部的马南宁", "技术部"},
      {"表哥曾江南", "表哥/n 曾/d 江南/ns", "曾江南 江南"},
      // A listed city is a given name where what is before tells where the name begins.
      {"人事处何南京", "人事处/n 何/n 南京/ns", "何南京 人事处何南京 人事处的何南京", "人事处"},
      {"表哥马南宁", "表哥/n 马/n 南宁/ns", "马南宁"},
      // What is put before a name tells where a name that no list knows begins, even where the
      // engine reads it into the name.
      {"邻居贝卡", "邻居/v 贝卡/n", "贝卡"},
      {"发小何宗力", "发/v 小何/d 宗力/ngpngp", "何宗力 宗力 发小何宗力 发小的何宗力", "发小"},
      {"王建国销售部", "王/n 建国/ns 销售部/n", "王建国 建国 销售部王建国 销售部的王建国",
       "销售部"},
      {"李从容财务处", "李/n 从容/a 财务处/n", "李从容 从容 财务处李从容 财务处的李从容", "财务处"},
      // A department after a name tells where a name that no list knows ends, and 总 heads one.
      {"根舍运营部", "根舍/n 运营部/n", "根舍 运营部根舍 运营部的根舍", "运营部"},
      {"张润生总经办", "张润生/ngpngpngp 总/a 经办/n", "张润生 润生 总经办张润生 总经办的张润生",
       "总经办"},
      {"刘军党办", "刘军/ngpngp 党/n 办/v", "刘军 党办刘军 党办的刘军", "党办"},
      // A workplace names a department as 部 does.
      {"前台贝卡", "前台/n 贝卡/n", "贝卡 前台贝卡 前台的贝卡", "前台"},
      {"幼儿园贝卡", "幼儿园/n 贝卡/n", "贝卡 幼儿园贝卡 幼儿园的贝卡", "幼儿园"},
      {"李晓园", "李晓园/ngpngpngp", "晓园"},
      {"车间何多哥", "车间/n 何多哥/ngpngpngp", "何多哥 多哥 车间何多哥 车间的何多哥", "车间"},
      // The engine's person is a character short of the department that it reads whole, but a
      // character that begins a body is the body's.
      {"李振为财务部", "李振/ngpngp 为/p 财务部/n", "李振为 振为 财务部李振为 财务部的李振为",
       "财务部"},
      {"刘壮为设计部", "刘壮/ngpngp 为/p 设计/v 部/n", "刘壮为 壮为 设计部刘壮为 设计部的刘壮为",
       "设计部"},
      {"王伟市财政局", "王伟/ngpngp 市/n 财政局/n", "王伟 市财政局王伟 市财政局的王伟", "市财政局"},
      {"方向东", "方向/n 东/ns", "向东"},
      {"王朝佑", "王朝/n 佑/n", "朝佑"},
      // So before a department: no firm is one character before it.
      {"方向东技术部", "方向/n 东/ns 技术部/n", "方向东 向东 技术部方向东 技术部的方向东",
       "技术部"},
      {"王朝佑财务处", "王朝/n 佑/n 财务/n 处/n", "王朝佑 朝佑 财务处王朝佑 财务处的王朝佑",
       "财务处"},
      // Nor is a place that begins such a name followed by a firm's short name: 采购 is the head
      // of the department.
      {"王国臣采购部", "王国/ns 臣/n 采购/v 部/n", "王国臣 国臣 采购部王国臣 采购部的王国臣",
       "采购部"},
      {"王招弟", "王招弟/ngpngpngp", "招弟"},
      // Such a given name is no firm's short name after a name, though the engine reads the head
      // as a person alone and the given name as a word.
      {"马力王招弟", "马力/n 王招弟/ngpngpngp|招弟/n|马力王/ngpngpngp",
       "王招弟 招弟 马力王招弟 马力的王招弟", "马力"},
      {"陈秀妹", "陈秀妹/ngpngpngp", "秀妹"},
      // The lists read a name of two and an address where the engine reads one name, and a bare
      // name is offered both ways.
      {"张夏哥", "张夏哥/ngpngpngp", "张夏 张哥 张夏哥 夏哥"},
      {"李振家", "李振家/ngpngpngp", "李振 振家"},
      {"张帆哥", "张帆/ngpngp 哥/n", "张帆 张哥 张帆哥 帆哥"},
      // 爸 after a name says whose father the contact is, as 哥 says how the person is called.
      {"张帆爸", "张帆爸/ngpngpngp", "张帆 张爸 张帆爸 帆爸"},
      {"冯春智爸", "冯/n 春智爸/ngpngpngp", "冯春智 春智 冯爸 冯春智爸 春智爸"},
      // So is a prefix before the engine's person that ends in one, but not before a word.
      {"阿方姐", "阿/n 方姐/ngpngp", "阿方 阿姐 阿方姐 方姐"},
      {"阿明哥", "阿明/n 哥/n", "阿明 阿哥 阿明哥"},
      // Beside anything else, the engine's person stays whole, after a word of its own that begins
      // the contact too; and after a class, which the engine reads into a person, as it reads the
      // name alone.
      {"王多哥南京", "王多哥/ngpngpngp 南京/ns", "王多哥 多哥 南京王多哥 南京的王多哥", "南京"},
      {"附中何多哥", "附中/f 何多哥/ngpngpngp", "何多哥 多哥 附中何多哥 附中的何多哥", "附中"},
      {"高三五班何多哥", "高三/n 五/m 班何/ngpngp 多哥/ns|何多哥/ngpngpngp",
       "何多哥 多哥 高三五班何多哥 高三五班的何多哥", "高三五班"},
      // Two same characters after a surname are one given name.
      {"梅都都长城", "梅/n 都/d 都/d 长城/ns", "梅都都 都都 长城梅都都 长城的梅都都", "长城"},
      {"李春春恒大", "李春春/ngpngpngp 恒/n 大/a", "李春春 春春 恒大李春春 恒大的李春春", "恒大"},
  });
}

// The engine may read a word across a name and a department, which it reads whole where it is asked
// for the department alone; and a name that nothing but the department tells ends where it begins.
TEST_F(Cuts, ADepartmentThatTheEngineReadsAcross) {
  expect_analysis({
      {"刘志德安保部", "刘志/ngpngp 德安/ns 保部/ngpngp | 安保部/ngpngpngp",
       "刘志德 志德 安保部刘志德 安保部的刘志德", "安保部"},
      {"王立发售后部", "王立/ngpngp 发售/v 后部/f | 售后/n 部/n",
       "王立发 立发 售后部王立发 售后部的王立发", "售后部"},
      {"总务科何塞", "总务/n 科何/n 塞/n | 总务/n 科/n", "何塞 总务科何塞 总务科的何塞", "总务科"},
      // A role is stored as a department is, and the engine reads its last character into the
      // person as a surname.
      {"快递员王文盛", "快递/v 员王文/ngpngpngp 盛/n | 快递/v 员/n",
       "王文盛 文盛 快递员王文盛 快递员的王文盛", "快递员"},
      {"快递员王伟", "快递/v 员王/ngpngp 伟/n | 快递/v 员/n", "王伟 快递员王伟 快递员的王伟",
       "快递员"},
      {"卡洛德财务部", "卡洛/n 德/ns 财务部/n", "卡洛德 洛德 财务部卡洛德 财务部的卡洛德",
       "财务部"},
      // So is a workplace of two.
      {"王文通车间", "王文/ngpngp 通车/n 间/f", "王文通 文通 车间王文通 车间的王文通", "车间"},
      // After a firm or body, as before the person alone.
      {"人民医院总务科何医生", "人民/n 医院/n 总务/n 科何/n 医生/n | 总务/n 科/n", "何医生",
       "人民医院总务科"},
      {"协和医院总务科何塞主任", "协和/ns 医院/n 总务/n 科何/n 塞/n 主任/n | 总务/n 科/n",
       "何塞 何主任 何塞主任", "协和医院总务科"},
      // A person that the engine reads before the word across is no head of a department.
      {"王伟办公电话", "王伟/ngpngp 办公/n 电话/n | 王伟/ngpngp 办/n",
       "王伟 办公电话王伟 办公电话的王伟", "办公电话"},
      // A person of the engine's that ends as a body does is somebody where a compound surname
      // begins it.
      {"华为欧阳署律师", "华为/n 欧阳署/ngpngpngp 律师/n", "欧阳署 欧阳 欧阳律师 欧阳署律师",
       "华为"},
      // Nor of a firm that the contact ends in, whose first word ends as a department does.
      {"王伟牙科诊所", "王伟/ngpngp 牙科/n 诊所/n", "王伟 牙科诊所王伟 牙科诊所的王伟", "牙科诊所"},
      {"陈刚牙科诊所", "陈/n 刚/a 牙科/n 诊所/n", "陈刚 牙科诊所陈刚 牙科诊所的陈刚", "牙科诊所"},
      {"南宁牙科诊所", "南宁/ns 牙科/n 诊所/n", ""},
      {"南京王伟牙科诊所", "南京/ns 王伟/ngpngp 牙科/n 诊所/n", "王伟", "南京 牙科诊所"},
  });
}

// A known person is a word of the engine's, and a name beside a department or after a relation
// where a surname begins it; a word without one, or a place, before a body is nobody.
TEST_F(Cuts, AKnownPersonThatTheEngineReadsAsAWord) {
  expect_analysis({
      {"方志敏工会", "方志敏/n 工会/n", "方志敏 志敏 工会方志敏 工会的方志敏", "工会"},
      {"何香凝品质部", "何香凝/n 品质/n 部/n", "何香凝 香凝 品质部何香凝 品质部的何香凝", "品质部"},
      {"表哥曾国藩", "表哥/n 曾国藩/ns", "曾国藩 国藩"},
      {"巨人网络方志敏经理", "巨人/n 网络/n 方志敏/n 经理/n",
       "方志敏 志敏 方经理 志敏经理 方志敏经理", "巨人网络"},
      {"红十字总部", "红十字/n 总部/n", ""},
      {"马德里分部", "马德里/ns 分部/n", ""},
  });
}

// The lists of a build, with the surnames the commonest first: a hundred common ones, for most of
// which rare characters stand in here, and then rarer ones.
class BareNames : public Cuts {
 protected:
  BareNames() {
    std::string surnames = gbk("吴\n刘\n史\n金\n杜\n马\n安\n石\n黄\n王\n");
    for (char trail = '\xA1'; surnames.size() < 100 * 3; ++trail) {
      surnames += std::string{'\xD8', trail, '\n'};
    }
    surnames += gbk("崇\n莫\n和\n常\n德\n无\n区\n章\n楼\n康\n段\n");
    expander.fini();
    paths["family_name"] = files.write("family_name", surnames);
    paths["stopwords_name"] = files.write("stopwords_name", gbk("南宁\n太原\n石家庄\n手机"));
    EXPECT_EQ(expander.init(paths), 0);
  }
};

// A bare name of three keeps its given name where the engine reads it as one word that ends as a
// body does or that its dictionary holds, when a common surname begins it; a rarer one begins a
// place or a body unless the engine reads both the name and its given name as words, and one that
// begins with a word, a noun that ends as a body does, or a listed city, stays whole. A name in 氏
// is a person of the clan. A city that the engine reads as the given name of a bare name is
// offered.
TEST_F(BareNames, GiveTheirGivenNameWhereTheEngineReadsAWord) {
  expect_analysis({
      {"吴柏村", "吴柏村/ngpngpngp", "柏村"},
      {"刘清署", "刘清署/ngpngpngp", "清署"},
      {"史可望", "史可望/n", "可望"},
      {"金大同", "金大同/n | 金大/ngpngp", "大同"},
      {"杜太原", "杜太原/ngpngpngp", "太原"},
      {"马南宁", "马南宁/ngpngpngp", "南宁"},
      // So is one that it reads as a surname and a city, where it reads the first two as a word
      // too, but not as a person.
      {"石太原", "石/n 太原/ns | 石太/ns", "太原"},
      {"王太原", "王/n 太原/ns | 王太/ngpngp", ""},
      {"崇文县", "崇文县/ngpngpngp", ""},
      {"常修院", "常修院/ngpngpngp | 常修/ngpngp | 修院/n", "修院"},
      {"德新社", "德新社/ngpngpngp | 德新/ngpngp", ""},
      {"无名氏", "无名氏/n | 无名/a", "名氏"},
      {"莫斯塔", "莫斯塔/n", ""},
      {"安理会", "安理会/n", ""},
      {"黄金周", "黄金周/n | 黄金/n", ""},
      {"王家村", "王家村/ngpngpngp | 王家/n", ""},
      {"石家庄", "石家庄/ngpngpngp", ""},
  });
}

// Two characters at the start are a firm's short name where a rarer surname or none begins them:
// before one of the commonest surnames and a name of three, and before a name of three that no
// surname begins and that the engine does not know. One of the commonest surnames alone after a
// noun and before a title is the person's, though the engine reads it as a place.
TEST_F(BareNames, AShortFirmOrANounBeforeTheName) {
  expect_analysis({
      {"崇光吴永安", "崇光吴/ngpngpngp 永安/n", "吴永安 永安 崇光吴永安 崇光的吴永安", "崇光"},
      // Before a place, the engine's person stays.
      {"莫文金沈阳", "莫文金/ngpngpngp 沈阳/ns", "莫文金 文金 沈阳莫文金 沈阳的莫文金", "沈阳"},
      {"海尔让雷诺", "海尔/n 让/v 雷诺/n", "让雷诺 雷诺 海尔让雷诺 海尔的让雷诺", "海尔"},
      {"美美让雷诺", "美/a 美/a 让/v 雷诺/n", "让雷诺 雷诺 美美让雷诺 美美的让雷诺", "美美"},
      {"卫健刘主任", "卫健/n 刘/ns 主任/n", "刘主任", "卫健"},
      // A name of three before two titles is the name, which no firm heads.
      {"崇光安老师助理", "崇光安/ngpngpngp 老师/n 助理/n",
       "崇光安 光安 崇老师助理 光安老师助理 崇光安老师助理"},
  });
  // Before a name of three and a title, the engine reads the firm and the surname as a person,
  // and the given name as a word that passes for a firm's short name after a name; or it reads
  // the firm as a word and the name as a person, which a name before a firm passes for too. Asked
  // alone, it reads a firm as one word of nobody, or apart before one of the commonest surnames,
  // and the head of a name as a person. One of the commonest surnames begins a name.
  expect_analysis({
      {"崇光莫道行经理", "崇光/n 莫道行/ngpngpngp 经理/n | 崇光莫/ngpngpngp | 道行/n",
       "莫道行 道行 莫经理 道行经理 莫道行经理", "崇光"},
      {"王朝明人保律师", "王朝/n 明人保/ngpngpngp 律师/n | 王朝明/ngpngpngp | 人保/n",
       "王朝明 朝明 王律师 朝明律师 王朝明律师", "人保"},
      {"崇光王育德经理", "崇光王/ngpngpngp 育德/n 经理/n | 崇光/n | 育德/n | 崇光王/ngpngpngp",
       "王育德 育德 王经理 育德经理 王育德经理", "崇光"},
      {"崇光王不同经理", "崇光王/ngpngpngp 不同/a 经理/n | 崇/n 光/a | 不同/a | 崇光王/ngpngpngp",
       "王不同 不同 王经理 不同经理 王不同经理", "崇光"},
      {"崇光王育德经理", "崇光王/ngpngpngp 育德/n 经理/n | 崇光/ngpngp | 育德/n | 崇光王/ngpngpngp",
       "崇光王 光王 崇经理 光王经理 崇光王经理", "育德"},
      // Where one of the commonest surnames begins the two, or the engine reads them alone as a
      // person, the engine asked for the two and the name together, without the title, reads the
      // firm as one word, or apart before one of the commonest surnames, and the name whole.
      {"王宁莫道行经理",
       "王宁/n 莫道行/ngpngpngp 经理/n | 王宁莫/ngpngpngp | 道行/n | 王宁/n 莫道行/ngpngpngp",
       "莫道行 道行 莫经理 道行经理 莫道行经理", "王宁"},
      {"王宗莫国美经理",
       "王宗/n 莫国美/ngpngpngp 经理/n | 王宗莫/ngpngpngp | 国美/n | 王宗莫/ngpngpngp 国美/n",
       "王宗莫 宗莫 王经理 宗莫经理 王宗莫经理", "国美"},
      {"崇光王育德经理",
       "崇/n 光/n 王育德/ngpngpngp 经理/n | 崇光/ngpngp | 育德/n | 崇光王/ngpngpngp | "
       "崇/n 光/n 王育德/ngpngpngp",
       "王育德 育德 王经理 育德经理 王育德经理", "崇光"},
      // Two characters that the engine reads apart before its person of three, which one of the
      // commonest surnames begins, are a firm, whatever surname begins them.
      {"王宁刘育德经理", "王/n 宁/a 刘育德/ngpngpngp 经理/n | 王宁刘/ngpngpngp | 育德/n",
       "刘育德 育德 刘经理 育德经理 刘育德经理", "王宁"},
      // Before a rarer common surname, the engine reads them apart in the contact and with the
      // name alone.
      {"崇光莫道行经理",
       "崇/n 光/n 莫道行/ngpngpngp 经理/n | 崇光/ngpngp | 道行/n | 崇光莫/ngpngpngp | "
       "崇/n 光/n 莫道行/ngpngpngp",
       "莫道行 道行 莫经理 道行经理 莫道行经理", "崇光"},
      // Two that no surname begins, which the engine reads into a person with one of the
      // commonest surnames before the given name that it reads as a person too.
      {"恒大王育德经理", "恒大王/ngpngpngp 育德/ngpngp 经理/n | 恒/n 大/a",
       "王育德 育德 王经理 育德经理 王育德经理", "恒大"},
  });
}

// A firm's short name before a surname and a title, which the engine reads into a person with the
// firm or with its last character, or into a word across them. The engine asked for the two
// characters alone reads a firm as one word; where it reads them as a person, or before a rarer
// surname, it reads the surname before 某 as a person after a firm, and a name of three whole. A
// name begins with one of the commonest surnames. Before a rarer surname, two characters that
// none of the common surnames begins are a firm where the engine reads them before the surname
// and 某 as one word that is no person or place.
TEST_F(BareNames, AShortFirmBeforeASurnameAndATitle) {
  expect_analysis({
      {"农行莫经理", "农行莫/ngpngpngp 经理/n | 农行/n 莫/n 某/r", "莫经理", "农行"},
      {"崇光莫经理", "崇光莫/ngpngpngp 经理/n | 崇光/n 莫/n 某/r",
       "崇光莫 光莫 崇经理 光莫经理 崇光莫经理"},
      {"农安莫经理", "农安莫/ngpngpngp 经理/n | 农安/ns 莫/n 某/r",
       "农安莫 安莫 安莫经理 农安莫经理"},
      // 和 before a title alone joins no second person.
      {"农行和经理", "农行/n 和/c 经理/n", "和经理", "农行"},
      {"崇光王经理", "崇光王/ngpngpngp 经理/n | 崇光/n", "王经理", "崇光"},
      {"崇光王经理", "崇光王/ngpngpngp 经理/n | 崇光/ngpngp | 崇/n 光/n 王某/ngpngp", "王经理",
       "崇光"},
      {"崇光莫律师", "崇光莫/ngpngpngp 律师/n | 崇光/n 莫某/ngpngp", "莫律师", "崇光"},
      {"崇光莫律师", "崇光莫/ngpngpngp 律师/n | 崇光莫/ngpngpngp 某/r",
       "崇光莫 光莫 崇律师 光莫律师 崇光莫律师"},
      {"农行王经理", "农/n 行王/n 经理/n | 农行/n", "王经理", "农行"},
      {"人保王经理", "人/n 保王/ngpngp 经理/n", "王经理", "人保"},
      {"南宁崇光王经理", "南宁/ns 崇光王/ngpngpngp 经理/n | 崇光/n", "王经理", "南宁崇光"},
      {"崇光王经理", "崇光王/ngpngpngp 经理/n | 崇光/ngpngp",
       "崇光王 光王 崇经理 光王经理 崇光王经理"},
      {"崇光莫经理", "崇光莫/ngpngpngp 经理/n | 崇光/n", "崇光莫 光莫 崇经理 光莫经理 崇光莫经理"},
      {"金山王经理", "金山王/ngpngpngp 经理/n | 金山/n", "金山王 山王 金经理 山王经理 金山王经理"},
  });
}

// Before a surname and 先生 or a relation, a firm or role that the engine reads alone as one word
// that is no person tells where the name begins before any common surname, and two characters
// that it reads apart before one of the commonest.
TEST_F(BareNames, AFirmOrRoleBeforeASurnameAndHowItIsAddressed) {
  expect_analysis({
      {"家政莫表哥", "家/n 政莫/ngpngp 表哥/n | 家政/n", "莫表哥", "家政"},
      {"对门王姨", "对/p 门王/ngpngp 姨/n | 对/p 门/n", "王姨", "对门"},
      // The engine's person after a word of two that it reads holds the surname.
      {"家政莫王姐", "家政/n 莫王姐/ngpngpngp | 家政/n 莫/n", "莫王姐 王姐 家政莫王姐 家政的莫王姐",
       "家政"},
  });
}

// Digits count what follows them: a rarer surname right after them is what they count before a
// name that a common surname begins, and the engine's person from it is that name. One of the
// commonest surnames begins a name there. Letters or digits that begin a firm before a surname
// and a title tell where the firm ends, and its ideographs alone are no firm.
TEST_F(BareNames, WhatLettersOrDigitsBegin) {
  expect_analysis({
      {"5区章飞", "五/m 区章飞/ngpngpngp", "章飞"},
      {"3楼康宁", "三/m 楼康宁/ngpngpngp", "康宁"},
      {"3楼康宁经理", "三/m 楼康宁/ngpngpngp 经理/n", "康宁 康经理 康宁经理"},
      {"5区段卫东", "五/m 区段/n 卫东/ngpngp", "段卫东 卫东"},
      {"3楼康经理", "三/m 楼康/ngpngp 经理/n", "康经理"},
      {"5区段经理", "五/m 区段/n 经理/n", "段经理"},
      {"3王建国", "三/m 王建国/ngpngpngp", "王建国 建国"},
      {"58同城石经理", "五十八/m 同城石/ngpngpngp 经理/n", "石经理"},
  });
}

// A surname with a title or a way of addressing someone is a surname alone: 王阿姨 is nobody's
// 王阿, and a firm before it is no one's surname.
TEST_F(Cuts, ASurnameBeforeATitle) {
  expect_analysis({
      {"王阿姨", "王/n 阿姨/n", ""},
      {"张小姐", "张/q 小姐/n", ""},
      {"王大哥", "王/n 大哥/n", ""},
      {"党委何老师", "党委/n 何/r 老师/n", "何老师", "党委"},
      {"上海电力张经理", "上海/ns 电力/n 张/q 经理/n", "张经理", "上海电力"},
      {"中医院冯护士长", "中医院/n 冯/n 护士长/n", "冯护士长", "中医院"},
      // A surname and a title that begin the contact are the person before where it works.
      {"王主任马钢", "王/n 主任/n 马钢/n", "王主任", "马钢"},
      {"王总马钢", "王/n 总/n 马钢/n", "王总", "马钢"},
      // The engine reads the surname as a place.
      {"陈主任马钢", "陈/ns 主任/n 马钢/n", "陈主任", "马钢"},
      // A relation after the surname is no nickname after a firm's short name.
      {"物业王大哥", "物业/n 王/n 大哥/n | 物业王/n", "王大哥", "物业"},
      // A firm's short name or a role before a surname and 先生, 小姐 or a relation, which the
      // engine reads into a person with the surname, or apart: asked alone, it reads the firm as
      // a word that is no person or place, or apart. It reads the head of a name as a person or
      // a place.
      {"对门王姨", "对/p 门王/ngpngp 姨/n | 对/p 门/n", "王姨", "对门"},
      {"保安冯表哥", "保安冯/ngpngpngp 表哥/n | 保安/n", "冯表哥", "保安"},
      {"中交张先生", "中/f 交/v 张/q 先生/n | 中/f 交/v", "张先生", "中交"},
      {"比亚迪郭小姐", "比亚/ns 迪郭/ngpngp 小姐/n | 比亚/ns 迪/n", "郭小姐", "比亚迪"},
      {"加米王先生", "加米王/ngpngpngp 先生/n | 加米/ns", "加米王 米王 米王先生 加米王先生"},
      {"加米王先生", "加米王/ngpngpngp 先生/n | 加米/ngpngp", "加米王 米王 米王先生 加米王先生"},
      // The engine reads 陈 as a place, but a firm before it tells that it is a surname.
      {"人民医院陈医生", "人民/n 医院/n 陈/ns 医生/n", "陈医生", "人民医院"},
      // A surname that ends the contact after a title of two is called by it, as is a name.
      {"经理王", "经理/n 王/n", "王经理"},
      {"上海电力经理张", "上海/ns 电力/n 经理/n 张/q", "张经理", "上海电力"},
      {"经理王伟", "经理/n 王伟/ngpngp", "王伟 王经理 王伟经理"},
  });
  text_set aliases, second, working;
  scripted_words = "协和医院/n 王/n 医生/n";
  expander.extract_person_name(gbk("协和医院王医生"), aliases, second, working);
  EXPECT_EQ(readable(working), words("王医生 协和医院"));
  // A surname and a title that begin the contact are the person too where the engine reads the
  // firm after them as a person or into a word with the title, or the two as one person, and
  // where the surname and the title's first character would end a firm before a name.
  expander.fini();
  paths["title"] = files.write("title", gbk("经理\n主任\n院长"));
  paths["family_name"] = files.write("family_name", gbk("任\n长\n马\n顾\n姜\n国"));
  EXPECT_EQ(expander.init(paths), 0);
  expect_analysis({
      {"姜主任国网", "姜/n 主任/n 国网/ngpngp", "姜主任", "国网"},
      {"顾经理人保", "顾/v 经理人/n 保/v", "顾经理", "人保"},
      {"姜经理马钢", "姜经理/ngpngpngp 马钢/n|姜经理/ngpngpngp", "姜经理", "马钢"},
      {"任院长马钢", "任/r 院长/n 马钢/ns", "任院长", "马钢"},
  });
}

// A person that begins with no surname is not called by its first character with the title: 加米奥
// is no 加经理, as 阿方 of 阿方姐, which a prefix begins, is 阿姐.
TEST_F(Cuts, OnlyASurnameOrAPrefixIsCalledWithTheTitle) {
  expect_analysis({
      {"加米奥经理", "加米奥/ngpngpngp 经理/n", "加米奥 米奥 米奥经理 加米奥经理"},
      {"琦君经理", "琦君/ngpngp 经理/n", "琦君 琦君经理"},
      {"琦君妈妈", "琦君/ngpngp 妈妈/n", "琦君 琦君妈妈"},
  });
}

// A title that ends the contact after a firm, place or department beside the person is the
// person's.
TEST_F(Cuts, ATitleAfterTheFirmOrPlaceBesideTheName) {
  expect_analysis({
      {"张伟华为经理", "张伟/ngpngp 华为/n 经理/n", "张伟 张经理 张伟经理", "华为"},
      {"何德明中兴经理", "何德明/ngpngpngp 中兴/ns 经理/n",
       "何德明 德明 何经理 德明经理 何德明经理", "中兴"},
      {"王德高南京律师", "王德高/ngpngpngp 南京/ns 律师/n",
       "王德高 德高 王律师 德高律师 王德高律师", "南京"},
      {"冯文策南京中兴经理", "冯文策/ngpngpngp 南京/ns 中兴/ns 经理/n",
       "冯文策 文策 冯经理 文策经理 冯文策经理", "南京中兴"},
      {"刘军技术部主任", "刘军/ngpngp 技术部/n 主任/n", "刘军 刘主任 刘军主任", "技术部"},
      {"李尚文质检科主任", "李尚文/ngpngpngp 质检/n 科/n 主任/n",
       "李尚文 尚文 李主任 尚文主任 李尚文主任", "质检科"},
      // The engine reads a firm after the place as a person.
      {"王仲淮兰州海信律师", "王仲淮/ngpngpngp 兰州/ns 海信/ngpngp 律师/n",
       "王仲淮 仲淮 王律师 仲淮律师 王仲淮律师", "兰州海信"},
      {"夏道隆长春康师傅老师", "夏道隆/ngpngpngp 长春/ns 康师傅/ngpngpngp 老师/n",
       "夏道隆 道隆 夏老师 道隆老师 夏道隆老师", "长春康师傅"},
      // A listed city that the engine reads as a noun.
      {"刘文杰南京苏宁经理", "刘文杰/ngpngpngp 南京/n 苏宁/ngpngp 经理/n",
       "刘文杰 文杰 刘经理 文杰经理 刘文杰经理", "南京苏宁"},
      // A firm's short name that the engine reads apart.
      {"何建国滴滴老师", "何建国/ngpngpngp 滴/v 滴/v 老师/n",
       "何建国 建国 何老师 建国老师 何建国老师", "滴滴"},
      // Between a firm and a title, a person of the engine's that ends as a body does, and that
      // it reads as a person alone too.
      {"网易王茂系老师", "网易/nz 王茂系/ngpngpngp 老师/n|王茂系/ngpngpngp",
       "王茂系 茂系 王老师 茂系老师 王茂系老师", "网易"},
      {"华为李由校主任", "华为/nz 李由校/ngpngpngp 主任/n|李由校/ngpngpngp",
       "李由校 由校 李主任 由校主任 李由校主任", "华为"},
  });
}

// A name before a firm's short name of two and a title is the name that the engine reads alone,
// however it reads the contact: the name's last character with the firm, the name's head into
// the firm, or the firm as a person. The firm goes with the title, not into the name.
TEST_F(Cuts, AFirmsShortNameAfterTheName) {
  expect_analysis({
      {"冯志明人保律师", "冯志/ngpngp 明人保/ngpngpngp 律师/n|人/n 保/v|冯志明/ngpngpngp",
       "冯志明 志明 冯律师 志明律师 冯志明律师", "人保"},
      {"冯丽华中行经理", "冯丽/ngpngp 华中/ns 行/n 经理/n|中行/n|冯丽华/ngpngpngp",
       "冯丽华 丽华 冯经理 丽华经理 冯丽华经理", "中行"},
      {"王玄宗恒大律师", "王/n 玄宗恒/ngpngpngp 大/a 律师/n|恒/n 大/a|王玄宗/ngpngpngp",
       "王玄宗 玄宗 王律师 玄宗律师 王玄宗律师", "恒大"},
      {"曾文静国网医生", "曾/n 文静/a 国网/ngpngp 医生/n|曾文静/ngpngpngp",
       "曾文静 文静 曾医生 文静医生 曾文静医生", "国网"},
      // 和 that the engine reads alone ends the name before a firm, but not before a person.
      {"王春和华为律师", "王春/ngpngp 和/c 华为/n 律师/n|华为/n|王春和/ngpngpngp",
       "王春和 春和 王律师 春和律师 王春和律师", "华为"},
      // A surname of two, which the engine reads as a place.
      {"欧阳强中行经理", "欧阳/ns 强中行/ngpngpngp 经理/n|中行/n|欧阳强/ngpngpngp",
       "欧阳强 欧阳 欧阳经理 欧阳强经理", "中行"},
      // A name of two, where the run holds no name of three, a firm and a title.
      {"刘浩人保助理", "刘浩人/ngpngpngp 保/v 助理/n|人/n 保/v|刘浩/ngpngp", "刘浩 刘助理 刘浩助理",
       "人保"},
      // Without a title, where the firm alone is one word.
      {"马表元阿里", "马表/ngpngp 元阿里/ngpngpngp|阿里/n|马表元/ngpngpngp",
       "马表元 表元 阿里马表元 阿里的马表元", "阿里"},
      // Without a title, where the engine reads nothing across the name's end and the firm as one
      // noun, or as a surname that it reads as a noun and a character; asked alone, it reads the
      // name as a person.
      {"曾表方阿里", "曾/v 表/v 方/n 阿里/n|曾表方/ngpngpngp",
       "曾表方 表方 阿里曾表方 阿里的曾表方", "阿里"},
      {"王德宏春兰", "王德宏/ngpngpngp 春/n 兰/n|王德宏/ngpngpngp",
       "王德宏 德宏 春兰王德宏 春兰的王德宏", "春兰"},
      {"李春春夏新", "李春春/ngpngpngp 夏/n 新/a|李春春/ngpngpngp",
       "李春春 春春 夏新李春春 夏新的李春春", "夏新"},
      // A word of place or a verb begins no firm, and the name ends in a person of two.
      {"王德宏春兰", "王德宏/ngpngpngp 春/v 兰/n|王德宏/ngpngpngp", "春兰 王德宏春兰 王德宏的春兰",
       "王德宏"},
      // A word from the name into two that the engine reads alone apart begins a department.
      {"刘杰采购部律师", "刘杰/ngpngp 采购/vn 部/n 律师/n|购/v 部/n|刘杰采/ngpngpngp",
       "刘杰 刘律师 刘杰律师", "采购部"},
  });
  // The lists read the firm's last character into a title, where the engine reads the firm alone
  // as one word, or take it off the end of a name, where the engine reads the firm as one noun.
  expander.fini();
  paths["title"] = files.write("title", gbk("主任\n科主任"));
  paths["suffix_name"] = files.write("suffix_name", gbk("家\n的"));
  EXPECT_EQ(expander.init(paths), 0);
  expect_analysis({
      {"刘斌万科主任", "刘斌/ngpngp 万科/nz 主任/n|万科/nz|刘斌/ngpngp", "刘斌 刘主任 刘斌主任",
       "万科"},
      {"欧阳强美的", "欧阳强/ngpngpngp 美的/n|欧阳强/ngpngpngp",
       "欧阳强 欧阳 美的欧阳强 美的的欧阳强", "美的"},
  });
}

// 小 or 老 and a surname are the person, called by that surname, in every shape that a name of two
// takes; its title goes after the surname, and the word after it is no given name of the surname's.
TEST_F(Cuts, APersonCalledByTheSurnameAfterAPrefix) {
  expect_analysis({
      {"华为小李", "华为/n 小/a 李/n", "小李 华为小李 华为的小李", "华为"},
      // The firm begins with a surname, and the engine reads 老李 as a word.
      {"马钢老李", "马钢/n 老李/n", "老李 马钢老李 马钢的老李", "马钢"},
      {"小李华为", "小/a 李/n 华为/n", "小李 华为小李 华为的小李", "华为"},
      // A person of the engine's goes on past the surname, unless a place or firm is read into it.
      {"小王建国", "小/a 王建国/ngpngpngp", "王建国 建国"},
      // A place of the engine's that no list holds is a given name as often.
      {"小王永昌", "小/a 王永昌/ngpngpngp | 永昌/ns", "王永昌 永昌"},
      {"老马南京", "老/a 马南京/ngpngpngp", "老马 南京老马 南京的老马", "南京"},
      // The engine reads the prefix and the surname as a word: a person after it, or two
      // characters that are no word, is the given name, and a firm after it is the firm.
      {"小马文博", "小马/n 文博/ngpngp", "马文博 文博"},
      {"小何守正", "小何/n 守/v 正/a", "何守正 守正"},
      // Unless the lists put the word after names: 老公 is no caller and the surname 公.
      {"老公王伟", "老公/n 王伟/ngpngp", "王伟"},
      {"小马华为", "小马/n 华为/n", "小马 华为小马 华为的小马", "华为"},
      {"小王经理", "小/a 王/n 经理/n", "小王 王经理 小王经理"},
      {"华为小李经理", "华为/n 小/a 李/n 经理/n", "小李 李经理 小李经理", "华为"},
      {"老欧阳经理", "老/a 欧阳/nr 经理/n", "老欧阳 欧阳 欧阳经理 老欧阳经理"},
      // After a surname, 小 begins a given name.
      {"欧阳小方南京", "欧阳/nr 小方/n 南京/ns", "欧阳小方 欧阳 小方 南京欧阳小方 南京的欧阳小方",
       "南京"},
  });
  // 小 calls the person by the surname, and comes off it only where the cut stands apart, or
  // where the engine reads all that follows it as one person.
  expect_cores({{"小李华为", "小/a 李/n 华为/n", ""},
                {"小王经理", "小/a 王/n 经理/n", ""},
                {"邻居王伟", "邻居/n 王伟/ngpngp", "王伟"},
                {"小张伟", "小张/n 伟/a", "张伟"},
                {"老王建国", "老王/n 建国/v | 王建国/ngpngpngp", "王建国"},
                {"老马南京", "老/a 马南京/ngpngpngp", ""},
                // Nor where it begins the person's title.
                {"老师李娜", "老师/n 李娜/ngpngp", ""}});
}

// The engine reads across a bracket as though it were not there, in one word that is no reading
// of either run; each is read alone.
TEST_F(Cuts, RunsThatTheEngineReadsAsOneWord) {
  expect_analysis({
      {"【华为】张德明", "华为张德明/nngpngpngp | 华为/n | 张德明/ngpngpngp", "张德明 德明",
       "华为"},
      // A listed city is no firm.
      {"[南京]陈伟", "南京陈伟/nsngpngp | 南京/ns | 陈伟/ngpngp", "陈伟"},
  });
}

// What is left once a suffix is off is offered where the suffix is a word of its own, and not
// where the engine reads it as the end of a longer word.
TEST_F(Cuts, ASuffixComesOffWhereItIsAWord) {
  expect_cores({{"王伟老家", "王伟/ngpngp 老家/n", ""},
                {"刘军家", "刘军/ngpngp 家/n", "刘军"},
                {"李德明号", "李德明/ngpngpngp 号/q", "李德明"},
                // Nor where it is the title of the last of several people.
                {"王总李总", "王/n 总/n 李/n 总/n", ""}});
}

// A word of two that the engine reads right after its person follows the person, and its last
// character is no suffix that ends the name: 管家 of 王伟管家, but not 良家 of 马国良家, nor a
// title.
TEST_F(Cuts, AWordReadAfterThePersonKeepsItsLastCharacter) {
  expect_analysis({
      {"王伟管家", "王伟/ngpngp 管家/n", "王伟 管家王伟 管家的王伟", "管家"},
      {"张伟东家", "张伟/ngpngp 东家/n", "张伟 东家张伟 东家的张伟", "东家"},
      {"马国良家", "马/a 国/n 良家/n", "马国良 国良"},
      {"王镐全总", "王镐/ngpngp 全总/n", "王镐全 镐全 王总 镐全总 王镐全总"},
  });
}

// Listed words that overlap are one label after the name: 新号 and 号码 of 新号码, where 新 would
// end a given name as readily.
TEST_F(Cuts, ListedWordsThatOverlapAreOneLabel) {
  expander.fini();
  paths["stopwords_name"] = files.write("stopwords_name", gbk("手机\n号码\n新号\n老号"));
  paths["suffix_name"] = files.write("suffix_name", gbk("号码\n新号\n老号\n手机"));
  EXPECT_EQ(expander.init(paths), 0);
  expect_analysis({
      {"陈蓬新号码", "陈蓬新/ngpngpngp 号码/n", "陈蓬"},
      {"李适老号码", "李/n 适/v 老/a 号码/n", "李适"},
      {"陈建新手机", "陈建新/ngpngpngp 手机/n", "陈建新 建新"},
  });
  expect_cores({{"陈蓬新号码", "陈蓬新/ngpngpngp 号码/n", ""},
                {"陈建新手机", "陈建新/ngpngpngp 手机/n", "陈建新"}});
}

// 前 and 老 before a relation say when or how long the person was it, whatever the engine reads
// them into; 前台 is no relation, and 老 before a title ends the given name 元老.
TEST_F(Cuts, ARelationOfOnceOrOfLongStanding) {
  expect_analysis({
      {"王伟前同事", "王伟前/ngpngpngp 同事/n", "王伟"},
      {"王守仙老同事", "王守/ngpngp 仙老/n 同事/n", "王守仙 守仙"},
      {"王伟前台", "王伟/ngpngp 前台/n", "王伟 前台王伟 前台的王伟", "前台"},
      {"王元老医生", "王元老/ngpngpngp 医生/n", "王元老 元老 王医生 元老医生 王元老医生"},
  });
  expect_cores(
      {{"王伟前同事", "王伟前/ngpngpngp 同事/n", ""}, {"王伟同事", "王伟/ngpngp 同事/n", "王伟"}});
}

// Two people, a transliterated name and its title.
TEST_F(Cuts, PeopleThatASeparatorOrADotJoins) {
  expect_analysis({
      {"郭宗/任天成", "郭宗任天成/ngpngpngpngpngp", "郭宗 任天成 天成"},
      {"蔡景川和陈作习", "蔡景川/ngpngpngp 和/c 陈作习/ngpngpngp", "蔡景川 景川 陈作习 作习"},
      {"游锡昆与让切克", "游锡昆/ngpngpngp 与/p 让/v 切克/n", "游锡昆 锡昆 让切克 切克"},
      // The engine reads 和 into either person, or into a word with a piece of the first.
      {"张立和王建军", "张立/ngpngp 和王建军/ngpngpngpngp", "张立 王建军 建军"},
      {"刘德和张千", "刘德和/ngpngpngp 张千/ngpngp", "刘德 张千"},
      // 和 that the engine reads alone ends no name before a firm's short name, though it reads
      // the name and 和 as one person when they are asked alone.
      {"王伟和李娜经理", "王伟/ngpngp 和/c 李娜/ngpngp 经理/n | 王伟和/ngpngpngp", "王伟 李娜"},
      {"郭子维和马林", "郭子/ngpngp 维和/n 马林/ngpngp", "郭子维 子维 马林"},
      // A department alone after 和 is nobody, and 和 ends the name before it.
      {"陈彦和销售部", "陈彦/ngpngp 和/c 销售部/n", "陈彦和 彦和 销售部陈彦和 销售部的陈彦和",
       "销售部"},
      // A name that the engine does not know it reads in pieces, at the start or after a firm; a
      // place before the surname 和 is one word.
      {"冯体字和商武", "冯体/n 字/n 和商武/ngpngpngp", "冯体字 体字 商武"},
      {"宏达王平和李娜", "宏达/nz 王/n 平/a 和李娜/ngpngpngp", "王平 李娜", "宏达"},
      // A name of two after a firm's short name, which the engine reads into the firm or as a
      // noun, before 和 and a surname.
      {"瑞丰张植和王巨", "瑞丰张/ngpngpngp 植/n 和王巨/ngpngpngp", "张植 王巨", "瑞丰"},
      {"星辰春晓和王巨", "星辰/n 春晓/n 和王巨/ngpngpngp", "春晓 王巨", "星辰"},
      {"长沙和安琪", "长沙/ns 和安琪/ngpngpngp", "和安琪 安琪 长沙和安琪 长沙的和安琪", "长沙"},
      {"约翰·史密斯先生", "约翰/n 史密斯/n 先生/n", "约翰·史密斯 约翰史密斯"},
      {"尤利娅·格劳丁先生", "尤利娅/ngpngpngp 格劳丁/ngpngpngp 先生/n",
       "尤利娅·格劳丁 尤利娅格劳丁"},
      {"丹尼拉·科斯蒂安律师", "丹尼拉/n 科斯蒂安/n 律师/n", "丹尼拉·科斯蒂安 丹尼拉科斯蒂安"},
      // A firm's short name before a dotted name is no piece of it, unless it leaves too little
      // of the name's first part: 珍妮 of 珍妮弗 is a word of the engine's too.
      {"美团雷蒙·巴尔", "美团/nz 雷蒙/ngpngp 巴尔/ngpngp",
       "雷蒙·巴尔 雷蒙巴尔 美团雷蒙·巴尔 美团的雷蒙·巴尔", "美团"},
      {"腾讯约翰·史密斯经理", "腾讯/nz 约翰/n 史密斯/n 经理/n", "约翰·史密斯 约翰史密斯", "腾讯"},
      {"珍妮弗·施密特经理", "珍妮/n 弗/n 施密特/n 经理/n", "珍妮弗·施密特 珍妮弗施密特"},
      // A surname and a title after another are a second person, and a surname alone among
      // several is called with its title, as alone it would call everyone who bears it.
      {"王总李经理", "王/n 总/n 李/n 经理/n", "王总 李经理"},
      {"王经理/李主任", "王/n 经理/n 李/n 主任/n", "王经理 李主任"},
      {"张立、李律师", "张立/ngpngp 李/n 律师/n", "张立 李律师"},
      // A name written twice is one person, whom nothing parts from its copy.
      {"何德明何德明", "何德/ngpngp 明何/n 德明/ngpngp", "何德明 德明"},
      // Two persons that the engine reads side by side are two people, and a doubled given name
      // keeps the surname that the engine reads into the person before it.
      {"王伟李芳", "王伟/ngpngp 李芳/ngpngp", "王伟 李芳"},
      {"张伟李丽丽", "张伟李/ngpngpngp 丽丽/ns", "张伟 李丽丽 丽丽"},
      {"陈明刘婷婷", "陈明刘/ngpngpngp 婷婷/ngpngp", "陈明 刘婷婷 婷婷"},
  });
}

// A foreign name without a dot is spelt in characters that few words hold, which the engine reads
// as nouns: it is one name wherever it stands, called by no piece of it, as 克尔 of 迈克尔.
TEST_F(Cuts, AForeignNameWithoutADot) {
  expect_analysis({
      {"迈克尔先生", "迈克尔/n 先生/n", "迈克尔 迈克尔先生"},
      {"马克西姆经理", "马克西姆/n 经理/n", "马克西姆 马克西姆经理"},
      {"顺丰迈克尔主任", "顺丰/nz 迈克尔/n 主任/n", "迈克尔 迈克尔主任", "顺丰"},
      {"腾讯迈克尔", "腾讯/nz 迈克尔/n", "迈克尔 腾讯迈克尔 腾讯的迈克尔", "腾讯"},
      {"迈克尔华为", "迈克尔/n 华为/nz", "迈克尔 华为迈克尔 华为的迈克尔", "华为"},
  });
}

}  // namespace
}  // namespace pres
