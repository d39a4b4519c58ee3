// How the manager leads grammars through a compile: includes, groups, progress and watch files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "tests/gc/test_host.h"

namespace gc {
namespace {

using testing::ElementsAre;
using testing::Key;

std::string grammar(const std::string& head, const std::string& body) {
  return "#ABNF 1.0 UTF-8;\n" + head + "\n#ABNF HEAD-END;\n" + body;
}

std::string include(const std::string& path) { return "#include \"" + path + "\";\n"; }

TEST(ManagerGrammars, LoadsEachIncludeOnceAndReportsOnListedUnitsOnly) {
  const InitialisedCompiler compiler("[group]\nabnf_group_size=2");
  // The progress count outlives a handle, so it is 0 only on a new thread.
  std::thread([] {
    TestHost host;
    host.sources = {
        {"/a.abnf",
         grammar(include("w.lst") + include("c.abnf") + include("b.abnf") + "root r;", "$r = a;")},
        {"/b.abnf", grammar(include("d.abnf"), "$b = b;")},
        {"/c.abnf", grammar(include("d.abnf"), "$c = c;")},
        {"/d.abnf", grammar("", "$d = d;")},
        {"/w.lst", dictionary_text("$w=w;")}};
    ASSERT_EQ(host.compile({"/a.abnf", "/c.abnf"}, {"/w.lst"}), 0) << host.error().details;
    EXPECT_THAT(host.calls,
                ElementsAre("read /a.abnf", "read /b.abnf", "read /d.abnf", "read /c.abnf",
                            "read /w.lst", "Compiling... 0/3 /c.abnf", "Compiling... 0/3 /a.abnf",
                            "Linking... 0/3 /c.abnf", "Linking... 0/3 /a.abnf",
                            "Building... 0/3 /a.abnf", "write /a.gram", "Building... 1/3 /c.abnf",
                            "Building ... 2/3 /w.lst", "write /w.dic"));
    EXPECT_EQ(host.files_on_loan, 0);
  }).join();
}

TEST(ManagerGrammars, AGroupWritesWhatItsUnitsWriteAlone) {
  const auto outputs = [](const char* config) {
    const InitialisedCompiler compiler(config);
    TestHost host;
    host.set_param(R"({"optimization":1})");
    host.sources = {{"/a.abnf", grammar("root r;", "$x = a b | a c; $r = $x d;")},
                    {"/b.abnf", grammar("root r;", "$y = e | e f; $r = g $y;")}};
    EXPECT_EQ(host.compile({"/a.abnf", "/b.abnf"}), 0) << host.error().details;
    EXPECT_EQ(host.outputs.size(), 2u);
    return host.outputs;
  };
  EXPECT_TRUE(outputs("[group]\nabnf_group_size=2") == outputs(""));
}

// The repeat of each asks for some 480 nodes and arcs, and the first grammar holds some 250 when
// the second is compiled beside it.
TEST(ManagerGrammars, AGrammarHasTheWholeBudgetWhateverItsGroupHolds) {
  for (const char* group_size : {"1", "2"}) {
    const InitialisedCompiler compiler(std::string("[compile]\nmax_nodes_and_arcs=600\n[group]\n") +
                                       "abnf_group_size=" + group_size);
    TestHost host;
    host.set_param(R"({"optimization":1})");
    host.sources = {{"/a.abnf", grammar("root r;", "$r = a<60>;")},
                    {"/b.abnf", grammar("root r;", "$r = b<60>;")}};
    EXPECT_EQ(host.compile({"/a.abnf", "/b.abnf"}), 0) << group_size;
  }
}

TEST(ManagerGrammars, NamesTheChainOfAMissingFileAndOfACycle) {
  const InitialisedCompiler compiler;
  TestHost host;
  host.sources = {{"/a.abnf", grammar(include("b.abnf"), "$a = a;")},
                  {"/b.abnf", grammar(include("c.abnf"), "$b = b;")}};
  EXPECT_EQ(host.compile({"/a.abnf"}), 10029);
  EXPECT_STREQ(host.error().file, "/c.abnf");
  EXPECT_STREQ(host.error().details,
               "Fatal error: C10015: Cannot open file: /c.abnf.\nIncluded from /b.abnf.\n"
               "Included from /a.abnf.");

  host.sources["/c.abnf"] = grammar(include("b.abnf"), "$c = c;");
  EXPECT_EQ(host.compile({"/a.abnf"}), 10029);
  EXPECT_STREQ(host.error().details, "Error: C20901: Cyclic dependency: /b.abnf,/c.abnf,/b.abnf");
}

TEST(ManagerGrammars, WritesWatchFilesOnlyInDebugAndOnlyBesideTheirUnit) {
  const auto outputs = [](const std::string& enable) {
    const InitialisedCompiler compiler(
        "[debug]\ncompile_watch=1\nlink_watch=1\nwatch_all=1\nenable=" + enable);
    TestHost host;
    host.sources["/in/g.abnf"] = grammar("", "$../x = a;");
    EXPECT_EQ(host.compile_list(TestHost::source_list({"/in/g.abnf"}, {}, "/in", "/out")), 0)
        << host.error().details;
    return host.outputs;
  };
  EXPECT_THAT(outputs("0"), ElementsAre());
  EXPECT_THAT(outputs("1"), ElementsAre(Key("/out/compile_watch/g#.._x.gviz"),
                                        Key("/out/determinize_watch/g#.._x.gviz"),
                                        Key("/out/link_watch/g#.._x.gviz")));
}

}  // namespace
}  // namespace gc
