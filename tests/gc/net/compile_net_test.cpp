// What the function interface cannot show of networks: the two sorts and the layered expansion.
#include "gc/net/compile_net.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gc/net/label_sort.h"
#include "gc/net/net_format.h"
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
  for (const NodeHandle& node : root->nodes()) {
    for_each_out_arc(*node, [&](const tagCompileArc& arc) { inputs += arc.input.view(); });
  }
  EXPECT_EQ(inputs, "T$aT$aT$a");
  EXPECT_EQ(Arc_pool_active(), 3);
}

}  // namespace
}  // namespace gc
