// What no grammar can do, however it is written: make the compiler outgrow its budget of nodes and
// arcs, or work for long before it finds out that it would.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <new>
#include <string>
#include <string_view>

#include "gc/net/graph.h"
#include "tests/failing_allocations.h"
#include "tests/gc/test_host.h"
#include "tests/process_memory.h"

namespace {

// How far the process grows beyond what it holds now.
class PeakMemory {
 public:
  PeakMemory() {
    malloc_trim(0);  // Or what earlier tests freed would hide the growth.
    reset_peak_mebibytes();
    start_ = process_mebibytes("VmRSS:");
  }
  // Nothing under the sanitizers, whose figures bound nothing.
  double growth() const { return sanitized ? 0 : process_mebibytes("VmHWM:") - start_; }

 private:
  double start_;
};

// Allocations count the work of a compile. One that stops at once asks for some tens of thousands;
// one that filled a budget of 1,500,000 nodes and arcs would ask for about that many.
constexpr long most_allocations = 200'000;

// Each rule names the one before twice, in sequence with '$' and as alternatives with '@'.
std::string doubling_rules(int count, char mark) {
  std::string body = std::string(1, mark) + "r0 = a;\n";
  const std::string_view joint = mark == '$' ? " " : " | ";
  for (int i = 1; i < count; ++i) {
    const std::string before = "$r" + std::to_string(i - 1);
    body +=
        mark + ("r" + std::to_string(i)) + " = (" + before + std::string(joint) + before + ") x;\n";
  }
  return body + "$r = $r" + std::to_string(count - 1) + ";\n";
}

class Limits : public testing::Test {
 protected:
  int64_t compile(const std::string& body, const std::string& head = "root r;") {
    host_.sources["/a.abnf"] = grammar_text(body, head);
    return host_.compile({"/a.abnf"});
  }

  // A compile that passes the budget stops at once, and the next one works.
  void expect_over_budget(const std::string& body, int line, const std::string& head = "root r;") {
    const PeakMemory memory;
    const long allocations = allocations_made;
    ASSERT_EQ(compile(body, head), 10029);
    EXPECT_LT(allocations_made - allocations, most_allocations);
    EXPECT_LT(memory.growth(), 100.0);

    const gc::GCErrorInfo& error = host_.error();
    EXPECT_EQ(error.code, 40005);
    EXPECT_EQ(error.line, line);
    EXPECT_STREQ(error.file, "/a.abnf");
    EXPECT_STREQ(error.description, "Internal compiler error: C40005: Block size exceeding");
    EXPECT_STREQ(error.details, error.description);
    EXPECT_EQ(gc::Node_pool_active() + gc::Arc_pool_active(), 0);
    EXPECT_EQ(compile("$r = a;"), 0);
  }

  // The budget that the compiler had by default before it admitted large lists: what would pass
  // it passes the default by far.
  InitialisedCompiler compiler_{"[compile]\nmax_nodes_and_arcs = 1500000"};
  TestHost host_;
};

TEST_F(Limits, AGrammarThatWouldOutgrowTheBudgetStopsAtOnce) {
  const struct {
    std::string body;
    int line;  // Of the rule whose body grows too large; 0 where it grows by expansion.
  } cases[] = {
      {"$r = (((((a)<99>)<99>)<99>)<99>);", 4},
      {"$r = a;\n$q = ((b c<1-99>)<1-99> [d])<2-99>;", 5},
      {"$r = (a b (c (d e)<1-99> f)<99>)<99>;", 4},
      {"$r = x<1-> (a | b (c<2-99>)<99>)<99>;", 4},
      {doubling_rules(26, '$'), 0},
      {doubling_rules(40, '@'), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 60));
    expect_over_budget(c.body, c.line);
  }

  // Each file of a chain of includes names the rule of the one before twice.
  host_.sources["/g/0.abnf"] = grammar_text("public $p0 = a;", "");
  for (int i = 1; i < 40; ++i) {
    const std::string before = "$p" + std::to_string(i - 1);
    host_.sources["/g/" + std::to_string(i) + ".abnf"] =
        grammar_text("public $p" + std::to_string(i) + " = (" + before + ' ' + before + ") x;",
                     "#include \"" + std::to_string(i - 1) + ".abnf\"");
  }
  SCOPED_TRACE("a chain of includes");
  expect_over_budget("$r = $p39;", 0, "root r;\n#include \"g/39.abnf\"");
}

// Each compile on a handle of its own, after the compiler is initialised with the given setting.
int64_t code_with_budget(const char* budget, const std::string& body, double mebibytes = 100) {
  const InitialisedCompiler compiler(std::string("[compile]\nmax_nodes_and_arcs = ") + budget);
  TestHost host;
  host.set_param(R"({"optimization":1})");
  host.sources["/a.abnf"] = grammar_text(body);
  const PeakMemory memory;
  const long allocations = allocations_made;
  const int64_t status = host.compile({"/a.abnf"});
  EXPECT_LT(allocations_made - allocations, most_allocations);
  EXPECT_LT(memory.growth(), mebibytes);
  return status == 0 ? 0 : host.error().code;
}

TEST(BudgetSetting, LowersOrRaisesTheBudget) {
  EXPECT_EQ(code_with_budget("100", "$r = a<9> b;"), 0);
  EXPECT_EQ(code_with_budget("100", "$r = a<99> b;"), 40005);
  EXPECT_EQ(code_with_budget("1000", doubling_rules(4, '$')), 0);
  EXPECT_EQ(code_with_budget("1000", doubling_rules(8, '$')), 40005);
  EXPECT_EQ(code_with_budget("0x400", doubling_rules(8, '$')), 40005);
}

// Such values read as 1 and made every grammar fail.
TEST(BudgetSetting, KeepsTheDefaultForAValueThatIsNoCount) {
  for (const char* budget : {"1,500,000", "1.5e6", "abc", "0", "-5", "12 000", "0x"}) {
    EXPECT_EQ(code_with_budget(budget, "$r = a<99> b;"), 0) << budget;
  }
}

// The states of these 100 copies hold hundreds of nodes each, and their sets once took more than
// 200 MiB before the states and arcs filled a budget of 100,000.
TEST(DeterminiserBudget, CountsTheWorkingSets) {
  std::string copies;
  for (int i = 0; i < 100; ++i) copies += "((a|b)<0+> a (a|b)<20>) ";
  EXPECT_EQ(code_with_budget("100000", "$r = " + copies + ";", 20), 40005);
}

// The 256 copies of one language that these rules make determinise to 8,221 states of some 1,800
// nodes each, whose sets once took some 60 MB beside a result of a few MB, and compiled within this
// budget. The sets stop within a share of their own.
TEST(DeterminiserBudget, GivesTheSetsAShareOfTheirOwn) {
  std::string rules = "$c0 = (a|b)<0+> a (a|b)<12>;\n";
  for (int i = 1; i <= 8; ++i) {
    const std::string before = "$c" + std::to_string(i - 1);
    rules += "$c" + std::to_string(i) + " = " + before + " | " + before + ";\n";
  }
  EXPECT_EQ(code_with_budget("1000000", rules + "$r = $c8;", 20), 40005);
}

// A run of optional words makes states of thousands of consecutive nodes each; their sets once took
// some 40 MiB for 2,000 words, and time that grew with the square of the run.
TEST(DeterminiserBudget, KeepsARunOfOptionalWordsSmall) {
  std::string run;
  for (int i = 0; i < 2000; ++i) run += "[a] ";
  EXPECT_EQ(code_with_budget("1500000", "$r = " + run + "z;", 20), 0);
}

TEST(BudgetSetting, CountsOnlyTheCompileInHand) {
  const InitialisedCompiler compiler("[compile]\nmax_nodes_and_arcs = 1000\n");
  TestHost first;
  TestHost second;
  for (TestHost* host : {&first, &second, &first}) {
    host->sources["/a.abnf"] = grammar_text("$r = a<99> b<40>;");
    EXPECT_EQ(host->compile({"/a.abnf"}), 0);
  }
}

// Whatever ends a compile, an exception too, the next one on the thread has all of the budget.
TEST(BudgetSetting, IsGivenBackWhenAnAllocationFails) {
  const InitialisedCompiler compiler("[compile]\nmax_nodes_and_arcs = 1000\n");
  TestHost failing;
  TestHost next;
  for (TestHost* host : {&failing, &next}) {
    host->sources["/a.abnf"] = grammar_text("$r = a<99> b<40>;");
  }
  bool met_fault = true;
  for (long number = 0; met_fault; ++number) {
    met_fault = failing_allocation(number, [&] {
      try {
        failing.compile({"/a.abnf"});
      } catch (const std::bad_alloc&) {
      }
    });
    ASSERT_EQ(next.compile({"/a.abnf"}), 0) << number;
  }
}

}  // namespace
