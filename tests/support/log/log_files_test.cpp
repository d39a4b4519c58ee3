/*
 * Checks what a log file needs around it: paths joined and split as plain text, directories made
 * on demand, old backups cleared away, and the device that writes. Backups carry a stamp in their
 * names; make_room_for_backup picks by name which of them to delete, and the device's backup()
 * moves the current file to a name it is given. Tests that touch the disk work in a scratch
 * directory of their own.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>

#include "support/log/log_backups.h"
#include "support/log/log_io.h"
#include "support/log/log_paths.h"
#include "support/paths.h"
#include "tests/scratch_directory.h"

namespace support {
namespace {

using namespace ZORV_LOG;
using texts = std::vector<std::string>;

TEST(LogPaths, WorkOnTheTextAlone) {
  // Runs of separators become one slash, except that two leading backslashes stay. No separator is
  // put in: "/tmp" and "x.log" give "/tmpx.log", so one side has to bring it.
  const struct {
    std::string directory, name, joined;
  } cases[] = {{"//opt/app/", "/logs\\\\x.log", "/opt/app/logs/x.log"},
               {"", "/x.log", "/x.log"},
               {"/tmp", "x.log", "/tmpx.log"},
               {R"(\\host\\)", "x", R"(\\host/x)"}};
  // A copy, because join_path writes the result into its first argument.
  for (auto c : cases) {
    EXPECT_TRUE(join_path(c.directory, c.name));
    EXPECT_EQ(c.directory, c.joined);
  }
  std::string directory(200, 'a');
  // 200 + 61 = 261 characters are too many.
  EXPECT_FALSE(join_path(directory, std::string(61, 'b')));
  EXPECT_EQ(file_dir("/tmp"), "/");
  EXPECT_EQ(file_dir("x.log"), "");
  EXPECT_EQ(file_time_text("/no/such"), "");

  texts parts;
  EXPECT_EQ(split_path("", parts), -1);
  // Each call adds to the list, outermost directory first, which is the order for creating them.
  // The bare root and the bare drive are left out.
  for (const char* path : {"/var/log", "c:\\a\\b\\", "\\\\h/a"}) split_path(path, parts);
  EXPECT_EQ(parts, (texts{"/var", "/var/log", "c:\\a", "c:\\a\\b", "\\\\h", "\\\\h/a"}));
}

TEST(LogPaths, MakesDirectories) {
  const scratch_directory scratch;
  const std::string deep = scratch.path("a/b/c/");
  // With both flags off, nothing is made, not even the first parent. The second flag makes an
  // existing directory a failure, as the repeated call shows.
  EXPECT_EQ(make_dirs(deep, false, false), -1);
  EXPECT_FALSE(is_dir(scratch.path("a")));
  EXPECT_EQ(make_dirs(deep, true, true), 0);
  EXPECT_EQ(make_dirs(deep, true, true), -1);
  EXPECT_EQ(make_dirs(deep, false, true), 0);
  EXPECT_EQ(make_dirs(scratch.write("file", "") + "/d", false, true), EEXIST);
}

TEST(LogPaths, MatchesWildcardsWithoutGoingBack) {
  // The star stops at the first place where the text after it fits, so in "a_x.log.log" the second
  // ".log" is left over and the match fails. It may stand for nothing in the middle, but at the
  // end it needs at least one character: "ab" does not match "?b*".
  for (const char* name : {"a_2024.log", "a_.log"}) EXPECT_TRUE(matches_wildcards(name, "a_*.log"));
  for (const char* name : {"a.log", "a_x.log.log", "a_x.LOG", "a_"}) {
    EXPECT_FALSE(matches_wildcards(name, "a_*.log")) << name;
  }
  EXPECT_TRUE(matches_wildcards("abc", "?b*"));
  EXPECT_FALSE(matches_wildcards("ab", "?b*"));
}

TEST(LogBackups, TheSecondOldestMakesRoom) {
  EXPECT_EQ(backup_name("/data/a.b.txt", "T"), "/data/a.b_T.log");
  // The dot belongs to the directory, so the name has no extension to replace.
  EXPECT_EQ(backup_name("/da.ta/app", "T"), "/da.ta/app_T.log");

  const scratch_directory scratch;
  // Written out of order, since age goes by the stamp in the name. The one in capitals does not
  // match, so it is neither counted nor deleted.
  for (const char* name : {"a_3.log", "a_1.log", "a_2.log", "a_0.LOG"}) scratch.write(name, "");
  const struct {
    int maxcount;
    std::string left;
  } steps[] = {{0, "123"}, {4, "123"}, {3, "13"}, {1, "1"}, {1, ""}};
  // A call deletes at most one file, and only when there are at least maxcount; 0 sets no limit.
  // With three files and a limit of 3, number 2 goes; with 1 and 3 left, 3 goes; a single file
  // goes itself.
  for (const auto& step : steps) {
    make_room_for_backup(scratch.path("a.log"), step.maxcount);
    std::string left;
    for (const std::string n : {"1", "2", "3"}) {
      if (file_exists(scratch.path("a_" + n + ".log"))) left += n;
    }
    EXPECT_EQ(left, step.left);
  }
  EXPECT_TRUE(file_exists(scratch.path("a_0.LOG")));
}

TEST(LogDevice, EveryModeAppendsAndTheFirstEndsTheLine) {
  const scratch_directory scratch;
  for (int mode = 0; mode <= 4; ++mode) {
    Log_IO_FILE device;
    ASSERT_EQ(device.open(scratch.write("a.log", "old"), nullptr, mode), 0);
    device.write("a");
    device.write_w(L"b");
    device.write_bytes("cd", 1);
    // The size includes what the file held: "old" and "abc" make 6, and mode 0 adds a line break
    // between them.
    EXPECT_EQ(device.size(), mode == 0 ? 7U : 6U);
    device.close();
    EXPECT_EQ(scratch.read("a.log"), mode == 0 ? "old\nabc" : "oldabc");
  }
}

TEST(LogDevice, BacksUpByMovingOrByEmptying) {
  const scratch_directory scratch;
  Log_IO_FILE device;
  EXPECT_EQ(device.open(scratch.path("no/a.log"), nullptr, 0), ENOENT);
  // After a failed open the device can still be called: a write reports 0 bytes and truncate -1.
  EXPECT_EQ(device.write("lost"), 0);
  EXPECT_EQ(device.truncate(), -1);

  ASSERT_EQ(device.open(scratch.path("a.log"), nullptr, 0), 0);
  device.write("emptied\n");
  // A name that differs only in case is taken for the same file, so the log is emptied in place
  // and not moved.
  EXPECT_EQ(device.backup(scratch.path("A.LOG")), 0);
  device.write("emptied too, since it cannot move\n");
  EXPECT_EQ(device.backup(scratch.path("no/b.log")), 0);
  EXPECT_EQ(device.size(), 0U);
  device.write("stays\n");
  // This time the move works, and the device goes on in a new a.log. That b.log holds only "stays"
  // shows that both earlier texts were emptied away.
  EXPECT_EQ(device.backup(scratch.path("b.log")), 0);
  device.write("new");
  device.flush();
  EXPECT_EQ(scratch.read("b.log"), "stays\n");
  EXPECT_EQ(scratch.read("a.log"), "new");
}

TEST(LogDevice, OpensInAProcessWithoutStandardInput) {
  const scratch_directory scratch;
  const int input = dup(STDIN_FILENO);
  // With standard input closed, 0 is the lowest free descriptor and the log file gets it. The
  // device must not take that 0 for a failed open.
  close(STDIN_FILENO);
  Log_IO_FILE device;
  ASSERT_EQ(device.open(scratch.path("a.log"), nullptr, 0), 0);
  EXPECT_EQ(fileno(device.file()), 0);
  // Closed before standard input is restored, as dup2 would otherwise replace the descriptor under
  // the open device.
  device.close();
  dup2(input, STDIN_FILENO);
  close(input);
}

}  // namespace
}  // namespace support
