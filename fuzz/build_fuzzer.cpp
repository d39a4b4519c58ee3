// The input of a build of type BUILD_TYPE, through the exports and with the default data. One
// instance serves every input, so whatever a build leaves behind meets the next.
#include <pres_build.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "fuzz/sound_output.h"
#include "fuzz/target.h"
#include "gbk_literal.h"
#include "support/text/ascii.h"
#include "support/text/list_text.h"

namespace fuzz {
namespace {

class started_library {
 public:
  started_library() {
    EXPECT_EQ(pres_build_init(nullptr), PRES_OK);
    instance_ = pres_build_createinst();
  }
  ~started_library() { pres_build_fini(); }

  // Null for a build that was refused.
  const pres_outfile* build(std::string_view text) const {
    // The bytes are passed by pointer and size because a string_view promises no terminating zero.
    // They are not copied here, so text must outlive the call.
    const pres_infile input{0, text.data(), static_cast<int32_t>(text.size())};
    // Starts as null, since run takes a null result for a refusal.
    const pres_outfile* outputs = nullptr;
    int count = 0;
    const int status = pres_build(instance_, BUILD_TYPE, nullptr, &input, &outputs, &count);
    EXPECT_TRUE(status == PRES_OK || status == PRES_ERR_BUILD_FAILED) << status;
    // Success comes with one output and a refusal with none, so the count has to agree with the
    // status.
    EXPECT_EQ(count, status == PRES_OK ? 1 : 0);
    return outputs;
  }

 private:
  void* instance_;
};

// For an empty entry this reads the terminating zero, which std::string allows.
bool is_plainly_usable(const std::string& entry) { return support::is_letter(entry[0]); }

}  // namespace

// The list parser reads the same input separately, and its entries are what the build is checked
// against. A refusal passes if no entry starts with a letter. An image is checked for soundness
// alone, while text must have one line per entry, in the same order.
void run(std::string_view input) {
  static const started_library library;
  std::vector<std::string> entries;
  support::parse_list_entries(input, false, entries);

  const pres_outfile* output = library.build(input);
  if (output == nullptr) {
    EXPECT_TRUE(std::ranges::none_of(entries, is_plainly_usable)) << "a sound entry was refused";
    return;
  }
  const std::string_view bytes(static_cast<const char*>(output->data), output->size);
  if (output->kind == PRES_OUTPUT_IMAGE) return expect_sound_image(bytes);

  const std::vector<std::string> lines = split(bytes, '\n');
  EXPECT_EQ(lines.size(), entries.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    // The entry is what stands before the first ';'. Without one, find gives npos and substr takes
    // the whole line.
    EXPECT_EQ(lines[i].substr(0, lines[i].find(';')), entries[i]);
  }
}

std::vector<std::string> seeds() {
  std::vector<std::string> inputs = split(
      "张三\n王小明经理\n欧阳芳\r\n# 注\n|北京银行李伟\n小张2\nTom Smith\n老王(公司)\n|"
      "中央一台\nCCTV-13\n湖南卫视高清\n中央电视台二十一套\n|"
      "三百五十\n两千零五点一四\nＡＢｃ　張、三\n百分之二十"_gbk,
      '|');
  for (const std::string& piece : split("王经理 九千 W 8 a台"_gbk)) {
    // Stops before the copy that would pass the limit, so an entry of a three-byte piece ends at
    // most two bytes short of it.
    std::string& longest = inputs.emplace_back();
    while (longest.size() + piece.size() <= support::max_list_entry) longest += piece;
  }
  return inputs;
}

std::vector<std::string> tokens() {
  return split(
      "张 李 王 单 欧阳 司马 小 老 阿 明 伟 经理 总 老师 主任 妈妈 哥 姐 的 手机 电话 公司 北京 "
      "银行 中央 台 套 频道 卫视 高清 CCTV 零 〇 一 二 两 九 十 百 千 万 亿 点 负 第 分之 幺 "
      "壹 張 丂 Ａ １ 　 、 （ ） · あ 13812345678 2008 0.5 // \r\n"_gbk);
}

}  // namespace fuzz
