// Any text, in any code page and under any settings, through the speech engine with a sound pack.
#include <gtest/gtest.h>

#include "fuzz/sample_engine.h"
#include "fuzz/target.h"
#include "gbk_literal.h"

namespace fuzz {

void run(std::string_view input) {
  sample_engine engine(sample_pack());
  EXPECT_EQ(engine.run_with_settings(input), tts::TTS_OK);

  // Nothing of one run may show in the next.
  const std::string first = engine.transcript();
  EXPECT_EQ(engine.run_with_settings(input), tts::TTS_OK);
  EXPECT_EQ(engine.transcript(), first);
}

// The long ones pass the sizes of the engine's buffers for a token, a run and a sentence.
std::vector<std::string> seeds() {
  std::vector<std::string> inputs = sample_runs();
  const auto add_long = [&](std::string input, const std::string& piece) {
    while (input.size() < 700) input += piece;
    inputs.push_back(input);
  };
  for (const std::string& piece : split("张三 カ 1 W a1好 the\t ni3 ，"_gbk)) {
    add_long(sample_runs().front(), piece);
  }
  for (const std::string& sample : sample_runs())
    add_long(sample, sample.substr(sample.size() - 6));
  return inputs;
}

std::vector<std::string> tokens() {
  return split(
      "你好 北京 银行 公司 经理 欧阳 张 李 单 小 明 行 会 一 不 第 个 吗 年 月 点 万 两 。 ， ！ "
      "？ 、 … "
      "— ％ ￥ ℃ “ ” 《 》 ［ ］ ＝ ＋ あ カ ー ǎ ü θ [= [+ ] hao3 zhuang1 lv4 er2 "
      "http:// www. .com .cn @ Mr. Dr. No. Co., Ltd. U.S.A. A.D. Jan. May THURS. 's n't 'll "
      "st nd th am pm US$ million kg m2 ft 1998 2008 000 0.5 1,234 8:05 13812345678 010- "
      "the is what read record un ing ed ly tion ness"_gbk);
}

}  // namespace fuzz
