// Indexing and searching with the default phone costs.
#include <benchmark/benchmark.h>

#include "bench/peak_memory.h"
#include "tests/fuzzy_match/default_matcher.h"
#include "tests/fuzzy_match/random_names.h"

namespace fuzzy_match {
namespace {

// Times the making of an image from random names, and single searches in an index that is built,
// like the names and queries, before the timed loop.
void index_names(benchmark::State& state) {
  const DefaultMatcher matcher;
  const auto lines = lines_of(RandomName::make(state.range()));
  const peak_memory memory(state);
  for (auto _ : state) benchmark::DoNotOptimize(matcher.image_of(lines));
}
BENCHMARK(index_names)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void find_misheard_name(benchmark::State& state) {
  const DefaultMatcher matcher;
  const auto names = RandomName::make(state.range());
  const OwnedIndex index = matcher.index_of(lines_of(names));
  std::vector<std::pair<std::string, std::string>> queries;
  for (const RandomName& name : names) {
    // A name without a misheard form gives no query, so queries can be fewer than names; the
    // remainder taken in the loop needs at least one.
    if (const auto heard = name.misheard()) queries.emplace_back(heard->form(), name.text());
  }

  size_t asked = 0;
  double found_first = 0;
  for (auto _ : state) {
    const auto& [query, name] = queries[asked++ % queries.size()];
    std::vector<ScoredText> results;
    FuzzySearch(matcher.get(), index.get(), query.c_str(), results, 10, 0.5F);
    // Only the exact name in first place counts. The counter is divided by the iterations, so 900
    // hits in 1,000 searches show as 0.9.
    found_first += !results.empty() && results[0].text == name;
  }
  state.counters["found_first"] = {found_first, benchmark::Counter::kAvgIterations};
}
BENCHMARK(find_misheard_name)->Arg(5'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fuzzy_match
