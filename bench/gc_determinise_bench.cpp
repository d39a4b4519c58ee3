// Determinises the network of a large union, as a compile with optimisation does with its root.
// Each run happens on a thread of its own, so that it starts with empty node and arc pools as the
// first compile of a process does, and the time is that of the determinisation alone.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/peak_memory.h"
#include "bench/word_union.h"
#include "gc/net/compile_net.h"
#include "tests/gc/test_host.h"

namespace {

using Phrase = std::vector<std::string_view>;

std::vector<std::string_view> split_words(std::string_view words) {
  std::vector<std::string_view> list;
  for (size_t bar; (bar = words.find('|')) != std::string_view::npos;
       words.remove_prefix(bar + 1)) {
    list.push_back(words.substr(0, bar));
  }
  list.push_back(words);
  return list;
}

// Distinct sequences of two to four words from the vocabulary. With many sequences to few words,
// most sequences share their first words with others.
std::vector<Phrase> phrases(const std::vector<std::string_view>& vocabulary, size_t count) {
  std::mt19937 random(2);
  std::set<Phrase> seen;
  std::vector<Phrase> list;
  while (list.size() < count) {
    Phrase phrase(2 + random() % 3);
    for (std::string_view& word : phrase) word = vocabulary[random() % vocabulary.size()];
    if (seen.insert(phrase).second) list.push_back(phrase);
  }
  return list;
}

gc::NetHandle sequence_net(const Phrase& phrase) {
  gc::NetHandle net = gc::CreateCNetHandle();
  net->make_word(phrase.front());
  for (const std::string_view word : Phrase(phrase.begin() + 1, phrase.end())) {
    const gc::NetHandle next = gc::CreateCNetHandle();
    next->make_word(word);
    net->concat(*next);
  }
  return net;
}

gc::NetHandle union_net(const std::vector<Phrase>& alternatives) {
  gc::NetHandle net = sequence_net(alternatives.front());
  for (size_t i = 1; i < alternatives.size(); ++i) net->unite(*sequence_net(alternatives[i]));
  net->finalize();
  return net;
}

void run_determinisation(benchmark::State& state, const std::vector<Phrase>& alternatives) {
  const InitialisedCompiler compiler;
  const TestHost host;  // Keeps the labels interned.
  const gc::NetHandle source = union_net(alternatives);
  const peak_memory memory(state);
  size_t states = 0;
  for (auto _ : state) {
    std::thread([&] {
      const auto start = std::chrono::steady_clock::now();
      const gc::NetHandle result = source->determinize();
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      states = result->nodes().size();
    }).join();
    malloc_trim(0);
  }
  state.counters["source_nodes"] = static_cast<double>(source->nodes().size());
  state.counters["states"] = static_cast<double>(states);
}

// Sequences of two to four words out of 300.
void determinise_phrases(benchmark::State& state) {
  const std::string vocabulary = word_union(300);
  run_determinisation(state, phrases(split_words(vocabulary), state.range(0)));
}
BENCHMARK(determinise_phrases)
    ->ArgName("sequences")
    ->Arg(100'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Distinct single words, all from the start to the end.
void determinise_words(benchmark::State& state) {
  const std::string words = word_union(state.range(0));
  std::vector<Phrase> alternatives;
  for (const std::string_view word : split_words(words)) alternatives.push_back({word});
  run_determinisation(state, alternatives);
}
BENCHMARK(determinise_words)
    ->ArgName("words")
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
