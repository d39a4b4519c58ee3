// The compiler's writers reach its own holder, each at its level, and only while it is open.
#include "gc/log.h"

#include <gtest/gtest.h>

#include "tests/scratch_directory.h"

namespace gc {
namespace {

TEST(GcLog, EachWriterWritesAtItsLevelWhileTheHolderIsOpen) {
  const scratch_directory scratch;
  const std::string cfg_file = scratch.write("a.cfg", "[logger]\nlevel=all\nhead=0\nstyle=0x14");
  const support::Log_Cfg_T cfg(scratch.path("a.log").c_str(), "Title");
  log_error("before");
  ASSERT_EQ(support::log_singleton_open(log_holder(), cfg_file.c_str(), "logger", &cfg,
                                        support::log_module::library),
            0);
  log_critical("%d", 1);
  log_error("%s", "two");
  log_info("3");
  log_verbose("4");
  log_debug("5");
  log_trace("6");
  { const TraceScope scope("f"); }
  support::log_singleton_close(log_holder());
  log_error("after");
  EXPECT_EQ(scratch.read("a.log"),
            "[CRT] 1\n[ERR] two\n[INF] 3\n[VBS] 4\n[DBG] 5\n[TRC] 6\n"
            "[TRC] f | enter.\n[TRC] f | leave.\n");
}

}  // namespace
}  // namespace gc
