/*
 * Reads the logger section of a settings file into a Log_Cfg_T and checks the values its getters
 * give. One table pairs lines of settings with a getter and the number expected; further checks
 * cover flags, texts and subject filters. The helper read() writes a file, parses it and returns
 * the settings after the file is gone. Defaults, names for numbers and limits all show in the
 * getters' answers.
 */
#include "support/log/log_config.h"

#include <gmock/gmock.h>

#include "tests/scratch_directory.h"

namespace support {
namespace {

Log_Cfg_T read(const std::string& text) {
  const scratch_directory scratch;
  Log_Cfg_T cfg("default.log", "Default");
  // Set beforehand, so that a false flush() after reading an empty file shows that reading puts
  // the settings back to their defaults.
  cfg.settings.flush = true;
  cfg.read("logger", scratch.write("a.cfg", text).c_str());
  return cfg;
}

TEST(LogConfig, ReadsNumbersAndNames) {
  // An empty value takes the default and still hides a later one of the same key. An unknown name
  // gives 0, and console_level follows level unless it is set itself. Numbers may be hexadecimal
  // or octal, so 010 is 8. A maxsize of 100 is raised to 8192, and one beyond 32 bits stops at
  // 0xFFFFFFFF.
  const struct {
    std::string keys;
    uint32_t (Log_Cfg_T::*setting)() const;
    uint32_t value;
  } cases[] = {{"", &Log_Cfg_T::level, 7},
               {"LEVEL = Debug", &Log_Cfg_T::level, 0x3F},
               {"level=all", &Log_Cfg_T::level, 0xFFFFFFFF},
               {"level=0x41", &Log_Cfg_T::level, 0x41},
               {"level=unheard", &Log_Cfg_T::level, 0},
               {"level=\nlevel=1", &Log_Cfg_T::level, 7},
               {"#level=1\n[other]\nlevel=2\n[ logger]\nlevel=3", &Log_Cfg_T::level, 7},
               {"level=info", &Log_Cfg_T::console_level, 15},
               {"console_level=1\nlevel=15", &Log_Cfg_T::console_level, 1},
               {"style=short", &Log_Cfg_T::style, 0x3D},
               {"style=normal", &Log_Cfg_T::style, 0x7E},
               {"style=none", &Log_Cfg_T::style, 0x100},
               {"maxsize=100", &Log_Cfg_T::maxsize, 8192},
               {"maxsize=-1", &Log_Cfg_T::maxsize, 0xFFFFFFFF},
               {"subjects=010", &Log_Cfg_T::subjects, 8},
               {"level=0xFFFFFFFF", &Log_Cfg_T::level, 0xFFFFFFFF},
               {"level=0x80000000", &Log_Cfg_T::console_level, 0x80000000},
               {"console_level=4294967295", &Log_Cfg_T::console_level, 0xFFFFFFFF},
               {"style=0x80000100", &Log_Cfg_T::style, 0x80000100},
               {"output=0x80000001", &Log_Cfg_T::output, 0x80000001},
               {"subjects=0xFFFFFFFE", &Log_Cfg_T::subjects, 0xFFFFFFFE},
               {"maxsize=3000000000", &Log_Cfg_T::maxsize, 3'000'000'000},
               {"maxsize=99999999999", &Log_Cfg_T::maxsize, 0xFFFFFFFF}};
  for (const auto& c : cases) {
    // The level=9 stands before the header and must not count.
    EXPECT_EQ((read("level=9\n[Logger]\n" + c.keys).*c.setting)(), c.value) << c.keys;
  }
  EXPECT_EQ(read("[logger]\ncharset=5").charset(), log_charset::as_given);
  EXPECT_EQ(read("[logger]\ncharset=2").charset(), log_charset::wide);
  EXPECT_EQ(read("[logger]\nmaxcount=3000000000").maxcount(), INT32_MAX);  // A signed one.
  EXPECT_FALSE(read("").flush());
  // The low byte of 256 is zero, so the flag must be taken from the whole number.
  EXPECT_TRUE(read("[logger]\noverwrite=256").overwrite());
}

TEST(LogConfig, ReadsTextsAndFilters) {
  // An equals sign within quotes does not end the title, the next one does, and the quotes stay.
  // The file name is cut at 400 bytes. In a list, commas, semicolons and blanks separate, except
  // within quotes, and empty entries vanish.
  const Log_Cfg_T cfg = read("[logger]\ntitle='a=b'=c\nfile=" + std::string(500, 'f') +
                             "\ninclude=a,b;; c,'d,e'\nexclude=secret");
  EXPECT_STREQ(cfg.title(), "'a=b'");
  EXPECT_EQ(cfg.file(), std::string(400, 'f'));
  EXPECT_THAT(cfg.settings.include, testing::ElementsAre("a", "b", "c", "'d,e'"));
  // A filter matches anywhere in the first argument, case included, but only the whole of the
  // second: "cc" is not "c". An excluded text wins over an included one, as "a secret" contains
  // both.
  EXPECT_TRUE(cfg.subject_allowed("xbx", nullptr));
  EXPECT_TRUE(cfg.subject_allowed("xx", "c"));
  EXPECT_FALSE(cfg.subject_allowed("xBx", "cc"));
  EXPECT_FALSE(cfg.subject_allowed("a secret", nullptr));
  EXPECT_FALSE(cfg.subject_allowed("a", "secret"));
}

}  // namespace
}  // namespace support
