// The function interface as a host meets it: states, handles, callbacks, settings and threads.
#include "gc/gc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "gc/config_file.h"
#include "gc/manager/manager.h"
#include "gc/net/budget.h"
#include "gc/settings.h"
#include "tests/gc/test_host.h"

namespace gc {
namespace {

using testing::ElementsAre;

constexpr bool narrow_machine = sizeof(void*) == 4;

TEST(GC, RefusesEveryCallInTheWrongState) {
  EXPECT_EQ(GCUninitialize(), 10011);
  EXPECT_EQ(GCCreateInst(nullptr, nullptr), 10011);
  EXPECT_EQ(GCSetParam(nullptr, nullptr), 10011);
  EXPECT_EQ(GCCompile(nullptr, nullptr, nullptr, nullptr, nullptr), 10011);
  EXPECT_EQ(GCDestroyInst(nullptr), 10011);
  EXPECT_EQ(GCInitialize("/no/such/file"), 0);
  EXPECT_EQ(GCInitialize(nullptr), 10031);
  EXPECT_EQ(GCUninitialize(), 0);
  EXPECT_EQ(GCInitialize(nullptr), 0);
  EXPECT_EQ(GCUninitialize(), 0);
}

TEST(GC, ChecksArgumentsInOrder) {
  const InitialisedCompiler compiler;
  GCHandle handle = nullptr;
  GCInstCB callbacks = TestHost::callbacks();
  EXPECT_EQ(GCCreateInst(nullptr, &handle), 10027);
  EXPECT_EQ(GCCreateInst(&callbacks, nullptr), 10027);
  callbacks.size = 23;
  EXPECT_EQ(GCCreateInst(&callbacks, &handle), 10027);
  callbacks.read = nullptr;  // Which a record of 23 bytes holds, on every processor.
  EXPECT_EQ(GCCreateInst(&callbacks, nullptr), 10028);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(pool_active<GCManager>(), 0);

  handle = TestHost().handle();  // Destroyed at once.
  const char* target = nullptr;
  const GCErrorInfo* error = nullptr;
  EXPECT_EQ(GCSetParam(nullptr, nullptr), 10008);
  EXPECT_EQ(GCSetParam(handle, nullptr), 10027);
  EXPECT_EQ(GCSetParam(handle, "{}"), 10008);
  EXPECT_EQ(GCCompile(nullptr, nullptr, nullptr, &target, &error), 10008);
  EXPECT_EQ(GCCompile(handle, nullptr, nullptr, &target, &error), 10027);
  EXPECT_EQ(GCCompile(handle, nullptr, "", nullptr, &error), 10027);
  EXPECT_EQ(GCCompile(handle, nullptr, "", &target, nullptr), 10027);
  EXPECT_EQ(GCCompile(handle, nullptr, "", &target, &error), 10008);
  EXPECT_EQ(GCDestroyInst(handle), 10008);
  EXPECT_EQ(GCDestroyInst(nullptr), 10008);
}

// Two pages, of which the second cannot be read, so that a read past bytes placed against the
// boundary ends the process, with a sanitizer or without.
class guarded_pages {
 public:
  guarded_pages() {
    void* pages =
        mmap(nullptr, 2 * size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::runtime_error("mmap failed");
    pages_ = static_cast<char*>(pages);
    if (mprotect(pages_ + size_, size_, PROT_NONE) != 0)
      throw std::runtime_error("mprotect failed");
  }
  ~guarded_pages() { munmap(pages_, 2 * size_); }
  guarded_pages(const guarded_pages&) = delete;
  guarded_pages& operator=(const guarded_pages&) = delete;

  // The last `count` readable bytes.
  void* last(size_t count) const { return pages_ + size_ - count; }

 private:
  const size_t size_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  char* pages_ = nullptr;
};

// A host built before `place` has a record of 40 bytes on x86-64 and 24 on 32-bit ARM, which is
// the least that holds the four functions of every compile. Nothing that a record's size does not
// cover is read, be it a whole member or a part of one.
TEST(GC, ReadsOnlyWhatTheSizeOfAHostsRecordCovers) {
  const InitialisedCompiler compiler;
  TestHost host;  // Whose callbacks and files each record shares.
  host.sources["/a.lst"] = dictionary_text("$b=a;");
  host.lends = TestHost::lending::room;
  const int64_t least = narrow_machine ? 24 : 40;
  const int64_t with_place = narrow_machine ? 28 : 48;
  const GCInstCB full = TestHost::callbacks();
  const guarded_pages pages;
  for (int64_t size = -1; size <= int64_t{sizeof full}; ++size) {
    SCOPED_TRACE(size);
    // Aligned, and never less than the size itself; the bytes past the size are no pointer.
    const size_t covered = static_cast<size_t>(std::max<int64_t>(size, 0));
    constexpr size_t align = alignof(GCInstCB);
    const size_t count = std::max((covered + align - 1) / align * align, sizeof full.size);
    void* record = pages.last(count);
    std::memset(record, 0xA5, count);
    std::memcpy(record, &full, covered);
    std::memcpy(record, &size, sizeof size);

    GCHandle handle = nullptr;
    const int64_t result = GCCreateInst(static_cast<const GCInstCB*>(record), &handle);
    ASSERT_EQ(result, size < least ? 10027 : 0);
    if (result != 0) {
      EXPECT_EQ(handle, nullptr);
      continue;
    }
    host.calls.clear();
    const char* target = nullptr;
    const GCErrorInfo* error = nullptr;
    EXPECT_EQ(
        GCCompile(handle, &host, TestHost::source_list({}, {"/a.lst"}).c_str(), &target, &error),
        0);
    EXPECT_THAT(host.calls, testing::Contains(size >= with_place ? "write /a.dic in its room"
                                                                 : "write /a.dic"));
    EXPECT_EQ(GCDestroyInst(handle), 0);
  }
  EXPECT_EQ(pool_active<GCManager>(), 1);  // The test host's own.
}

TEST(GC, ParametersLastAsLongAsTheHandle) {
  const InitialisedCompiler compiler;
  const GCManager* manager = nullptr;
  {
    TestHost host;
    manager = static_cast<const GCManager*>(host.handle());
    EXPECT_EQ(host.set_param(R"({"gdb":1})"), 0);
    EXPECT_EQ(host.set_param(R"({"gdb":0,"x":0})"), 10006);
    EXPECT_EQ(host.compile({}), 0);
    EXPECT_TRUE(manager->params().gdb);
  }
  const TestHost host;
  ASSERT_EQ(host.handle(), manager);
  EXPECT_EQ(manager->params(), CompileParams());
}

TEST(GC, ReadsItsSettingsAnewAtEachStart) {
  {
    const InitialisedCompiler compiler(
        "[DEBUG]\nEnable=2\nlink_watch=TRUE\nwatch_all=yes\n[compile]\natom_layer=5\n[group]\n"
        "abnf_group_size=-1\ndict_group_size=0x10\n[encoding]\nvalidate_abnf=1\n" +
        std::string(20000, '\n'));
    EXPECT_TRUE(settings().debug && settings().link_watch && settings().validate_abnf);
    EXPECT_FALSE(settings().watch_all || settings().compile_watch);
    EXPECT_EQ(settings().atom_layer, 100000);
    EXPECT_EQ(settings().abnf_group_size, 1);
    EXPECT_EQ(settings().dict_group_size, 16);
  }
  const InitialisedCompiler compiler;
  EXPECT_FALSE(settings().debug);
  EXPECT_EQ(settings().dict_group_size, 1);
}

constexpr int default_budget = narrow_machine ? 2'500'000 : 10'000'000;
constexpr int largest_budget = narrow_machine ? 15'000'000 : 40'000'000;

// The budget may be raised up to its largest; a value that is no count as a whole leaves the
// default.
TEST(GC, ReadsTheBudgetAsAWholeCount) {
  const struct {
    const char* value;
    int budget;
  } cases[] = {{"2000000", 2'000'000},
               {"0x400", 1024},
               {"077", 63},
               {"99999999999", largest_budget},
               {"1,500,000", default_budget},
               {"1.5e6", default_budget},
               {"abc", default_budget},
               {"0", default_budget},
               {"-5", default_budget}};
  for (const auto& c : cases) {
    const InitialisedCompiler compiler(std::string("[compile]\nmax_nodes_and_arcs = ") + c.value);
    EXPECT_EQ(settings().max_nodes_and_arcs, c.budget) << c.value;
  }
}

// Keeps what the compiler tells its host while it lives.
class sink_of_messages {
 public:
  sink_of_messages() { GCSetMessageSink(take); }
  ~sink_of_messages() {
    GCSetMessageSink(nullptr);
    told.clear();
  }
  sink_of_messages(const sink_of_messages&) = delete;
  sink_of_messages& operator=(const sink_of_messages&) = delete;

  static inline std::vector<std::string> told;

 private:
  static void take(const char* text) { told.emplace_back(text); }
};

// A host sees no code for a value that the compiler does not take as written, so it is told of
// each, in the order of the keys, with what holds instead.
TEST(GC, TellsItsHostOfEachValueThatItDoesNotTakeAsWritten) {
  const std::string default_count = std::to_string(default_budget);
  const struct {
    std::string setting;
    std::vector<std::string> told;
  } cases[] = {
      {"[compile]\nmax_nodes_and_arcs = 0",
       {"[compile] max_nodes_and_arcs = \"0\" is no count: " + default_count + " holds"}},
      {"[compile]\nmax_nodes_and_arcs = 99999999999",
       {"[compile] max_nodes_and_arcs = \"99999999999\" is lowered to " +
        std::to_string(largest_budget)}},
      {"[compile]\nmax_nodes_and_arcs = 1,500,000\n[encoding]\nvalidate_abnf = on",
       {"[encoding] validate_abnf = \"on\" is no switch: false holds",
        "[compile] max_nodes_and_arcs = \"1,500,000\" is no count: " + default_count + " holds"}},
      {"[DEBUG]\nEnable = 2x", {"[debug] enable = \"2x\" is no switch: true holds"}},
      {"[group]\nabnf_group_size = 3x\ndict_group_size = 0",
       {"[group] abnf_group_size = \"3x\" is no number: 3 holds",
        "[group] dict_group_size = \"0\" is raised to 1"}},
      {"[compile]\natom_layer = -5", {"[compile] atom_layer = \"-5\" is raised to 100000"}},
      {"[debug]\nenable = TRUE\nlink_watch = 0\n[group]\ndict_group_size = 0x10\n[compile]\n"
       "max_nodes_and_arcs = +2000000\natom_layer =",
       {}},
  };
  for (const auto& c : cases) {
    const sink_of_messages sink;
    const InitialisedCompiler compiler(c.setting);
    ASSERT_EQ(sink.told.size(), c.told.size()) << c.setting;
    for (size_t i = 0; i < c.told.size(); ++i) {
      EXPECT_THAT(sink.told[i], testing::StartsWith("GCInitialize | /"));
      EXPECT_THAT(sink.told[i], testing::EndsWith("gc.cfg: " + c.told[i]));
    }
  }
}

// A line of 1000 bytes ends the reading, so the budget after it is not read and not judged.
TEST(GC, TellsItsHostOfALineThatEndedTheReading) {
  const sink_of_messages sink;
  const InitialisedCompiler compiler("[debug]\n# " + std::string(998, 'x') +
                                     "\n[compile]\nmax_nodes_and_arcs = 0\n");
  ASSERT_EQ(sink.told.size(), 1U);
  EXPECT_THAT(sink.told[0], testing::StartsWith("GCInitialize | line 2 of /"));
  EXPECT_THAT(sink.told[0],
              testing::EndsWith("gc.cfg is 1000 bytes or longer: it and the lines after it are "
                                "not read"));
}

TEST(GC, TellsItsHostOfAConfigurationThatIsNoFile) {
  for (const char* path : {static_cast<const char*>(nullptr), "", "/no/such.cfg"}) {
    const sink_of_messages sink;
    ASSERT_EQ(GCInitialize(path), 0);
    GCUninitialize();
    if (path == nullptr || *path == '\0') {
      EXPECT_THAT(sink.told, testing::IsEmpty());
    } else {
      EXPECT_THAT(sink.told,
                  ElementsAre("GCInitialize | the configuration /no/such.cfg is no file: "
                              "every setting keeps its default"));
    }
  }
}

// A unit of the budget is a node with its place in its network's list, or an arc, whichever is the
// larger: on 32-bit ARM 64 + 4 bytes and 64, on x86-64 120 + 8 and 104. A compile may hold some
// 170 MB on the device by default and at most about 1 GB whatever the setting, within an address
// space of 4 GiB that the host shares; on a larger machine 1.28 GB by default.
TEST(GC, BoundsACompileInBytesOfTheMachine) {
  const struct {
    const char* setting;
    uint64_t narrow_bytes, wide_bytes;
  } cases[] = {{"", 170'000'000, 1'280'000'000},
               {"[compile]\nmax_nodes_and_arcs = 99999999999", 1'020'000'000, 5'120'000'000},
               {"[compile]\nmax_nodes_and_arcs = 1000", 68'000, 128'000}};
  for (const auto& c : cases) {
    const InitialisedCompiler compiler(c.setting);
    EXPECT_EQ(budget_bytes(), narrow_machine ? c.narrow_bytes : c.wide_bytes) << c.setting;
  }
}

TEST(GC, ResolvesPathsAgainstTheWorkingPath) {
  using enum support::path_kind;
  const scratch_directory scratch;
  const std::string full_path = scratch.write("a.cfg", "");
  std::string working_path = scratch.path();
  std::string path = "a.cfg";
  EXPECT_STREQ(resolve_gc_path(working_path, path, file), full_path.c_str());
  EXPECT_EQ(resolve_gc_path(working_path, path, directory), nullptr);
  path.assign(300, 'x');
  EXPECT_EQ(resolve_gc_path(working_path, path, file), nullptr);
}

TEST(GC, CompilesGroupByGroupAndWritesOnlyWhatLiesInTheInputDirectory) {
  const InitialisedCompiler compiler("[group]\ndict_group_size=2");
  // The progress count outlives a handle, so it is 0 only on a new thread.
  std::thread([] {
    TestHost host;
    const TestHost::Paths paths = {"/in/a.lst", "/other.lst", "/in/c.lst"};
    for (const std::string& path : paths) host.sources[path] = dictionary_text("$b=a;");
    ASSERT_EQ(host.compile_list(TestHost::source_list({}, paths, "/in", "/out")), 0);
    EXPECT_THAT(host.calls,
                ElementsAre("read /in/a.lst", "read /other.lst", "Building ... 0/3 /in/a.lst",
                            "write /out/a.dic", "read /in/c.lst", "Building ... 1/3 /in/c.lst",
                            "write /out/c.dic"));
    EXPECT_EQ(host.target(), make_target_list({}, {"/out/a.dic", "/out/c.dic"}));
    EXPECT_EQ(host.files_on_loan, 0);
  }).join();
}

TEST(GC, AFailureIsDescribedAndLeavesTheHandleUsable) {
  const InitialisedCompiler compiler;
  TestHost host;
  host.sources = {{"/good.lst", dictionary_text("$b=a;")},
                  {"/bad.lst", dictionary_text("$b=a")},
                  {"/empty.lst", ""}};
  const struct {
    const char* path;
    int64_t write_status, result, code, line;
    const char* file;
  } cases[] = {{"\"", 0, 10027, 10027, 0, ""},
               {"good.lst", 0, 10030, 10030, 0, ""},
               {"/missing.lst", 0, 10029, 10015, 0, "/missing.lst"},
               {"/empty.lst", 0, 10029, 10029, 0, ""},
               {"/bad.lst", 0, 10029, 30006, 3, "/bad.lst"},
               {"/good.lst", 1, 10029, 10015, 0, "/good.dic"},
               {"/good.lst", int64_t{1} << 32, 0, 0, 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    host.write_status = c.write_status;
    EXPECT_EQ(host.compile({}, {c.path}), c.result);
    EXPECT_EQ(host.error().code, c.code);
    EXPECT_EQ(host.error().line, c.line);
    EXPECT_STREQ(host.error().file, c.file);
    EXPECT_EQ(host.target() != nullptr, c.result == 0);
    EXPECT_EQ(host.files_on_loan, 0);
  }
}

TEST(GC, AnImpossibleSizeIsAFailedRead) {
  const InitialisedCompiler compiler;
  GCInstCB callbacks = TestHost::callbacks();
  callbacks.read = [](void* claimed, const char*, const char** data, int64_t* size) -> int64_t {
    *data = "x";
    *size = *static_cast<int64_t*>(claimed);
    return 0;
  };
  callbacks.release = [](void* claimed, const char*) {
    return *static_cast<int64_t*>(claimed) = 0;
  };
  GCHandle handle = nullptr;
  ASSERT_EQ(GCCreateInst(&callbacks, &handle), 0);
  for (int64_t size : {int64_t{-1}, int64_t{1} << 31, (int64_t{1} << 32) + 1}) {
    const char* target = nullptr;
    const GCErrorInfo* error = nullptr;
    EXPECT_EQ(GCCompile(handle, &size, TestHost::source_list({}, {"/a"}).c_str(), &target, &error),
              10029);
    EXPECT_EQ(error->code, 10015);
    EXPECT_EQ(size, 0) << "not released";
  }
  GCDestroyInst(handle);
}

// A host that lends room gets the same bytes, built in that room; one that fails to lend gets them
// from the compiler's memory.
TEST(GC, BuildsADictionaryInTheRoomThatItsHostLends) {
  const InitialisedCompiler compiler;
  TestHost host;
  host.sources["/a.lst"] = dictionary_text("$list=apple|pear|plum;\n$other=pear;");
  ASSERT_EQ(host.compile({}, {"/a.lst"}), 0);
  const std::string expected = host.outputs["/a.dic"];
  ASSERT_GT(expected.size(), 1464U);  // A header and a trie.

  const struct {
    TestHost::lending lends;
    std::string_view write;
  } cases[] = {{TestHost::lending::room, "write /a.dic in its room"},
               {TestHost::lending::failure, "write /a.dic"},
               {TestHost::lending::none, "write /a.dic"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.write);
    host.lends = c.lends;
    host.rooms.clear();
    ASSERT_EQ(host.compile({}, {"/a.lst"}), 0);
    EXPECT_TRUE(host.outputs["/a.dic"] == expected);
    EXPECT_EQ(std::ranges::count(host.calls, c.write), 1);
    if (c.lends == TestHost::lending::room) {
      EXPECT_TRUE(host.rooms["/a.dic"] == expected);
    }
  }
}

TEST(GC, ThreadsCompileSideBySide) {
  const InitialisedCompiler compiler;
  const auto compile = [](int seed) {
    std::string words = "$list=";
    for (int i = 0; i < 500; ++i) words += std::to_string(i * (seed + 2)) + '|';
    TestHost host;
    host.sources["/a.lst"] = dictionary_text(words + ';');
    EXPECT_EQ(host.compile({}, {"/a.lst"}), 0);
    return host.outputs["/a.dic"];
  };
  std::vector<std::jthread> threads;
  for (int seed = 0; seed < 4; ++seed) {
    threads.emplace_back([&compile, seed, expected = compile(seed)] {
      for (int round = 0; round < 20; ++round) EXPECT_TRUE(compile(seed) == expected);
    });
  }
}

}  // namespace
}  // namespace gc
