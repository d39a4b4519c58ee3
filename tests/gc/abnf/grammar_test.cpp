// What a grammar's resource holds: its layout, the outputs and weights on its paths, and what it
// takes from other files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "gc/net/graph.h"
#include "gc/pool.h"
#include "little_endian.h"
#include "tests/failing_allocations.h"
#include "tests/gc/abnf/grammar_reader.h"
#include "tests/gc/test_host.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Grammar : public testing::Test {
 protected:
  // Compiles the body under the head as /g/a.abnf and returns the entry in the host's outputs,
  // which the next compile of that name rewrites; copy it to compare two runs.
  const std::string& resource_of(const std::string& body, const std::string& head = "root r;") {
    host_.sources["/g/a.abnf"] = grammar_text(body, head);
    EXPECT_EQ(host_.compile({"/g/a.abnf"}), 0) << host_.error().description;
    return host_.outputs["/g/a.gram"];
  }

  Sentences paths_of(const std::string& body, const std::string& head = "root r;") {
    return GrammarReader(resource_of(body, head)).paths();
  }

  int64_t code_of(const std::string& body, const std::string& head) {
    host_.sources["/g/a.abnf"] = grammar_text(body, head);
    host_.compile({"/g/a.abnf"});
    return host_.error().code;
  }

  InitialisedCompiler compiler_;
  TestHost host_;
};

std::string words(std::initializer_list<uint32_t> values) {
  std::string bytes;
  for (const uint32_t value : values) little_endian::append<uint32_t>(bytes, value);
  return bytes;
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST_F(Grammar, OfOneWordHasTheseBytes) {
  const std::string resource = resource_of("$r = a;");
  // 13896 bytes stand in front of the network, and 13896 + 773 = 14669.
  EXPECT_EQ(resource.size(), 14669U);
  EXPECT_STREQ(&resource[168], "nlp_grammar");
  EXPECT_STREQ(&resource[296], "/g/a.abnf");
  EXPECT_STREQ(&resource[1448], "normal");
  EXPECT_STREQ(&resource[13896], "===========Head of Net Res============");
  EXPECT_STREQ(&resource[13896 + 64], "version3.0");

  GrammarReader grammar(resource);
  EXPECT_EQ(grammar.network.size(), 773U);
  // The word's two nodes come first, then the start and the end of the shell around them.
  EXPECT_EQ(grammar.sections["net"], words({4, 3, 3, 0, 156, 208}) + std::string(128, '\0') +
                                         words({0, 0, 1, 0, 0x20000001, 0, 0, 0, 0, 0, 0, 52, 0}) +
                                         words({0x10000, 1, 0, 1, 0, 8, 0, 0, 0, 0, 0, 156, 52}) +
                                         words({0x10000, 1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 104}) +
                                         words({0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(grammar.sections["i"],
            words({1, 8, 16, 0x12345678, 8, 0x20000001, 0, 0}) + "T\0$\0a\0\0\0"s);
  // `r` lies at offset 8, which is the output of the arc that closes the rule; offset 0 is the
  // empty text.
  EXPECT_EQ(grammar.sections["o"], words({0, 0, 'r', 0}));
  EXPECT_EQ(grammar.sections["gdb"], words({0, 0}));

  host_.set_param(R"({"optimization":1})");
  // Optimisation adds 52 bytes here, the size of a node with one arc: 16 + 36.
  EXPECT_EQ(resource_of("$r = a;").size(), 14721U);
}

TEST_F(Grammar, PutsOutputsAndWeightsOnItsPaths) {
  // A `$` rule is tagged with `{{` and its name, an `@` rule is not, and the root r is tagged
  // either way. Weights are in 256ths and add up: a word of 0.5 inside a group of -1 gets 128 -
  // 256 = -128. Halves round away from zero: .002 gives 0.512 and so 1, -0.001953125 gives -0.5
  // and so -1. A filler weighs -200 until it has a weight of its own, which replaces that: 1 gives
  // 256, not 56.
  const std::pair<const char*, Sentences> cases[] = {
      {"$x = a; @y = b; @r = $x | $y;", {"{{ {{ a x r", "{{ b r"}},
      {"$r = a{m};", {"{{ a {m}r"}},
      {"$r = a{m}{n} b;", {"{{ {{ a {m} {n}}} b r"}},
      {"$r{m} = a | b;", {"{{ a {m}r", "{{ b {m}r"}},
      {"$r`2` = a;", {"{{ a /512 r"}},
      {"$r = (a`0.5` | b)`-1` c`+.002` d`-0.001953125`;",
       {"{{ a/-128 c/1 d/-1 r", "{{ b/-256 c/1 d/-1 r"}},
      {"@x = a`1` | b; $r = $x`1` $x;",
       {"{{ a/512 a/256 r", "{{ a/512 b r", "{{ b/256 a/256 r", "{{ b/256 b r"}},
      {"$r = $_ti_ch_ $_ti_ch_`1`;", {"{{ */-200 */256 r"}},
      {"dynamic $v; $r = $v 好;", {"{{ $v 好 r"}},
      {"$r = watch tv;", {"{{ watch tv r"}},
      {"$r = \\; \\= a\\ b a+b;;", {"{{ ; = a b a+b r"}},
      {"$r = a /* b\n c */ d // e\n;", {"{{ a d r"}},
  };
  for (const char* params : {R"({"optimization":0})", R"({"optimization":1})"}) {
    host_.set_param(params);
    for (const auto& [body, paths] : cases) EXPECT_EQ(paths_of(body), paths) << body << params;
  }
}

// The debug mode tags `@` rules too. The release mode tags the root alone, unless the type is
// basicphrase: then the `$` and `@` marks decide again.
TEST_F(Grammar, TagsRulesAsTheBuildModeSays) {
  const std::string body = "$x = a; @y = b; @r = $x $y;";
  host_.set_param(R"({"buildmode":"debug"})");
  EXPECT_THAT(paths_of(body), ElementsAre("{{ {{ a x {{ b y r"));
  host_.set_param(R"({"buildmode":"release"})");
  EXPECT_THAT(paths_of(body), ElementsAre("{{ a b r"));
  EXPECT_THAT(paths_of(body, "root r;\ntype basicphrase;"), ElementsAre("{{ {{ a x b r"));
}

TEST_F(Grammar, LabelsWordsAndShellsForTheDebugger) {
  host_.set_param(R"({"gdb":true})");
  const GrammarReader grammar(resource_of("$r = a;"));
  const GrammarReader::Arc& open = grammar.nodes.at(grammar.start).arcs.at(0);
  EXPECT_EQ(open.gdb, "r");
  EXPECT_EQ(grammar.nodes.at(open.target).arcs.at(0).gdb, "T$a");
}

TEST_F(Grammar, DeterminisationMergesArcsOfEqualWeightOnly) {
  host_.set_param(R"({"optimization":1})");
  // Two of the arcs for `a` have weight 0 and become one; the third weighs 256 and stays apart, so
  // three arcs remain behind the opening one.
  const GrammarReader grammar(resource_of("$r = b x | a y | a`1` z | a x;"));
  std::string first_arcs;
  for (const auto& arc : grammar.nodes.at(grammar.nodes.at(grammar.start).arcs.at(0).target).arcs) {
    first_arcs += arc.input + std::to_string(arc.weight) + ' ';
  }
  EXPECT_EQ(first_arcs, "a0 a256 b0 ");
}

// The start, the state behind "{{", the junction before c, the state behind c and the one behind
// the rule name, and the final node: reaching the junction through one arc or through two is one
// state.
TEST_F(Grammar, DeterminisationMakesOneStateOfEqualSets) {
  host_.set_param(R"({"optimization":1})");
  for (const char* body : {"$r = (a | b | b) c;", "$r = (a | a | b) c;"}) {
    EXPECT_EQ(GrammarReader(resource_of(body)).nodes.size(), 6U) << body;
  }
}

TEST_F(Grammar, DeterminisationNumbersWordsBeforeFillersAndGoesOnFromTheNewestState) {
  host_.set_param(R"({"optimization":1})");
  const GrammarReader grammar(resource_of("$r = $_ti_ch_ z | b x w | a y v;"));
  std::string arcs;
  for (const auto& [offset, node] : grammar.nodes) {
    for (const auto& arc : node.arcs) {
      const auto target = std::distance(grammar.nodes.begin(), grammar.nodes.find(arc.target));
      arcs += arc.input + arc.output + '>' + std::to_string(target) + ' ';
    }
    arcs += "| ";
  }
  // Nodes are named by their rank in offset order. From state 1 the words a and b lead to 2 and 3,
  // and the filler to 4 although its arc is stored first. State 4, the newest, is expanded next:
  // it yields 5, and 5 yields 6. Then 3 yields 7 and 2 yields 8. The three alternatives meet in 5,
  // and the final node has the last number, 9.
  EXPECT_EQ(arcs, "{{>1 | *>4 a>2 b>3 | y>8 | x>7 | z>5 | r>6 | >9 | w>5 | v>5 | | ");
}

TEST_F(Grammar, DeterminisationRemovesAChainOfAtMost64EmptyArcs) {
  host_.set_param(R"({"optimization":1})");
  for (const int chain : {64, 65}) {
    const GrammarReader grammar(resource_of("$r = " + repeated("[a]", chain) + "b;"));
    const auto& arcs = grammar.nodes.at(grammar.nodes.at(grammar.start).arcs.at(0).target).arcs;
    // 64 skips in a row are folded away and leave no empty arc; with 65 one is left. The sentences
    // stay the same.
    EXPECT_EQ(std::ranges::count(arcs, "", &GrammarReader::Arc::input), chain - 64);
    EXPECT_EQ(grammar.sentences(2), (Sentences{"b", "ab"}));
  }
}

TEST_F(Grammar, FillsThe16BitFieldsOfANodeToTheBrim) {
  // 65,535 is the most that 16 bits hold; one filler more fails with 40005. The arc for `a` is
  // counted in another field, which makes 65,536 arcs in all.
  const std::string fillers = "$r = a" + repeated("|$_ti_ch_", 65'535);
  const GrammarReader widest(resource_of(fillers + ';'));
  EXPECT_EQ(widest.nodes.begin()->second.arcs.size(), 65'536U);

  const GrammarReader longest(resource_of("$r = " + repeated("[a]", 65'536) + "b;"));
  // At least 65,537 empty arcs follow one another, the opening one and 65,536 skips, but the field
  // stops at 65,535 and does not wrap.
  EXPECT_EQ(longest.nodes.at(longest.start).epsilon_run, 65'535);
}

TEST_F(Grammar, ShowsItsInputTableInTheWorkingDirectoryOnRequest) {
  const scratch_directory directory;
  const std::filesystem::path previous = std::filesystem::current_path();
  // The table goes to the working directory, which belongs to the whole process, so the test moves
  // to a scratch directory and goes back before it checks the file.
  std::filesystem::current_path(directory.path());
  const std::string body = "dynamic $Name; $r = 好 $Name a;";
  resource_of(body);
  EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
  host_.set_param(R"({"show_input_table":true})");
  resource_of(body);
  std::filesystem::current_path(previous);

  std::string expected;
  // UTF-16, low byte first, without a byte order mark. The first line ends in \r\n, the others in
  // \n. Entries come in the order of their texts, in which a word has `T$` in front and a variable
  // nothing.
  for (const char16_t unit :
       u"=================== input ===================\r\nItem number =3\n"
       u"No.1\t30000001\tName\nNo.2\t20000001\tT$a\nNo.3\t20000002\tT$好\n"s) {
    little_endian::append<uint16_t>(expected, unit);
  }
  EXPECT_EQ(directory.read("compile_show_input_table.txt"), expected);
}

TEST_F(Grammar, KeepsHeadLinesThatHappenToHoldTheWordMode) {
  const std::string resource =
      resource_of("$model = a;", "mode voice;\nMETA\nroot model;\nbusiness modem;\npartial;");
  EXPECT_STREQ(&resource.at(1320), "modem");
  // The flag of `partial` follows the last table: 9784 + 4104 = 13888.
  EXPECT_EQ(resource.at(13888), 1);
}

TEST_F(Grammar, InheritsRulesMountsAndDictionariesThroughADiamond) {
  host_.sources["/g/left.abnf"] = grammar_text("$l = l;", "#include \"../base.abnf\"");
  // The same base file as in left.abnf, by an absolute path: its mount and its dictionary must
  // appear once. Both files define an `l` of their own, which is not public and does not clash.
  host_.sources["/g/right.abnf"] = grammar_text("$l = l;", "#include \"/base.abnf\"");
  host_.sources["/base.abnf"] = grammar_text("public @p = p;", "#mount \"z\"\n#include \"d.lst\"");
  host_.sources["/d.lst"] = dictionary_text("$names = x;");
  const GrammarReader grammar(resource_of(
      "$r = $p $names;", "root r;\n#mount \"m\"\n#include \"left.abnf\"\n#include \"right.abnf\""));

  EXPECT_THAT(grammar.paths(), ElementsAre("{{ p $names r"));
  EXPECT_THAT(grammar.mounts, ElementsAre("m\0"s, "z\0"s));
  // Compiled on its own, the dictionary must give the same bytes as the copy in the grammar.
  ASSERT_EQ(host_.compile({}, {"/d.lst"}), 0);
  EXPECT_THAT(grammar.dictionaries, ElementsAre(host_.outputs["/d.dic"]));
}

TEST_F(Grammar, SeesOnlyWhatItsIncludesExportWithoutAmbiguity) {
  host_.sources["/g/b.abnf"] = grammar_text("public $p = b; public $v = b; $own = b;", "");
  host_.sources["/g/c.abnf"] = grammar_text("public $p = c; public dynamic $v;", "");
  host_.sources["/g/d.abnf"] = grammar_text("public $phrase = d;", "type basicphrase;");
  const std::string head = "root r;\n#include \"b.abnf\"\n#include \"c.abnf\"\n#include \"d.abnf\"";

  // p is public in two files and so ambiguous; v is a rule in one and dynamic in the other. own is
  // not public, and phrase comes from a basicphrase grammar, whose rules are not seen from here:
  // both count as undefined.
  EXPECT_EQ(code_of("$r = $p;", head), 20406);
  EXPECT_EQ(code_of("$r = $v;", head), 20413);
  EXPECT_EQ(code_of("$r = $own;", head), 20404);
  EXPECT_EQ(code_of("$r = $phrase;", head), 20404);
  // Definitions of the file itself win over the included ones, so the clash disappears.
  EXPECT_THAT(paths_of("@p = a; dynamic $v; $r = $p $v;", head), ElementsAre("{{ a $v r"));
}

TEST_F(Grammar, MayBeAsLongAndAsDeepAsItLikes) {
  const std::string sequence = "$r =" + repeated(" a", 60'000);
  // 60,000 words in a row need 60,001 nodes, and the shell adds two. The test checks the count
  // alone; paths() would recurse once for each arc.
  EXPECT_EQ(GrammarReader(resource_of(sequence + ';')).nodes.size(), 60'003U);

  std::string chain = "@r0 = a;";
  for (int i = 0; i < 30'000; ++i) {
    chain += "@r" + std::to_string(i + 1) + "=$r" + std::to_string(i) + ';';
  }
  EXPECT_THAT(paths_of(chain + "$r = $r30000;"), ElementsAre("{{ a r"));

  // 1000 levels of brackets are accepted; 1001 fail with 20000.
  EXPECT_THAT(paths_of("$r = " + std::string(1000, '(') + 'a' + std::string(1000, ')') + ';'),
              ElementsAre("{{ a r"));
}

TEST_F(Grammar, GivesTheRightBytesOrFailsWhenAnAllocationDoes) {
  host_.set_param(R"({"optimization":1})");
  host_.sources["/g/b.abnf"] = grammar_text("public $p = (a | b{m})<1-2>;", "#mount \"m\"");
  const std::string expected = resource_of("$r = $p [$p`1`];", "root r;\n#include \"b.abnf\"");
  const std::string list = TestHost::source_list({"/g/a.abnf"}, {});
  const int nodes_in_use = gc::Node_pool_active();
  const int arcs_in_use = gc::Arc_pool_active();

  bool met_fault = true;
  // Fails allocation 0, then 1 and so on, until a compile runs through without meeting the fault.
  for (long number = 0; met_fault; ++number) {
    int64_t status = -1;
    met_fault = failing_allocation(number, [&] {
      try {
        status = host_.compile_list(list);
      } catch (const std::exception&) {
      }
    });
    // A run that reports success must have the right bytes even if it met the fault, and a run
    // that fails must have met it. The last run meets none and so has to succeed.
    ASSERT_TRUE(status == 0 ? host_.outputs["/g/a.gram"] == expected : met_fault) << number;
    EXPECT_EQ(gc::Node_pool_active(), nodes_in_use) << number;
    EXPECT_EQ(gc::Arc_pool_active(), arcs_in_use) << number;
  }
  EXPECT_EQ(gc::Node_pool_active(), nodes_in_use);
  EXPECT_EQ(gc::Arc_pool_active(), arcs_in_use);
}

// A union of 20,000 words takes 40,000 arcs and more, and the compile after it finds room for a few
// thousand, whether the union was built or failed.
TEST_F(Grammar, LeavesOnlyASmallReserveInThePoolsWhenItEnds) {
  host_.set_param(R"({"optimization":1})");
  std::string words = "w0";
  for (int i = 1; i < 20'000; ++i) words += " | w" + std::to_string(i);
  const std::string expected = resource_of("$r = " + words + ';');
  // The second tail names an undefined rule, so that compile fails.
  for (const char* tail : {"", " $missing"}) {
    SCOPED_TRACE(tail);
    host_.sources["/g/a.abnf"] = grammar_text("$r = (" + words + ')' + tail + ';');
    EXPECT_EQ(host_.compile({"/g/a.abnf"}), *tail == '\0' ? 0 : 10029);
    EXPECT_LE(gc::pool_kept<gc::tagCompileArc>(), 5'000U);
    EXPECT_LE(gc::pool_kept<gc::tagCompileNode>(), 5'000U);
    EXPECT_EQ(gc::Node_pool_active() + gc::Arc_pool_active(), 0);
  }
  EXPECT_EQ(resource_of("$r = " + words + ';'), expected);
}

TEST(GrammarWatch, WritesWhatGraphvizAccepts) {
  const InitialisedCompiler compiler("[debug]\nenable = true\ncompile_watch = true\n");
  TestHost host;
  // The last word is a quote, b and a backslash; both signs need an escape in a label.
  host.sources["/a.abnf"] = grammar_text("watch $r = a`0.5` | $_ti_ch_ | \"b\\\\{m};");
  ASSERT_EQ(host.compile({"/a.abnf"}), 0);

  const std::string& graph = host.outputs["/compile_watch/a#r.gviz"];
  EXPECT_THAT(graph, HasSubstr("#\tnode: 6\n#\tarc:7\n\t node [shape=doublecircle]; 5;\n"));
  EXPECT_THAT(graph, HasSubstr("\t 0 -> 1 [label = "
                               "\"[Debug:][1] T$a (0x0) :  (offset 0) Info:/0.500000\" ]\n"));
  EXPECT_THAT(graph, HasSubstr("\t 0 -> 1 [label = \"[1] * : Info:/-0.781250\" ]\n"));
  EXPECT_THAT(graph, HasSubstr("\t 4 -> 0 [label = \"[Debug:][2] EP : {{ (offset 1) Info:\"]\n"));

  const scratch_directory directory;
  const std::string file = directory.write("r.gviz", graph);
  // Needs dot on the path. `-Tcanon` parses the graph and prints it again without a layout, so a
  // syntax error gives a status other than 0.
  EXPECT_EQ(std::system(("dot -q -Tcanon -o/dev/null '" + file + "'").c_str()), 0);
}

}  // namespace
