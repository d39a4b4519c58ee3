/*
 * Tests one logger object directly: the prefix and cut of a line, the choice between file and
 * console, rotation, banners, borrowed devices and configuration reloads. A test changes the
 * settings inside the fixture's cfg and then opens the logger, which writes to logs/a.log in a
 * scratch directory. Most results are read back through a helper that flushes first; a test that
 * reads the file directly does so to prove that the text is already there. Times and process
 * numbers vary, so such lines are matched by patterns.
 */
#include "support/log/logger.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "support/log/log_paths.h"
#include "tests/scratch_directory.h"

namespace support {
namespace {

using namespace std::literals;
using testing::MatchesRegex;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// These pieces are joined into larger patterns. MatchesRegex has to match the whole text, so
// anything extra in the file fails the test.
const std::string short_time = "[0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{3}";
const std::string long_time = "[0-9]{2}/[0-9]{2}/[0-9]{2}-" + short_time;
const std::string process = "\tPID: [0-9]+ \\(0x[0-9a-f]{4,}\\)";

// The word is Created for a first file and Continued for one begun by rotation.
std::string head(const std::string& word) {
  return "={61}\n\tZorvane log file\n\tSubject :    Title\n\t" + word + "-Time :    " + long_time +
         "\n\tApplication: /[^\n]*support_test [-0-9]{10} [:0-9]{8}\n\tModule: {8}\n" + process +
         " Version: \n={61}\n";
}
std::string tail(const std::string& word) {
  return "={61}\n\tTitle " + word + "-Time: " + long_time + "\n" + process + "\n={61}\n";
}

class Logger : public testing::Test {
 protected:
  // The bare style adds neither prefix nor line feed, so a narrow text reaches the file as it was
  // passed.
  Logger() { settings.style = log_style::bare; }

  std::string written() {
    logger.flush();
    return scratch.read("logs/a.log");
  }
  // Rotated files carry six numbers parted by '-' and '_' after the base name; the pattern leaves
  // out a.log itself.
  std::vector<std::string> backups() {
    std::vector<std::string> paths;
    ZORV_LOG::list_files(scratch.path("logs/"), "a_*-*-*_*-*-*.log", paths);
    return paths;
  }
  // Opens with one configuration file and then puts a later one in its place.
  void open_then_change(const std::string& keys) {
    // An empty file is read first, so cfg knows the path while its settings stay as the test left
    // them. The later time makes the next line notice the new keys.
    const std::string path = scratch.write("a.cfg", "");
    cfg.read("logger", path.c_str());
    logger.open(&cfg);
    scratch.write("a.cfg", "[logger]\n" + keys);
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + 1h);
  }

  scratch_directory scratch;
  Log_Cfg_T cfg{scratch.path("logs/a.log").c_str(), "Title"};
  // Refers into cfg, so cfg must be declared first, and a change made here is seen by the next
  // open.
  log_settings& settings = cfg.settings;
  Log_Impl_T logger{nullptr, nullptr};
};

// The style is a set of bits: 0x34 is 0x20 for the subject, 0x10 for the line feed and 0x04 for
// the level. A subject fills exactly eight places. The line feed is added only to a text that does
// not already end in '\n' or '\r'.
TEST_F(Logger, PrefixesFollowTheStyleInNarrowAndWideLines) {
  const struct {
    uint32_t style;
    std::string text, prefix, line;
  } cases[] = {{0, "bare", "", "bare"},
               {0x1D, "x", "\\[" + short_time + "]\\[ERR]\\[Tx[0-9a-f]{4,}]", "x\n"},
               {0x4B, "x", "\\[" + long_time + "]\\[Px[0-9a-f]{4,}]\\[Tx[0-9a-f]{4,}]", "x"},
               {0x34, "x\n", "\\[ERR]\\[topic   ]", "x\n"},
               {0x10, "x\r", "", "x\r"},
               {0x10, "", "", "\n"}};
  logger.open(&cfg);
  for (const auto& c : cases) {
    // Emptied for each case, so the match sees just one narrow and one wide line.
    scratch.write("logs/a.log", "");
    logger.log_msg_i("topic", 2, c.style, c.text);
    logger.log_msg_i_w(L"topic", 2, c.style, std::wstring(c.text.begin(), c.text.end()));
    // A wide line has the blank even without a prefix; a narrow one has it only after a prefix.
    const std::string wide = c.prefix + ' ' + c.line;
    EXPECT_THAT(written(), MatchesRegex((c.prefix.empty() ? c.line : wide) + wide));
  }
}

TEST_F(Logger, CutsALongTextAndKeepsItsLineFeed) {
  logger.open(&cfg);
  logger.log_msg_i("a long subject", 1, 0x30, std::string(8191, 'x'));
  logger.log_msg_i(nullptr, 1, 0x04, std::string(9000, 'y') + '\n');
  // Both lines come to 8191 bytes: 11 + 8179 + 1 with the subject cut to eight characters, and 6 +
  // 8184 + 1 with the level. The second text's own line feed lay beyond the cut and is kept all
  // the same.
  EXPECT_EQ(written(),
            "[a long s] " + std::string(8179, 'x') + "\n[CRT] " + std::string(8184, 'y') + '\n');
}

TEST_F(Logger, LevelsAndFiltersChooseFileAndConsole) {
  settings.output = 3;
  // Narrows the console to level 1, while the file still takes level 2 as well. Level 8 is off for
  // both.
  settings.console_level = 1;
  settings.exclude = {"secret"};
  logger.open(&cfg);
  CaptureStdout();
  logger.log_msg(1, "both;");
  logger.log_msg(2, "file;");
  logger.log_msg(8, "off;");
  logger.log_msg(1, "secret;");
  // The exclude list applies to narrow lines only, so this one passes with the same word in it.
  logger.log_msg_w(1, L"wide secret");
  EXPECT_EQ(GetCapturedStdout(), "both; wide secret");
  EXPECT_EQ(written(), "both;file; wide secret");
}

TEST_F(Logger, EveryCharsetKeepsTheBytesAndAMaskHidesThem) {
  for (const log_charset charset : {log_charset::narrow, log_charset::wide}) {
    settings.charset = charset;
    logger.open(&cfg);
    logger.log_msg(1, "\xC4\xE3");
    logger.log_msg_w(1, L"\xE9");
  }
  logger.write_sep_line('-');
  // The 0x20 in the mask flips the case of a letter: 'a' is 0x61 and becomes 0x41, 'A'. Raw writes
  // pass through the mask too.
  settings.mask = 0x120;
  logger.open(&cfg);
  logger.log_msg(1, "ab");
  EXPECT_EQ(logger.write_raw("cd", 2), 2);
  EXPECT_EQ(written(), "\xC4\xE3 \xE9\n\xC4\xE3 \xE9" + std::string(80, '-') + "\nAB CD");
}

TEST_F(Logger, RotatesBeforeTheLineThatWouldNotFit) {
  // Two texts of 10 bytes fill the limit exactly and stay together; the 21st byte is what moves
  // them to a backup.
  settings.maxsize = 20;
  logger.open(&cfg);
  for (const char* text : {"0123456789", "abcdefghij", "k"}) logger.log_msg(1, text);
  EXPECT_EQ(written(), "k");
  ASSERT_EQ(backups().size(), 1U);
  EXPECT_EQ(file_bytes(backups()[0]), "0123456789abcdefghij");
}

TEST_F(Logger, BannersFrameEachFile) {
  settings.style = log_style::line_end;
  settings.maxsize = 8192;
  for (const bool overwrite : {true, false}) {
    // Lets both rounds start with a new file and so with the Created banner.
    std::filesystem::remove(scratch.path("logs/a.log"));
    settings.overwrite = overwrite;
    logger.open(&cfg);
    logger.log_msg(1, "first");
    // With its line feed this is 8101 bytes, too many for the 8192 even beside a banner alone. It
    // causes one rotation and is then written whole, rather than rotating again.
    logger.log_msg(1, std::string(8100, 'x'));
    logger.close();
    EXPECT_THAT(written(), MatchesRegex(head("Continued") + "x+\n" + tail("End")));
    ASSERT_EQ(backups().size(), overwrite ? 0U : 1U);
  }
  // The only backup is from the second round, since with overwrite the first file was not kept.
  EXPECT_THAT(file_bytes(backups()[0]),
              MatchesRegex(head("Created") + "first\n" + tail("Continue")));
}

TEST_F(Logger, KeepsTheConsoleWhenTheFileCannotBeOpened) {
  // A plain file takes the name of the directory, so the log file cannot be created and open
  // returns the error code. The console part works on regardless.
  scratch.write("logs", "");
  settings.output = 3;
  EXPECT_EQ(logger.open(&cfg), ENOTDIR);
  CaptureStdout();
  logger.log_msg(1, "seen");
  EXPECT_EQ(GetCapturedStdout(), "seen");
}

TEST_F(Logger, BorrowsADeviceAndSurvivesItsExceptions) {
  struct : Log_IO_FILE {
    int write(const char* text) override {
      // The sv literal makes this compare the characters; with a plain literal it would compare
      // two addresses.
      if (text == "bad"sv) throw std::runtime_error(text);
      return Log_IO_FILE::write(text);
    }
  } device;
  Log_Thread_Mutex lock;
  settings.level = 8;
  device.open(scratch.path("own.log"), &lock, 0);
  device.set_cfg(&cfg);

  Log_Impl_T borrower(nullptr, nullptr);
  borrower.open(nullptr, &device);
  CaptureStdout();
  for (const char* text : {"bad", "good"}) borrower.log_msg(8, text);
  EXPECT_EQ(GetCapturedStdout(),
            "\nLog_Impl_T<IO, LOCK, CFG>::log_msg_i catch exception CATCHED.\n");
  borrower.close();
  // Closing the borrower leaves the device open, so its owner can go on writing and has to close
  // it.
  device.write(" and open");
  device.close();
  EXPECT_EQ(scratch.read("own.log"), "good and open");
}

TEST_F(Logger, ReloadsFourSettingsAndThenWaits) {
  settings.head = false;
  open_then_change("level=info\nstyle=4\nflush=1\nfile=/no/b.log\nexclude=new");
  logger.log_msg(8, "new");
  // Read without a flush, so flush=1 is already in force, as are the level and the style. The file
  // and exclude keys are passed over: the line is still in a.log, and it holds the excluded word.
  EXPECT_EQ(scratch.read("logs/a.log"), "[INF] new");

  scratch.write("a.cfg", "[logger]\nlevel=none");
  // The second change comes too soon after the first to be looked at; level=none would have
  // dropped this line.
  logger.log_msg(8, "soon");
  EXPECT_EQ(written(), "[INF] new[INF] soon");
}

TEST_F(Logger, ThreadsWriteWholeLinesAcrossAReload) {
  open_then_change("level=info");
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      // The text brings its own line feed because the style is bare. Level 8 is open only after
      // the reload, so a full 400 lines show that no thread was judged by the old level.
      for (int line = 0; line < 100; ++line) logger.log_msg(8, "line\n");
    });
  }
  threads.clear();
  EXPECT_THAT(written(), MatchesRegex("(line\n){400}"));
}

TEST_F(Logger, NamesLevelsAndSubjects) {
  std::string names;
  for (const uint32_t level : {0U, 1U, 2U, 3U, 0x40U, 0x100U, 0x101U, ~0U}) {
    names += Log_Impl_T::level_name(level);
  }
  // A level is looked up as a whole value, not bit by bit: 3 has a name of its own, while 0x101 is
  // unknown although 0x100 and 1 are known.
  EXPECT_EQ(names, "CRTCRTERRWANPRFSPKUNKUNK");

  settings.subjects = 0x80000002;
  logger.open(&cfg);
  // Bits 1 and 31 are set. Numbers outside 0 to 31 have no bit and count as enabled.
  for (const int subject : {1, 31, 32, -1}) EXPECT_TRUE(logger.subject_enabled(subject));
  EXPECT_FALSE(logger.subject_enabled(0));

  char hex[9] = "kept";
  // Eight digits and the closing zero need 9 bytes; with 8 the buffer is left untouched.
  EXPECT_STREQ(Log_Impl_T::format_hex(0xAB, hex, 8), "kept");
  EXPECT_STREQ(Log_Impl_T::format_hex(0xAB, hex, 9), "      ab");
}

}  // namespace
}  // namespace support
