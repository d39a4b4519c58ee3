// Contacts through the exports with everything that dist holds: its configuration, its lists and
// its speech pack.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <span>

#include "tests/pres_build/image_reader.h"
#include "tests/pres_build/readable.h"
#include "tests/pres_build/test_host.h"

namespace pres {
namespace {

class DefaultContacts : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(DIST_DIRECTORY, device.path(), std::filesystem::copy_options::recursive);
    ASSERT_EQ(pres_build_init(device.path("pres_build.cfg").c_str()), PRES_OK);
    instance = pres_build_createinst();
  }
  void TearDown() override { pres_build_fini(); }

  // The variants on the contact's line of the language-model text.
  std::vector<std::string> variants_of(std::string_view contact) const {
    const build_result result = build(instance, "contacts_lm", contact);
    EXPECT_EQ(result.status, PRES_OK) << contact;
    std::vector<std::string> variants;
    support::split_tokens(utf8(result.bytes), variants, ";\n");
    return variants;
  }

  // A contact and the variants that it must and must not give.
  struct contact_case {
    std::string_view contact;
    std::vector<std::string_view> holds, lacks;
  };

  void expect_variants(std::span<const contact_case> cases) const {
    for (const contact_case& c : cases) {
      const std::vector<std::string> variants = variants_of(c.contact);
      for (const std::string_view variant : c.holds) {
        EXPECT_THAT(variants, testing::Contains(variant)) << c.contact;
      }
      for (const std::string_view variant : c.lacks) {
        EXPECT_THAT(variants, testing::Not(testing::Contains(variant))) << c.contact;
      }
    }
  }

  // The segmented form of each text of the image's index.
  std::map<std::string, std::string> pronounced(const char* type, std::string_view lines) const {
    const build_result result = build(instance, type, lines);
    EXPECT_EQ(result.status, PRES_OK) << lines;
    return result.status == PRES_OK ? image_reader(result.bytes).pronounced_texts()
                                    : std::map<std::string, std::string>();
  }

  // How the image pronounces one text of a line's index.
  std::string pronounced_as(const char* type, std::string_view line, std::string_view text) const {
    const std::map<std::string, std::string> forms = pronounced(type, line);
    const auto found = forms.find(std::string(text));
    return found != forms.end() ? found->second : "(not in the index)";
  }

  scratch_directory device;
  void* instance = nullptr;
};

// A surname of two characters and a given name of one.
TEST_F(DefaultContacts, AShortNameAfterALongSurname) {
  const contact_case cases[] = {
      {"诸葛亮", {"诸葛"}, {"葛亮"}},
      {"北京电力诸葛亮", {"诸葛亮", "诸葛"}, {"葛亮"}},
      {"欧阳锋经理", {"欧阳锋", "欧阳", "欧阳经理"}, {"阳锋", "欧经理", "阳锋经理"}},
      {"上官云老师", {"上官云", "上官", "上官老师"}, {"官云", "上老师", "官云老师"}}};
  expect_variants(cases);
}

// A name beside a firm that has no word such as 公司 to end it.
TEST_F(DefaultContacts, ANameAfterAFirmKeepsItsCharacters) {
  const contact_case cases[] = {{"花旗国际周博", {"周博", "花旗国际"}, {"国际周"}},
                                {"中国北车王文杰", {"王文杰", "中国北车"}, {"车王文", "中国北"}},
                                {"中山太郎经理", {"中山太郎", "中山经理"}, {}},
                                {"电力公司王小明", {"王小明"}, {"司王小"}}};
  expect_variants(cases);
}

// Surnames that are words too, or rare: each keeps its name after a firm and its title forms. A
// given name whose character is a surname too is still a given name before a title.
TEST_F(DefaultContacts, EveryCommonSurnameIsASurname) {
  const contact_case cases[] = {
      {"丘伟经理", {"丘伟", "丘经理"}, {}},         {"华为公司由伟", {"由伟", "华为公司"}, {}},
      {"占强老师", {"占强", "占老师"}, {}},         {"操军总监", {"操军", "操总监"}, {}},
      {"中国银行鄂伟", {"鄂伟", "中国银行"}, {}},   {"候杰律师", {"候杰", "候律师"}, {}},
      {"敬涛经理", {"敬涛", "敬经理"}, {}},         {"代丽经理", {"代丽", "代经理"}, {}},
      {"扬志刚经理", {"扬志刚", "扬经理"}, {}},     {"王明经理", {"王明", "王经理"}, {"明经理"}},
      {"王强经理", {"王强", "王经理"}, {"强经理"}}, {"李东经理", {"李东", "李经理"}, {"东经理"}}};
  expect_variants(cases);
}

// Firms whose names begin with a rare surname keep their names, and the person keeps the forms
// with a title. A title alone is nobody's.
TEST_F(DefaultContacts, AFirmThatBeginsWithASurnameIsAFirm) {
  const contact_case cases[] = {
      {"恒宁医院于醇儒医生", {"于醇儒", "于医生", "于醇儒医生", "恒宁医院"}, {"医生", "恒宁"}},
      {"雅顿银行丁煜经理", {"丁煜", "丁经理", "丁煜经理", "雅顿银行"}, {"经理", "雅顿"}},
      {"蒂丽雪斯集团丁同益老师",
       {"丁同益", "丁老师", "丁同益老师", "蒂丽雪斯集团"},
       {"老师", "丽雪斯"}}};
  expect_variants(cases);
}

// A firm's short name before a surname and a title, which the engine reads into a person or a word
// with the surname, is the firm; the head of a name of three before a title stays the name's.
TEST_F(DefaultContacts, AShortFirmBeforeASurnameAndATitle) {
  const contact_case cases[] = {{"招行李经理", {"李经理", "招行"}, {"行李", "行李经理", "招经理"}},
                                {"格力董总", {"董总", "格力"}, {"力董", "格总"}},
                                {"人保王经理", {"王经理", "人保"}, {"保王", "人经理"}},
                                {"平安李经理", {"李经理", "平安"}, {"安李", "平经理"}},
                                {"国网王经理", {"王经理", "国网"}, {"网王", "国经理"}},
                                {"格力鲍科长", {"鲍科长", "格力"}, {"力鲍", "格科长"}},
                                {"柴骥程总", {"柴骥程", "柴总"}, {"程总"}},
                                {"古文德医生", {"古文德", "古医生"}, {"德医生"}}};
  expect_variants(cases);
}

// An errand after a name is what the user calls the person for, and no given name holds its verb,
// whatever the engine reads into the name: 修 of 李娜修电脑.
TEST_F(DefaultContacts, AnErrandAfterTheName) {
  const contact_case cases[] = {{"王伟搬家", {"王伟"}, {"王伟搬", "伟搬"}},
                                {"李娜洗车", {"李娜"}, {}},
                                {"李娜修电脑", {"李娜"}, {"李娜修", "娜修"}},
                                {"林守廉送水", {"林守廉", "守廉"}, {"林守", "廉送水"}},
                                {"林守廉送菜", {"林守廉", "守廉"}, {"林守", "廉送菜"}}};
  expect_variants(cases);
}

// A blank, a separator or digits part a contact's ideographs, and those joined are read as one
// name only where no form of that reading runs across the mark from inside a piece: none glues the
// end of one piece to the start of the next (德蔡, 伟家, 明让), and none is cut where the joined
// reading cut it (里查, 黄春). What the joined reading adds within the pieces stays: a second
// person, or the note beside the person. 和 after a name that the engine reads in pieces joins two
// people.
TEST_F(DefaultContacts, IdeographsJoinedAcrossAMark) {
  const contact_case cases[] = {{"里查德 蔡方柏", {"蔡方柏", "方柏", "里查德"}, {"德蔡", "里查"}},
                                {"黄春明/让切克", {"黄春明", "春明"}, {"明让", "黄春"}},
                                {"张伟 家", {"张伟"}, {"伟家"}},
                                {"张伟-家", {"张伟"}, {"伟家"}},
                                {"区金蓉1号", {"区金蓉", "金蓉"}, {"蓉号", "金蓉号"}},
                                {"彭世生 藤森", {"彭世生", "世生", "藤森"}, {}},
                                {"陈江 隐地", {"陈江", "隐地"}, {}},
                                {"王齐/王义彬", {"王齐", "王义彬", "义彬"}, {"齐王"}},
                                {"颜体字和商武", {"颜体字", "商武"}, {"和商武"}},
                                {"长沙和安琪", {"和安琪", "安琪"}, {}}};
  expect_variants(cases);
}

// Letters or digits that begin a contact begin its firm, and the ideographs after them up to the
// person are the firm's (店 of 4S店, 天 of 7天): no variant glues them to the person. Where the
// person follows the letters or digits, or they end the contact, its ideographs are the person; so
// are those before letters or digits that begin a firm at its end (店 of 王伟4S店). Digits count
// the character after them (区 of 5区章飞), and begin a firm before a surname and a title.
TEST_F(DefaultContacts, IdeographsAfterLettersThatBeginAFirm) {
  const contact_case cases[] = {
      {"4S店靳尚", {"靳尚"}, {"店靳尚"}},
      {"４Ｓ店靳尚", {"靳尚"}, {"店靳尚"}},
      {"4S店武老师", {"武老师"}, {"店武", "店武老师"}},
      {"7天王居信", {"王居信", "居信"}, {"天王", "天王居信", "天王的居信"}},
      {"7天夏总监", {"夏总监"}, {"天夏", "天夏总监", "天总监"}},
      {"B栋罗雨桐", {"罗雨桐", "雨桐"}, {"栋罗", "栋罗雨桐"}},
      {"1号王伟", {"王伟"}, {"号王伟"}},
      {"3M王伟", {"王伟"}, {}},
      {"王伟2", {"王伟"}, {}},
      {"王伟A", {"王伟"}, {}},
      {"李娜1号", {"李娜"}, {"李娜号"}},
      {"王伟4S店", {"王伟"}, {"王伟店"}},
      {"5区章飞", {"章飞"}, {"区章飞"}},
      {"58同城石主管", {"石主管"}, {"同城", "同城石", "城石"}},
      // A mark that folds to nothing begins no firm.
      {"；王伟", {"王伟"}, {}}};
  expect_variants(cases);
}

// What a device hears for a contact: a surname of several readings that begins it reads as a
// surname, though the engine would read the text otherwise, as a word (查明, 盖德) or as a
// character of running text (区建国, 过海燕和李娜). A word that is no name keeps its reading in a
// contact, and every reading stays as it was in TV channels and personal words.
TEST_F(DefaultContacts, ASurnameThatBeginsAContactReadsAsASurname) {
  const struct {
    const char* type;
    std::string_view text, form;
  } cases[] = {{"contacts", "区建国", "区建国/ou1jian4guo2;"},
               {"contacts", "都建国", "都建国/du1jian4guo2;"},
               {"contacts", "过海燕和李娜", "过海燕/guo1hai3yan4;和/he2;李娜/li3na4;"},
               {"contacts", "查明", "查明/zha1ming2;"},
               {"contacts", "盖德", "盖德/ge3de2;"},
               {"contacts", "句建国", "句建国/gou1jian4guo2;"},
               {"contacts", "都明", "都明/du1ming2;"},
               {"contacts", "区政府", "区政府/qu1zheng4fu3;"},
               {"contacts", "查询", "查询/cha2xun2;"},
               {"contacts", "那里", "那里/na4li3;"},
               {"contacts", "区人民医院", "区/qu1;人民/ren2min2;医院/yi1yuan4;"},
               {"tvchannels", "都市频道", "都市/du1shi4;频道/pin2dao4;"},
               {"personal_dict", "盖饭", "盖/gai4;饭/fan4;"},
               {"personal_dict", "查明", "查明/cha2ming2;"}};
  for (const auto& c : cases) {
    EXPECT_EQ(pronounced_as(c.type, c.text, c.text), c.form) << c.type << ' ' << c.text;
  }
}

// A contact that names a firm before its person gives a variant with 的 between them, and the
// surname reads as a surname there too.
TEST_F(DefaultContacts, ASurnameAfterAFirmAndOfReadsAsASurname) {
  const struct {
    std::string_view contact, variant, form;
  } cases[] = {
      {"雪友公司员见", "雪友公司的员见", "雪/xue2;友/you3;公司/gong1si1;的/de5;员见/yun4jian4;"},
      {"云龙堂分公司召冈", "云龙堂分公司的召冈",
       "云龙堂/yun2long2tang2;分公司/fen1gong1si1;的/de5;召冈/shao4gang1;"}};
  for (const auto& c : cases) {
    EXPECT_EQ(pronounced_as("contacts", c.contact, c.variant), c.form) << c.variant;
  }
}

}  // namespace
}  // namespace pres
