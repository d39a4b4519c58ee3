/*
 * Drives the shared log through its free functions and compares the text that reaches a real file.
 * The fixture writes a configuration into a scratch directory, opens the log with it and reads
 * a.log back. Reading does not flush, so a test first closes or flushes the log, sets flush=1 or
 * relies on a critical line. Some tests rewrite the configuration while the log is open, to see
 * whether the next line takes it up.
 */
#include "support/log/log.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "tests/scratch_directory.h"

namespace support {
namespace {

using namespace std::literals;

class Log : public testing::Test {
 protected:
  ~Log() override { log_singleton_close(log); }

  // The fixed keys leave out the banner and give a line its level tag and line feed, so expected
  // texts stay short.
  std::string configure(const std::string& keys) {
    return scratch.write("a.cfg", "[logger]\n" + keys + "\nhead=0\nstyle=0x14");
  }
  int open(const std::string& keys) {
    return log_singleton_open(log, configure(keys).c_str(), "logger", &cfg, log_module::library);
  }
  void change(const std::string& keys) {
    const std::string path = configure(keys);
    // Moved an hour ahead, so that the file counts as newer even when it is rewritten within one
    // tick of the file clock.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + 1h);
  }
  std::string written() { return scratch.read("a.log"); }

  scratch_directory scratch;
  Log_Cfg_T cfg{scratch.path("a.log").c_str(), "Title"};
  log_singleton log;
};

TEST_F(Log, WritesEachLevelOnlyWhileOpen) {
  log_error(log, "early");
  ASSERT_EQ(open("level=all"), 0);
  const std::string other = scratch.write("other.cfg", "[logger]\nlevel=none");
  ASSERT_EQ(log_singleton_open(log, other.c_str(), "logger", &cfg, log_module::library), 0);
  log_critical(log, "%d", 1);
  log_error(log, "%s", "two");
  log_info(log, "3");
  log_verbose(log, "4");
  log_debug(log, "5");
  log_perf(log, "6");
  { const log_scope scope(log, "f"); }
  // One close is enough after two opens: the second open returned 0, but it neither added a use
  // nor brought in its level=none, which would have silenced the lines above.
  log_singleton_close(log);
  EXPECT_FALSE(log.is_open());
  log_error(log, "late");
  EXPECT_EQ(written(),
            "[CRT] 1\n[ERR] two\n[INF] 3\n[VBS] 4\n[DBG] 5\n[PRF] 6\n"
            "[TRC] f | enter.\n[TRC] f | leave.\n");
}

TEST_F(Log, CriticalFlushesEvenWhenItIsOff) {
  open("level=8");
  log_info(log, "%s", std::string(10000, 'x').c_str());
  log_info(log, "last");
  // Still buffered at this point. The critical line below is not written, as level 8 admits only
  // info, yet it pushes the buffer out.
  EXPECT_FALSE(written().ends_with("last\n"));
  log_critical(log, "off");
  EXPECT_EQ(written(), "[INF] " + std::string(8184, 'x') + "\n[INF] last\n");
}

TEST_F(Log, ALineOfADisabledLevelSeesTheChangeThatEnablesIt) {
  open("level=1");
  change("level=info\nflush=1");
  log_info(log, "first");
  log_info(log, "second");
  EXPECT_EQ(written(), "[INF] first\n[INF] second\n");
}

TEST_F(Log, WithoutAnOutputItStaysSilent) {
  open("output=0");
  change("output=2");
  testing::internal::CaptureStdout();
  log_error(log, "unseen");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Log, ARelativeFileLiesBesideTheModuleAndEveryUseIsCounted) {
  const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("beside.log");
  open("file=beside.log");
  log_singleton_instance(log);
  log_singleton_close(log);
  // The instance call added a use, so the first close leaves the log open.
  EXPECT_TRUE(log.is_open());
  log_singleton_close(log);
  EXPECT_FALSE(log.is_open());
  EXPECT_TRUE(std::filesystem::remove(path));

  // Wherever the process works, since only a leading '/' makes a name absolute.
  const auto working_directory = std::filesystem::current_path();
  std::filesystem::current_path(scratch.path());
  open("file=a:beside.log");
  log_singleton_close(log);
  std::filesystem::current_path(working_directory);
  EXPECT_TRUE(std::filesystem::remove(path.parent_path() / "a:beside.log"));
}

TEST_F(Log, TheTimerMeasuresOnlyForAnOpenLog) {
  const auto time_a_pause = [&] {
    double nanoseconds = -1;
    {
      log_timer timer(log, "work");
      timer.set_detail("on %s", "this");
      timer.report_to(&nanoseconds);
      std::this_thread::sleep_for(2ms);
    }
    // Read after the inner block, because the timer reports when it is destroyed. A closed log
    // gives 0 in place of the -1, although the pause took place.
    return nanoseconds;
  };
  EXPECT_EQ(time_a_pause(), 0);
  open("level=0x40");
  EXPECT_GE(time_a_pause(), 2e6);
  log_flush(log);
  EXPECT_THAT(written(),
              testing::MatchesRegex("\\[PRF] work on this [1-9][0-9]*\\.[0-9]{3} msec\\.\n"));
}

TEST_F(Log, ThreadsMayWriteWhileItOpensAndCloses) {
  std::vector<std::jthread> threads;
  for (int i = 0; i < 2; ++i) {
    threads.emplace_back([&](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        log_error(log, "line");
        log_trace(log, "off");
        std::this_thread::yield();
      }
    });
  }
  for (int round = 0; round < 30; ++round) {
    open("");
    // Guarantees the one line that the pattern needs, even if no thread gets to write while the
    // log is open.
    log_error(log, "line");
    log_singleton_close(log);
  }
  // Destroying a jthread requests its stop and joins it, so nobody writes during the comparison.
  threads.clear();
  EXPECT_THAT(written(), testing::MatchesRegex("(\\[ERR] line\n)+"));
}

}  // namespace
}  // namespace support
