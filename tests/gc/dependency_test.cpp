// The order of units, and the cycles that prevent one.
#include "gc/dependency.h"

#include <gtest/gtest.h>

namespace gc {
namespace {

TEST(Dependency, IncludedUnitsComeFirstAndCyclesAreSpelledOut) {
  const struct {
    // "ab" makes a depend on b, so b comes out first: "ab" and "bc" give "cba". A repeated edge
    // changes nothing.
    std::vector<std::string> edges;  // Two letters each.
    std::string order, cycle;
  } cases[] = {{{"ab", "bc"}, "cba", ""},
               {{"aa"}, "", "a,a"},
               {{"ac", "ab", "ab", "bd", "cd"}, "dcba", ""},
               {{"cd", "db", "bc", "ab"}, "", "b,c,d,b"},
               {{"zy", "ba"}, "abyz", ""}};
  // One graph serves all cases, so reset() has to drop the edges and the error of the case before.
  Dependency graph;
  for (const auto& c : cases) {
    graph.reset();
    for (const std::string& edge : c.edges) graph.add_dependency(edge.substr(0, 1), edge.substr(1));
    // The old entry must vanish even when a cycle leaves no order to return.
    std::vector<std::string> order = {"stale"};
    EXPECT_EQ(graph.serialize(order), c.cycle.empty() ? 0 : 20901);
    std::string letters;
    for (const std::string& name : order) letters += name;
    EXPECT_EQ(letters, c.order);
    // The cycle ends with the name it began with, and a, which merely leads into b,c,d, is left
    // out.
    EXPECT_EQ(graph.error().details(),
              c.cycle.empty() ? "" : "Error: C20901: Cyclic dependency: " + c.cycle);
  }
}

}  // namespace
}  // namespace gc
