#include <gtest/gtest.h>

#include "gbk_literal.h"
#include "pack_writer/pack.h"
#include "tests/tts/test_engine.h"

namespace tts {
namespace {

TEST(PauseStage, ReportsTheFirstOfTheStrongestMarks) {
  const struct {
    std::string_view text, reported;
  } cases[] = {{"，。"_gbk, "。#"_gbk}, {"。，！"_gbk, "。#"_gbk}, {"—"_gbk, "—"_gbk},
               {"—，"_gbk, "—#"_gbk},   {"（、"_gbk, "（"_gbk},    {"／《"_gbk, ""}};
  test_engine engine(pack_writer::base_pack().bytes());
  for (const auto& c : cases) EXPECT_EQ(engine.words(c.text), c.reported) << &c - cases;
}

}  // namespace
}  // namespace tts
