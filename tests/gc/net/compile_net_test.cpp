// What the function interface cannot show of networks: the two sorts and the layered expansion.
#include "gc/net/compile_net.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gc/net/graph.h"
#include "gc/net/label_sort.h"
#include "gc/net/net_format.h"
#include "gc/pool.h"
#include "tests/failing_allocations.h"
#include "tests/gc/test_host.h"

namespace gc {
namespace {

void plain_quicksort(std::span<NetArcRecord> records) {
  if (records.size() < 2) return;
  size_t low = 0;
  for (size_t i = 0; i + 1 < records.size(); ++i) {
    if (records[i].input <= records.back().input) std::swap(records[low++], records[i]);
  }
  std::swap(records[low], records.back());
  plain_quicksort(records.first(low));
  plain_quicksort(records.subspan(low + 1));
}

// Nodes and arcs come by the block, so that a network of millions costs a few thousand allocations,
// and a trimmed pool keeps whole blocks of them, new again when they are taken.
TEST(NodeAndArcPools, AllocateInBlocksAndKeepAtMostTheReserveWhenTrimmed) {
  std::vector<NodeHandle> chain(20'000);
  const long allocations = allocations_made;
  for (NodeHandle& node : chain) node = Create_compile_node();
  for (size_t i = 1; i < chain.size(); ++i) {
    Create_compile_arc(ArcKind::solid, *chain[i - 1], *chain[i]).weight = 7;
  }
  EXPECT_LT(allocations_made - allocations, 200);
  EXPECT_EQ(Node_pool_active(), 20'000);
  EXPECT_EQ(Arc_pool_active(), 19'999);
  chain.clear();

  trim_pool<tagCompileNode>(2'000);
  trim_pool<tagCompileArc>(2'000);
  EXPECT_LE(pool_kept<tagCompileNode>(), 2'000U);
  EXPECT_LE(pool_kept<tagCompileArc>(), 2'000U);
  EXPECT_GT(pool_kept<tagCompileArc>(), 0U);
  EXPECT_EQ(Node_pool_active() + Arc_pool_active(), 0);

  const NodeHandle source = Create_compile_node();
  const NodeHandle target = Create_compile_node();
  const tagCompileArc& arc = Create_compile_arc(ArcKind::empty, *source, *target);
  EXPECT_EQ(arc.weight, 0);
  EXPECT_EQ(&source->out(ArcKind::empty).front(), &arc);
  EXPECT_EQ(Node_pool_active() + Arc_pool_active(), 3);
}

TEST(SortArcRecords, LeavesTiesWhereThePlainQuicksortDoes) {
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    std::vector<NetArcRecord> records(random() % 24);
    const uint32_t inputs = 1 + random() % 100;
    for (NetArcRecord& record : records) {
      record.input = static_cast<uint32_t>(random() % inputs) << 25;  // Some have the top bit.
      record.target_offset = random() % 4;
    }
    std::vector<NetArcRecord> expected = records;
    plain_quicksort(expected);
    Sort_arc_records(records);
    ASSERT_TRUE(records == expected) << round;
  }
}

// Long lists in the shapes that lists of words take, where the pivots fall badly.
TEST(SortArcRecords, LeavesTiesWhereThePlainQuicksortDoesInLongLists) {
  const struct {
    const char* shape;
    uint32_t (*input)(uint32_t place, uint32_t random);
  } shapes[] = {
      {"falling", [](uint32_t place, uint32_t) { return 4000 - place / 3; }},
      {"rising", [](uint32_t place, uint32_t) { return place / 3; }},
      {"rising and falling",
       [](uint32_t place, uint32_t) { return std::min(place, 3000 - place); }},
      {"falling in runs",
       [](uint32_t place, uint32_t) { return (place % 50) * 7 + 1000 - place / 50; }},
      {"rising with noise", [](uint32_t place, uint32_t random) { return place + random % 40; }},
      {"few inputs", [](uint32_t, uint32_t random) { return random % 5; }},
      {"many inputs", [](uint32_t, uint32_t random) { return random % 2000; }},
  };
  std::mt19937 random(1);
  for (const auto& [shape, input] : shapes) {
    std::vector<NetArcRecord> records(3000);
    for (uint32_t place = 0; place < records.size(); ++place) {
      records[place].input = input(place, static_cast<uint32_t>(random()));
      records[place].target_offset = place;
    }
    std::vector<NetArcRecord> expected = records;
    plain_quicksort(expected);
    Sort_arc_records(records);
    EXPECT_TRUE(records == expected) << shape;
  }
}

// The quicksort as written took some thousands of times as long as a plain sort on such a list; how
// long this one takes is measured in bench/.
TEST(SortArcRecords, KeepsTiesInOrderForWordsInFallingOrder) {
  std::vector<NetArcRecord> records(200'000);
  for (uint32_t place = 0; place < records.size(); ++place) {
    records[place].input = word_id_base + 100'000 - place / 2;
    records[place].target_offset = place;
  }

  // Each pass takes the last two records to the front, in their order, and the first two to the
  // end, where they are settled. So every pair of ties stays in its order.
  Sort_arc_records(records);
  for (uint32_t place = 0; place < records.size(); ++place) {
    const uint32_t pair = place / 2;
    ASSERT_EQ(records[place].target_offset, 199'998 - 2 * pair + place % 2) << place;
  }
}

TEST(SortByLabel, OrdersByUnsignedBytesWithinAndBeyondThePrefix) {
  struct Item {
    Label label;
  };
  std::mt19937 random(1);
  std::vector<std::string> texts(3000);
  std::vector<Item> items;
  for (std::string& text : texts) {
    for (unsigned length = random() % 12; length > 0; --length) text += "a\xE4"[random() % 2];
    items.push_back({Label(text)});
  }
  std::ranges::sort(texts);
  sort_by_label(items, &Item::label);
  for (size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(items[i].label.view(), texts[i]) << i;
}

NetHandle reference_to(const char* name) {
  NetHandle net = CreateCNetHandle();
  net->make_ref(name);
  return net;
}

TEST(LayeredExpansion, KeepsABodyUntilItsLastCarriedOverReferenceIsExpanded) {
  const InitialisedCompiler compiler;
  const TestHost user_of_the_string_pool;

  // Each rule is the one before it, up to a depth beyond the atom layer; the root names the last
  // three times.
  std::vector<NetHandle> rules;
  rules.push_back(CreateCNetHandle());
  rules.back()->make_word("a");
  while (rules.back()->depth() < 100'002) {
    NetHandle rule = reference_to("x");
    ASSERT_EQ(rule->link({{"x", {rules.back().get()}}}, {}), 0);
    rules.push_back(std::move(rule));
  }
  const NetHandle root = reference_to("x");
  root->concat(*reference_to("x"));
  root->concat(*reference_to("x"));
  ASSERT_EQ(root->link({{"x", {rules.back().get()}}}, {}), 0);

  ASSERT_EQ(root->expand_refs_layered(), 0);
  std::string inputs;
  for (const tagCompileNode* node : root->nodes()) {
    for_each_out_arc(*node, [&](const tagCompileArc& arc) { inputs += arc.input.view(); });
  }
  EXPECT_EQ(inputs, "T$aT$aT$a");
  EXPECT_EQ(Arc_pool_active(), 3);
}

// Ten sequences of two words, each of which the determinised network keeps apart.
NetHandle ten_sequences() {
  NetHandle net;
  for (int i = 0; i < 10; ++i) {
    NetHandle sequence = CreateCNetHandle();
    sequence->make_word("x" + std::to_string(i));
    NetHandle second = CreateCNetHandle();
    second->make_word("y" + std::to_string(i));
    sequence->concat(*second);
    if (net == nullptr) {
      net = std::move(sequence);
    } else {
      net->unite(*sequence);
    }
  }
  EXPECT_EQ(net->finalize(), 0);
  return net;
}

// The source has 32 nodes and arcs, and the result 13 nodes and 21 arcs; with the final node that
// the work makes first, the two need 67 of the budget. The sets of the 12 states take 12 words, and
// they and the tables of the work a few hundred bytes more; the closures of the source nodes are
// the nodes alone, which take no words.
TEST(Determinisation, StopsWhereItsResultAndItsSetsWouldPassTheBudget) {
  for (const auto& [budget, made] : {std::pair{"66", false}, std::pair{"80", true}}) {
    const InitialisedCompiler compiler(std::string("[compile]\nmax_nodes_and_arcs = ") + budget);
    const TestHost user_of_the_string_pool;
    const NetHandle source = ten_sequences();
    EXPECT_EQ(source->determinize() != nullptr, made) << budget;
    EXPECT_EQ(Node_pool_active() + Arc_pool_active(), static_cast<int>(source->size()));
  }
}

}  // namespace
}  // namespace gc
