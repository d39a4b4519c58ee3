/*
 * Runs short punctuation texts through a whole test engine and checks which pause marks it
 * reports, by default and in two user modes.
 */
#include <gtest/gtest.h>

#include "gbk_literal.h"
#include "pack_writer/pack.h"
#include "pack_writer/rule_set.h"
#include "tests/tts/test_engine.h"

namespace tts {
namespace {

TEST(PauseStage, ReportsTheFirstOfTheStrongestMarks) {
  // The full stop beats a comma on either side of it, and a later "！" does not replace it.
  const struct {
    std::string_view text, reported;
  } cases[] = {{"，。"_gbk, "。#"_gbk}, {"。，！"_gbk, "。#"_gbk}, {"—"_gbk, "—"_gbk},
               {"—，"_gbk, "—#"_gbk},   {"（、"_gbk, "（"_gbk},    {"／《"_gbk, ""}};
  test_engine engine(pack_writer::base_pack().bytes());
  for (const auto& c : cases) EXPECT_EQ(engine.words(c.text), c.reported) << &c - cases;
}

TEST(PauseStage, SlashesPauseOnlyInAUserMode) {
  test_engine engine(pack_writer::base_pack()
                         .add(mode_rule_set_ids[1], pack_writer::default_chinese_rules())
                         .bytes());
  engine.set(tts_param_user_mode, 1);
  EXPECT_EQ(engine.words("／"_gbk), "／"_gbk);
  engine.set(tts_param_user_mode, 3);
  EXPECT_EQ(engine.words("／"_gbk), "");
}

}  // namespace
}  // namespace tts
